#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

namespace corvel::ui {

// The colour rules of the theme for QML. `t` is the position of the light/dark
// switch (0 light, 1 dark, in between while the switch animates); the Theme QML
// singleton passes its animated value so bindings follow the transition.
class ThemeRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A named colour of the palette ("textPrimary", "border", "cardFill", ...).
    Q_INVOKABLE QColor named(const QString& name, qreal t) const;
    Q_INVOKABLE QColor statusColor(const QString& status) const;
    Q_INVOKABLE QColor statusBg(const QString& status, qreal t) const;
    Q_INVOKABLE QColor statusText(const QString& status, qreal t) const;
    Q_INVOKABLE QColor mix(const QColor& light, const QColor& dark, qreal t) const;
    Q_INVOKABLE QColor withOpacity(const QColor& color, qreal opacity) const;

    static QColor lerp(const QColor& a, const QColor& b, qreal t);
};

}  // namespace corvel::ui
