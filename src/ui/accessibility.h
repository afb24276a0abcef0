#pragma once

#include <QObject>

namespace corvel::ui {

// Accessibility the toolkit does not give on its own. Password fields (text fields
// that declare `a11yMasked: true` and name themselves with `a11yName`) are exposed as
// named password fields whose text reads as bullets: assistive technology hears
// how many characters were typed, never which, also in the text-change events
// they send. Call once, before QML is loaded.
void installAccessibility();

// The toolkit asks for a field's interface while the field is still being built,
// before `a11yMasked` has its value. This watcher, a child of such a field, drops
// that first interface once the field turns out to be a password field, so the
// next query builds the masked one.
class MaskWatcher final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void maskChanged();
};

}  // namespace corvel::ui
