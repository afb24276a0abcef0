#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace corvel::ui {

// Transient confirmations at the bottom of the window. A new message replaces the
// one on screen. View-models raise them after the store operation has returned.
class MessageService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Messages)
    QML_SINGLETON

    Q_PROPERTY(QString text READ text NOTIFY messageChanged)
    // Theme.Tone of the message's bar: Success or Accent.
    Q_PROPERTY(int tone READ tone NOTIFY messageChanged)
    Q_PROPERTY(int durationMs READ durationMs NOTIFY messageChanged)
    // Grows with every message, so the same text shown twice restarts the timer.
    Q_PROPERTY(int serial READ serial NOTIFY messageChanged)

public:
    enum class Kind { Success, Info };
    Q_ENUM(Kind)

    static MessageService* instance();
    static MessageService* create(QQmlEngine*, QJSEngine*);

    static constexpr int kDefaultDurationMs = 4000;

    Q_INVOKABLE void showSuccess(const QString& text, int durationMs = kDefaultDurationMs);
    Q_INVOKABLE void showInfo(const QString& text, int durationMs = kDefaultDurationMs);
    void show(const QString& text, Kind kind, int durationMs = kDefaultDurationMs);

    QString text() const { return m_text; }
    int tone() const;
    // The bar's colour, the same in both themes.
    QColor color() const;
    int durationMs() const { return m_durationMs; }
    int serial() const { return m_serial; }
    Kind kind() const { return m_kind; }

signals:
    void messageChanged();

private:
    explicit MessageService(QObject* parent = nullptr) : QObject(parent) {}

    QString m_text;
    Kind m_kind = Kind::Info;
    int m_durationMs = kDefaultDurationMs;
    int m_serial = 0;
};

// Shown when the system's random source could not make a new API key.
inline QString keyNotRegeneratedMessage()
{
    return QStringLiteral(
        "The API key could not be regenerated: the system's random source "
        "failed. The current key stays in force.");
}

}  // namespace corvel::ui
