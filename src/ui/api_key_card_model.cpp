/*
 * Shows the tenant's API key on a card, hidden or revealed, and lets the user copy or replace it.
 * The key stays in the store and is fetched at each read; the card keeps only the reveal flag and
 * its messages. Store changes and the reveal toggle both lead to shownKeyChanged.
 */
#include "api_key_card_model.h"

#include "clipboard_service.h"
#include "message_service.h"
#include "qt_convert.h"
#include "theme/integration_texts.h"

#include <QPointer>

namespace corvel::ui {

using namespace corvel::theme;  // the integration texts
namespace {

constexpr int kShortMessageMs = 2000;

}  // namespace

ApiKeyCardModel::ApiKeyCardModel(Messages messages, QObject* parent)
    : ScreenViewModel(parent), m_messages(std::move(messages))
{
}

void ApiKeyCardModel::storeSet()
{
    if (m_store)
        watch(store(), &Store::apiKeyChanged, this, &ApiKeyCardModel::shownKeyChanged);
    // Emitted without a store too, so the shown key becomes empty.
    emit shownKeyChanged();
}

std::string ApiKeyCardModel::key() const
{
    return m_store ? m_store->state().tenantApiKey() : std::string();
}

QString ApiKeyCardModel::shownKey() const
{
    return m_store ? q(shownApiKey(key(), m_revealed)) : QString();
}

QString ApiKeyCardModel::revealLabel() const
{
    return m_revealed ? QStringLiteral("Hide") : QStringLiteral("Reveal");
}

QString ApiKeyCardModel::revealTooltip() const
{
    return m_revealed ? QStringLiteral("Hide Key") : QStringLiteral("Reveal Key");
}

QString ApiKeyCardModel::revealIcon() const
{
    return m_revealed ? QStringLiteral("visibility_off") : QStringLiteral("visibility");
}

void ApiKeyCardModel::toggleReveal()
{
    m_revealed = !m_revealed;
    emit revealedChanged();
    // shownKey depends on the flag as well as the key, so its bindings need their own signal.
    emit shownKeyChanged();
}

void ApiKeyCardModel::copyKey()
{
    if (!m_store)
        return;
    // Copies the full key even while the card shows it hidden.
    ClipboardService::instance()->setSecretText(q(key()));
    MessageService::instance()->show(
        m_messages.copied, m_messages.copiedIsSuccess ? MessageService::Kind::Success : MessageService::Kind::Info,
        kShortMessageMs);
}

void ApiKeyCardModel::regenerate()
{
    if (!m_store)
        return;
    // The callback may run after the card is gone, so it holds copies of the message and flag and
    // only a guarded pointer to the card.
    QPointer<ApiKeyCardModel> self(this);
    const QString message = m_messages.regenerated;
    const bool onlyWhileShown = m_messages.regeneratedOnlyWhileShown;
    const bool issued = m_store->regenerateTenantApiKey([self, message, onlyWhileShown] {
        if (self || !onlyWhileShown)
            MessageService::instance()->showSuccess(message);
    });
    if (!issued)
        MessageService::instance()->showInfo(keyNotRegeneratedMessage());
}

}  // namespace corvel::ui
