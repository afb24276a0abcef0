#include "message_service.h"

namespace corvel::ui {

MessageService* MessageService::instance()
{
    static MessageService* service = new MessageService();
    return service;
}

MessageService* MessageService::create(QQmlEngine*, QJSEngine*)
{
    // The program owns the service; the engine must not delete it.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void MessageService::showSuccess(const QString& text, int durationMs)
{
    show(text, Kind::Success, durationMs);
}

void MessageService::showInfo(const QString& text, int durationMs)
{
    show(text, Kind::Info, durationMs);
}

void MessageService::show(const QString& text, Kind kind, int durationMs)
{
    m_text = text;
    m_kind = kind;
    m_color = QColor::fromRgba(kind == Kind::Success ? 0xFF10B981 : 0xFF1A73E8);
    m_durationMs = durationMs;
    ++m_serial;
    emit messageChanged();
}

}  // namespace corvel::ui
