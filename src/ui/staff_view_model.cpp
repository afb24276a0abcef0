/*
 * Turns the choices made in the staff and tenant-provisioning dialogs into store calls and tells
 * the user the outcome. Fixed tables pair each label with a key; the views hand back a position or
 * a key, and the key goes on to the store. For staff, a change of store or of its current user
 * emits `changed`, which also rebuilds the quick-role chips. Provisioning derives nothing from the
 * store in advance: it builds a property from the typed texts on demand, once for the notice and
 * again for the actual creation.
 */
#include "staff_view_model.h"

#include "core/format.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"

namespace corvel::ui {
namespace {

struct Choice {
    const char* text;
    const char* key;
};

// `general_manager` has no chip here, so a login with that role leaves every chip unselected.
constexpr Choice kQuickRoles[] = {
    {"Super Admin", "super_admin"},     {"Front Desk", "front_desk"},    {"Chief Accountant", "accountant"},
    {"Night Auditor", "night_auditor"}, {"Housekeeping", "housekeeper"}, {"Mall Manager", "mall_manager"},
};

// The order matters: `roleKeyAt` receives a position in this table, and `kDefaultRoleOption` is
// one too. A row inserted above the front desk entry would shift the default to another role.
constexpr Choice kRoleOptions[] = {
    {"Super Administrator (All Access)", "super_admin"},     {"General Manager", "general_manager"},
    {"Front Desk Agent (Tape Chart & Folio)", "front_desk"}, {"Chief Accountant (GL & Audit)", "accountant"},
    {"Night Auditor (Day-end closure)", "night_auditor"},    {"Housekeeping Supervisor", "housekeeper"},
    {"Mall & Commercial Manager", "mall_manager"},
};

constexpr Choice kClassifications[] = {
    {"Hotel / Luxury Resort", "hotel"},
    {"Serviced Apartments Tower", "apartments"},
    {"Commercial Shopping Mall", "mall_commercial"},
};

constexpr int kDefaultRoleOption = 2;  // "front_desk"

}  // namespace

StaffViewModel::StaffViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_quickRoles(new RecordListModel(
          [this] { return m_quickRoleRows.size(); },
          {
              {QuickRoleRole::Key, "roleKey", [this](int r) { return QVariant(m_quickRoleRows[r].key); }},
              {QuickRoleRole::Text, "text", [this](int r) { return QVariant(m_quickRoleRows[r].text); }},
              {QuickRoleRole::Selected, "selected", [this](int r) { return QVariant(m_quickRoleRows[r].selected); }},
          },
          this)),
      m_roleOptions(fixedChoices(kRoleOptions, this))
{
    // A login switch re-tells the chip left and the chip of the new role.
    connect(this, &StaffViewModel::changed, this, &StaffViewModel::refreshQuickRoles);
    // Fills the chips before any store is set; the current role is then empty and matches none of
    // them.
    refreshQuickRoles();
}

void StaffViewModel::storeSet()
{
    if (m_store)
        watch(store(), &Store::currentUserChanged, this, &StaffViewModel::changed);
    // Needed for a null store too: whatever was read from the previous store, such as the
    // subtitle's DataID and the selected chip, has to be read again.
    emit changed();
}

QString StaffViewModel::subtitle() const
{
    const QString dataId = m_store ? m_store->tenantDataId() : QString();
    return QStringLiteral("Tenant DataID: ") + dataId +
           QStringLiteral(
               " \u2022 Each tenant can have multiple login credentials with feature "
               "access gated by role.");
}

void StaffViewModel::refreshQuickRoles()
{
    const QString current = m_store ? m_store->currentUserRole() : QString();
    std::vector<QuickRole> rows;
    for (const auto& c : kQuickRoles)
        rows.push_back({QString::fromUtf8(c.key), QString::fromUtf8(c.text), current == QLatin1String(c.key)});
    m_quickRoles->replaceRows(m_quickRoleRows, std::move(rows));
}

int StaffViewModel::defaultRoleIndex() const
{
    return kDefaultRoleOption;
}

QString StaffViewModel::roleKeyAt(int index) const
{
    // There are seven options, so 0 to 6 are taken as they are; -1 (no choice) or 7 falls back to
    // position 2 and gives "front_desk".
    const bool inRange = index >= 0 && index < int(std::size(kRoleOptions));
    return QString::fromUtf8(kRoleOptions[inRange ? index : kDefaultRoleOption].key);
}

void StaffViewModel::logInAs(int userId)
{
    if (!m_store)
        return;
    for (const auto& user : m_store->state().staffUsers()) {
        if (user.id != userId)
            continue;
        // Copied because `user` refers into the store's own list, and the message below still
        // needs the name and role after the switch. Returning straight after also keeps the loop
        // from going on over that list.
        const UserModel chosen = user;
        m_store->switchStaffUserById(int(chosen.id));
        MessageService::instance()->showInfo(
            QStringLiteral("\u2713 Switched login session to: %1 (%2)").arg(q(chosen.fullName), q(chosen.roleName)));
        return;
    }
}

void StaffViewModel::chooseQuickRole(const QString& roleKey)
{
    if (m_store)
        m_store->setDemoRole(roleKey);
}

void StaffViewModel::copyTable()
{
    if (!m_store)
        return;
    copyTableToClipboard(tableOf(*m_store->staffUsers(),
                                 {
                                     textColumn("Staff Name", StaffRole::FullName),
                                     textColumn("Email", StaffRole::Email),
                                     textColumn("Role", StaffRole::RoleName),
                                     textColumn("Phone", StaffRole::Phone),
                                 }),
                         m_store);
}

bool StaffViewModel::createCredential(const QString& fullName, const QString& email, const QString& phone,
                                      const QString& roleKey)
{
    // A refusal shows no message; the caller learns of it only from the false result. The phone
    // may be empty.
    if (!m_store || fullName.isEmpty() || email.isEmpty())
        return false;
    m_store->createStaffCredential(trimmed(s(email)), trimmed(s(fullName)), trimmed(s(phone)), s(roleKey));
    // The message quotes the name as typed, before trimming, and the role's key, not its label.
    // The two-argument `arg` fills both places in one pass, so a "%2" typed in the name stays as
    // it is.
    MessageService::instance()->showInfo(
        QStringLiteral("\u2713 Staff user \"%1\" created with role \"%2\"!").arg(fullName, roleKey));
    return true;
}

ProvisioningViewModel::ProvisioningViewModel(QObject* parent)
    : ScreenViewModel(parent), m_classifications(fixedChoices(kClassifications, this))
{
}

void ProvisioningViewModel::storeSet()
{
    // Nothing is derived from the store: the dialog reads it when it provisions.
}

// An index outside the table, such as -1 for no choice, gives the first entry, "hotel".
QString ProvisioningViewModel::classificationAt(int index) const
{
    const bool inRange = index >= 0 && index < int(std::size(kClassifications));
    return QString::fromUtf8(kClassifications[inRange ? index : 0].key);
}

// Requires a store: `m_store` is read unchecked here, so each caller tests it first. Name and
// DataID are trimmed, and the DataID is upper-cased into the code: " north1 " becomes "NORTH1".
// With three properties in the store the new id is 4.
PropertyModel ProvisioningViewModel::propertyFor(const QString& name, const QString& dataId,
                                                 const QString& classification) const
{
    PropertyModel property;
    property.id = static_cast<std::int64_t>(m_store->state().properties().size()) + 1;
    property.name = trimmed(s(name));
    property.code = s(q(trimmed(s(dataId))).toUpper());
    property.type = s(classification);
    property.currency = "USD";
    property.taxRate = 10.0;
    return property;
}

// Asks about the same property `provision` would build from these texts, so the two must keep
// sharing `propertyFor`. Empty without a store.
QString ProvisioningViewModel::provisionNotice(const QString& name, const QString& dataId,
                                               const QString& classification) const
{
    return m_store ? m_store->switchDiscardNotice(propertyFor(name, dataId, classification)) : QString();
}

void ProvisioningViewModel::provision(const QString& name, const QString& dataId, const QString& classification)
{
    if (!m_store)
        return;
    m_store->provisionProperty(propertyFor(name, dataId, classification));
    m_statusLine = QStringLiteral(
                       "\u2713 Success! Tenant \"%1\" created with DataID \"%2\". Tables "
                       "provisioned & admin credentials issued.")
                       .arg(name, dataId);
    emit statusLineChanged();
}

void ProvisioningViewModel::reset()
{
    // Signals only when there was a status text to clear.
    if (m_statusLine.isEmpty())
        return;
    m_statusLine.clear();
    emit statusLineChanged();
}

}  // namespace corvel::ui
