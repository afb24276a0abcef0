/*
 * Puts texts, secrets and tables on the system clipboard and reads text back, through one object
 * shared by C++ and QML; without a clipboard a write does nothing and a read gives an empty
 * string.
 */
#include "clipboard_service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace corvel::ui {

ClipboardService* ClipboardService::instance()
{
    static ClipboardService* service = new ClipboardService();
    return service;
}

ClipboardService* ClipboardService::create(QQmlEngine*, QJSEngine*)
{
    // Otherwise the QML engine would own the singleton and delete it, leaving `instance` with a
    // dangling pointer.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void ClipboardService::setText(const QString& text)
{
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void ClipboardService::setSecretText(const QString& text)
{
    auto* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Text and hint travel in one object, because each setMimeData replaces the clipboard's whole
    // content.
    auto* data = new QMimeData();
    data->setText(text);
    data->setData(QString::fromLatin1(kSecretHintFormat), QByteArrayLiteral("secret"));
    clipboard->setMimeData(data, QClipboard::Clipboard);  // the clipboard owns it
}

void ClipboardService::setTable(const QString& text, const QString& html)
{
    auto* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData();
    data->setText(text);
    data->setHtml(html);
    clipboard->setMimeData(data, QClipboard::Clipboard);  // the clipboard owns it
}

QString ClipboardService::text() const
{
    if (auto* clipboard = QGuiApplication::clipboard())
        return clipboard->text(QClipboard::Clipboard);
    return {};
}

}  // namespace corvel::ui
