/*
 * Holds one current message for the whole program. Both convenience calls go through show, which
 * overwrites the previous message and announces it with a single signal; nothing is queued.
 */
#include "message_service.h"

#include "theme/tokens.h"

namespace corvel::ui {

MessageService* MessageService::instance()
{
    // Built on the first call; later calls return the same object.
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
    m_durationMs = durationMs;
    ++m_serial;
    // Emitted last, so handlers see text, tone, duration and serial of the same message.
    emit messageChanged();
}

int MessageService::tone() const
{
    return int(m_kind == Kind::Success ? Tone::Success : Tone::Accent);
}

QColor MessageService::color() const
{
    return QColor::fromRgba(theme::toneColours(Tone(tone())).color.light);
}

}  // namespace corvel::ui
