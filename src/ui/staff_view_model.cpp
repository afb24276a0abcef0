#include "staff_view_model.h"

#include "core/format.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"

#include <QVariantMap>

namespace corvel::ui {
namespace {

struct Choice {
    const char* text;
    const char* key;
};

constexpr Choice kQuickRoles[] = {
    {"Super Admin", "super_admin"},     {"Front Desk", "front_desk"},    {"Chief Accountant", "accountant"},
    {"Night Auditor", "night_auditor"}, {"Housekeeping", "housekeeper"}, {"Mall Manager", "mall_manager"},
};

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

}  // namespace

void StaffViewModel::storeSet()
{
    if (m_store)
        watch(store(), &Store::currentUserChanged, this, &StaffViewModel::changed);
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

QVariantList StaffViewModel::quickRoles() const
{
    const QString current = m_store ? m_store->currentUserRole() : QString();
    QVariantList list;
    for (const auto& c : kQuickRoles)
        list.append(QVariantMap{{"text", QString::fromUtf8(c.text)},
                                {"roleKey", QString::fromUtf8(c.key)},
                                {"highlighted", current == QLatin1String(c.key)}});
    return list;
}

QVariantList StaffViewModel::roleOptions() const
{
    QVariantList list;
    for (const auto& c : kRoleOptions)
        list.append(QVariantMap{{"text", QString::fromUtf8(c.text)}, {"roleKey", QString::fromUtf8(c.key)}});
    return list;
}

int StaffViewModel::defaultRoleIndex() const
{
    return 2;  // "front_desk"
}

void StaffViewModel::logInAs(int userId)
{
    if (!m_store)
        return;
    for (const auto& user : m_store->state().staffUsers()) {
        if (user.id != userId)
            continue;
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
    if (!m_store || fullName.isEmpty() || email.isEmpty())
        return false;
    m_store->createStaffCredential(trimmed(s(email)), trimmed(s(fullName)), trimmed(s(phone)), s(roleKey));
    MessageService::instance()->showInfo(
        QStringLiteral("\u2713 Staff user \"%1\" created with role \"%2\"!").arg(fullName, roleKey));
    return true;
}

void ProvisioningViewModel::storeSet()
{
    // Nothing is derived from the store: the dialog reads it when it provisions.
}

QVariantList ProvisioningViewModel::classifications() const
{
    QVariantList list;
    for (const auto& c : kClassifications)
        list.append(QVariantMap{{"text", QString::fromUtf8(c.text)}, {"value", QString::fromUtf8(c.key)}});
    return list;
}

void ProvisioningViewModel::provision(const QString& name, const QString& dataId, const QString& classification)
{
    if (!m_store)
        return;
    const PmsState& state = m_store->state();
    PropertyModel property;
    property.id = static_cast<std::int64_t>(state.properties().size()) + 1;
    property.name = trimmed(s(name));
    property.code = s(q(trimmed(s(dataId))).toUpper());
    property.type = s(classification);
    property.currency = "USD";
    property.taxRate = 10.0;
    m_store->provisionProperty(property);
    m_statusLine = QStringLiteral(
                       "\u2713 Success! Tenant \"%1\" created with DataID \"%2\". Tables "
                       "provisioned & admin credentials issued.")
                       .arg(name, dataId);
    emit statusLineChanged();
}

void ProvisioningViewModel::reset()
{
    if (m_statusLine.isEmpty())
        return;
    m_statusLine.clear();
    emit statusLineChanged();
}

}  // namespace corvel::ui
