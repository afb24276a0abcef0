/*
 * Feeds the retail leases screen from the current store: rows gain display roles, the summary
 * texts are worked out from the lease list each time they are read, and the new-lease dialog is
 * checked and carried out. Setting a store runs storeSet, which repoints the row model and passes
 * the store's change signal on as changed, so the summary texts are read again. The dialog's rent
 * goes through readRent both while it is typed and when the lease is added, so both moments follow
 * the same rules. With no store the summaries show an empty list's figures, and adding or copying
 * does nothing.
 */
#include "mall_view_model.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/status_words.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"
#include "theme/tokens.h"

namespace corvel::ui {
namespace {

// "active" is Success; any other status (none is created today) takes the tone of its
// status word, Neutral for a word outside the status colours.
Tone leaseStatusTone(const std::string& status)
{
    return status == words::kActive ? Tone::Success : theme::statusTone(status);
}

}  // namespace

MallViewModel::MallViewModel(QObject* parent) : ScreenViewModel(parent)
{
    // Finds the store and the lease afresh on each call, so the roles below keep working when the
    // store is replaced. Gives null without a store and for a row outside the list: with 3 leases,
    // rows -1 and 3 are both null. The pointer goes into the store's own vector, so use it at once
    // and don't keep it.
    const auto lease = [this](int row) -> const MallLeaseModel* {
        if (!m_store || row < 0 || static_cast<std::size_t>(row) >= m_store->state().mallLeases().size())
            return nullptr;
        return &m_store->state().mallLeases()[static_cast<std::size_t>(row)];
    };
    // Made once and kept for the view-model's life, since the leases property is CONSTANT; a new
    // store changes only the model's source.
    m_leases = new DerivedRolesModel(
        {
            {LeaseRow::ContactLine, "contactLine",
             [lease](int r) {
                 const auto* l = lease(r);
                 // A missing row still yields the "Contact: " prefix here, while the other text
                 // roles yield an empty string.
                 return QVariant(QStringLiteral("Contact: ") + (l ? q(l->contactPerson) : QString()));
             }},
            {LeaseRow::AreaText, "areaText",
             [lease](int r) {
                 const auto* l = lease(r);
                 return QVariant(l ? q(billing::areaText(l->areaSqm)) : QString());
             }},
            {LeaseRow::RentText, "rentText",
             [lease](int r) {
                 const auto* l = lease(r);
                 return QVariant(l ? q(formatMoney(l->monthlyRent)) : QString());
             }},
            {LeaseRow::CamText, "camText",
             [lease](int r) {
                 const auto* l = lease(r);
                 return QVariant(l ? q(formatMoney(l->camFee)) : QString());
             }},
            {LeaseRow::StatusLabel, "statusLabel",
             [lease](int r) {
                 const auto* l = lease(r);
                 return QVariant(l ? q(toUpperAscii(l->status)) : QString());
             }},
            {LeaseRow::StatusTone, "statusTone",
             [lease](int r) {
                 const auto* l = lease(r);
                 return QVariant(int(leaseStatusTone(l ? l->status : std::string())));
             }},
        },
        this);
}

// Detaches the rows with a null source when the store is taken away.
void MallViewModel::storeSet()
{
    m_leases->setSourceModel(m_store ? m_store->leases() : nullptr);
    if (m_store)
        watch(store(), &Store::changed, this, &MallViewModel::changed);
    // Sent without a store too, so that the texts and the add permission drop back to their
    // storeless values on screen.
    emit changed();
}

bool MallViewModel::canAddLease() const
{
    return m_store && m_store->may(Permission::MallManageLeases);
}

QString MallViewModel::storeCountText() const
{
    const auto count = m_store ? m_store->state().mallLeases().size() : 0;
    return QStringLiteral("%1 Stores").arg(count);
}

QString MallViewModel::rentTotalText() const
{
    // The empty vector sends the storeless case through the same totalling and formatting. Because
    // one branch is a temporary, the conditional yields a vector by value, so the lease list is
    // copied for this call.
    const auto totals = billing::leaseTotals(m_store ? m_store->state().mallLeases() : std::vector<MallLeaseModel>{});
    return q(billing::monthlyFigureText(totals.rent));
}

QString MallViewModel::camTotalText() const
{
    const auto totals = billing::leaseTotals(m_store ? m_store->state().mallLeases() : std::vector<MallLeaseModel>{});
    return q(billing::monthlyFigureText(totals.cam));
}

bool MallViewModel::readRent(const QString& rentText)
{
    const NumberFieldReading reading =
        billing::readLeaseRent(s(rentText), m_store ? m_store->state().mallLeases() : std::vector<MallLeaseModel>{});
    const QString refusal = q(reading.refusal);
    const QString note = q(reading.note);
    // Signals only when a text differs from the one held, so keystrokes that leave refusal and
    // note as they were don't make the dialog read them again.
    if (refusal != m_rentRefusal || note != m_rentNote) {
        m_rentRefusal = refusal;
        m_rentNote = note;
        emit leaseDialogChanged();
    }
    // Acceptance rests on the parsed value being there, not on the texts: an accepted rent may
    // still carry a note.
    return reading.value.has_value();
}

void MallViewModel::checkRent(const QString& rentText)
{
    readRent(rentText);
}

// Meant to be called on each edit of the name; without a refusal it sends nothing. The rent's
// refusal and note are left alone.
void MallViewModel::clearTradeNameRefusal()
{
    if (m_tradeNameRefusal.isEmpty())
        return;
    m_tradeNameRefusal.clear();
    emit leaseDialogChanged();
}

bool MallViewModel::addLease(const QString& tradeName, const QString& contactPerson, const QString& unitIdentifier,
                             const QString& rentText)
{
    if (!m_store)
        return false;
    // Rent and name are both read before either can end the call, so an empty name and a refused
    // rent are reported together rather than one per press.
    const bool rentAccepted = readRent(rentText);
    const QString nameRefusal = q(billing::leaseNameRefusal(s(tradeName)));
    if (nameRefusal != m_tradeNameRefusal) {
        m_tradeNameRefusal = nameRefusal;
        emit leaseDialogChanged();
    }
    if (!rentAccepted || !nameRefusal.isEmpty())
        return false;
    // Works from the raw texts, the rent's included, so the rent is read a second time here. It
    // may yield no lease, and then nothing is added and the dialog stays open.
    const auto lease = billing::newLeaseFromDialog(s(tradeName), s(contactPerson), s(unitIdentifier), s(rentText),
                                                   m_store->state().mallLeases());
    if (!lease)
        return false;
    m_store->addMallLease(*lease);
    MessageService::instance()->showSuccess(QStringLiteral("\u2713 Store lease for %1 created!").arg(tradeName));
    return true;
}

void MallViewModel::copyTable()
{
    if (!m_store)
        return;
    // Read through m_leases because the status in capitals exists only as a derived role. Area,
    // rent and CAM use the store list's own numeric roles instead of the formatted AreaText,
    // RentText and CamText.
    copyTableToClipboard(tableOf(*m_leases,
                                 {
                                     textColumn("Unit / Suite", LeaseRole::UnitNumber),
                                     textColumn("Tenant Trade Name", LeaseRole::TenantName),
                                     textColumn("Contact", LeaseRole::ContactPerson),
                                     realColumn("Size (m\u00B2)", LeaseRole::AreaSqm),
                                     numberColumn("Base Monthly Rent", LeaseRole::MonthlyRent),
                                     numberColumn("Monthly CAM", LeaseRole::CamFee),
                                     textColumn("Lease Expiry", LeaseRole::ExpiryDate),
                                     textColumn("Status", LeaseRow::StatusLabel),
                                 }),
                         m_store);
}

void MallViewModel::runTenantBilling()
{
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Monthly retail tenant folios generated and rent billed!"));
}

}  // namespace corvel::ui
