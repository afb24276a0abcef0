#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace corvel::ui {

// Access to the system clipboard. A text that carries the tenant key goes there as a
// secret: beside the text, the "x-kde-passwordManagerHint" entry "secret" asks
// clipboard managers not to keep it in their history. A copied table goes there in two
// forms at once, plain text and HTML, and the program that pastes takes the one it
// prefers.
class ClipboardService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Clipboard)
    QML_SINGLETON

public:
    static ClipboardService* instance();
    static ClipboardService* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE void setText(const QString& text);
    void setSecretText(const QString& text);
    // "text/plain" and "text/html" of one copy.
    void setTable(const QString& text, const QString& html);
    static constexpr const char* kSecretHintFormat = "x-kde-passwordManagerHint";
    Q_INVOKABLE QString text() const;

private:
    explicit ClipboardService(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace corvel::ui
