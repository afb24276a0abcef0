#include "clipboard_service.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corvel::ui {

ClipboardService* ClipboardService::instance()
{
    static ClipboardService* service = new ClipboardService();
    return service;
}

ClipboardService* ClipboardService::create(QQmlEngine*, QJSEngine*)
{
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void ClipboardService::setText(const QString& text)
{
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QString ClipboardService::text() const
{
    if (auto* clipboard = QGuiApplication::clipboard())
        return clipboard->text(QClipboard::Clipboard);
    return {};
}

}  // namespace corvel::ui
