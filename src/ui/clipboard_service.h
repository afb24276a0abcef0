#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvel::ui {

// Plain-text access to the system clipboard.
class ClipboardService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Clipboard)
    QML_SINGLETON

public:
    static ClipboardService* instance();
    static ClipboardService* create(QQmlEngine*, QJSEngine*);

    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE QString text() const;

private:
    explicit ClipboardService(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace corvel::ui
