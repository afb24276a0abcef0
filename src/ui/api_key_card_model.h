#pragma once

#include "screen_view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <string>

namespace corvel::ui {

// The tenant's API key as a card shows it: masked until revealed, copied whole, and
// regenerated through the store. The booking website and the settings screen each own
// one and give it their own messages.
class ApiKeyCardModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the screen that shows the key.")

    Q_PROPERTY(bool revealed READ revealed NOTIFY revealedChanged)
    // Bullets while masked: the field never holds the key unless it is revealed.
    Q_PROPERTY(QString shownKey READ shownKey NOTIFY shownKeyChanged)
    Q_PROPERTY(QString revealLabel READ revealLabel NOTIFY revealedChanged)      // "Reveal" / "Hide"
    Q_PROPERTY(QString revealTooltip READ revealTooltip NOTIFY revealedChanged)  // "Reveal Key" / "Hide Key"
    Q_PROPERTY(QString revealIcon READ revealIcon NOTIFY revealedChanged)

public:
    // What the card says after a copy and after a new key.
    struct Messages {
        QString copied;
        bool copiedIsSuccess = false;
        QString regenerated;
        // True: the new-key message shows only while the card still exists.
        bool regeneratedOnlyWhileShown = false;
    };

    ApiKeyCardModel(Messages messages, QObject* parent);

    bool revealed() const { return m_revealed; }
    QString shownKey() const;
    QString revealLabel() const;
    QString revealTooltip() const;
    QString revealIcon() const;

    Q_INVOKABLE void toggleReveal();
    // The whole key, never the masked text.
    Q_INVOKABLE void copyKey();
    // After the confirmation: a new key in the store, then the message.
    Q_INVOKABLE void regenerate();

signals:
    void revealedChanged();
    void shownKeyChanged();

private:
    void storeSet() override;
    std::string key() const;

    Messages m_messages;
    bool m_revealed = false;
};

}  // namespace corvel::ui
