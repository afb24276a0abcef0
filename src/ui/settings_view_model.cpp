/*
 * Feeds the settings screen from constant category tiles, contact texts read at construction, and
 * the store's key, tenant and staff. Choosing a category changes m_activeCategory, whose signal
 * rebuilds the tile rows and makes the section URL be read again. A change of store arrives
 * through storeSet, which hands the store to the key card and the staff model, renews the
 * connections and announces the derived texts. The key and tenant texts are computed on every
 * read, so a signal is enough to refresh them.
 */
#include "settings_view_model.h"

#include "clipboard_service.h"
#include "core/format.h"
#include "core/invoice.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"
#include "theme/integration_texts.h"

namespace corvel::ui {

using namespace corvel::theme;  // the integration texts
namespace {

constexpr int kShortMessageMs = 2000;

struct Category {
    const char* id;
    const char* label;
    const char* icon;
    const char* file;  // in src/qml/views
};

// The first entry is also the fallback of sectionSourceFor, and its id is the one m_activeCategory
// starts with. Putting another entry first changes what an unknown id opens, but not the starting
// tile.
constexpr Category kCategories[] = {
    {"api_booking", "API Key & Booking Site", "vpn_key", "SettingsApiSection"},
    {"property_profile", "Property Profile & Contacts", "domain", "SettingsProfileSection"},
    {"roles", "Staff Credentials & RBAC", "badge", "SettingsRolesSection"},
};

}  // namespace

SettingsStaffModel::SettingsStaffModel(QObject* parent)
    : DerivedRolesModel(
          {
              {CircleLetterRole, "circleLetter",
               [this](int row) {
                   const QString name = sourceText(row, StaffRole::FullName);
                   return QVariant(name.isEmpty() ? QString() : initialOf(name));
               }},
              {RoleLineRole, "roleLine",
               [this](int row) {
                   return QVariant(
                       q(staffRoleLine(s(sourceText(row, StaffRole::Email)), s(sourceText(row, StaffRole::RoleName)))));
               }},
              {RoleBadgeRole, "roleBadge",
               [this](int row) { return QVariant(q(toUpperAscii(s(sourceText(row, StaffRole::Role))))); }},
          },
          parent)
{
}

// The row goes to the source unchanged, so proxy and source rows must line up. With no source
// model, as after a null store, the text is empty.
QString SettingsStaffModel::sourceText(int row, StaffRole role) const
{
    return sourceModel() ? sourceModel()->index(row, 0).data(static_cast<int>(role)).toString() : QString();
}

SettingsViewModel::SettingsViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_staff(new SettingsStaffModel(this)),
      m_categories(new RecordListModel(
          [this] { return m_categoryRows.size(); },
          {
              {CategoryRole::Id, "categoryId", [this](int r) { return QVariant(m_categoryRows[r].id); }},
              {CategoryRole::Text, "text", [this](int r) { return QVariant(m_categoryRows[r].text); }},
              {CategoryRole::IconName, "iconName", [this](int r) { return QVariant(m_categoryRows[r].iconName); }},
              {CategoryRole::Selected, "selected", [this](int r) { return QVariant(m_categoryRows[r].selected); }},
          },
          this)),
      m_keyCard(new ApiKeyCardModel({QStringLiteral("\u2713 Tenant API Key copied to clipboard!"), true,
                                     QStringLiteral("\u2713 New tenant API key generated successfully!"), false},
                                    this))
{
    // A choice re-tells the tile left and the tile chosen; no tile is rebuilt.
    connect(this, &SettingsViewModel::activeCategoryChanged, this, &SettingsViewModel::refreshCategories);
    refreshCategories();
    // The contacts the invoices print too.
    const invoice::Contacts contacts = invoice::profileContacts();
    m_profileDomain = q(contacts.website);
    m_profilePhone = q(contacts.phone);
    m_profileEmail = q(contacts.email);
    m_profileCurrency = QString::fromUtf8(kDemoCurrency);
}

void SettingsViewModel::storeSet()
{
    // The key card and the staff model take the store outside `watch`, so they are handed a null
    // one as well; the staff list then loses its source instead of keeping the old store's.
    m_keyCard->setStore(store());
    m_staff->setSourceModel(m_store ? m_store->staffUsers() : nullptr);
    if (m_store) {
        // `watch` ties these to the current store; with a plain connect a replaced store would
        // keep announcing changes, and would do so twice if it were set again.
        watch(store(), &Store::apiKeyChanged, this, &SettingsViewModel::keyTextsChanged);
        watch(store(), &Store::currentUserChanged, this, &SettingsViewModel::tenantChanged);
        // The name is taken once, when the screen starts; a later property switch
        // leaves what the user sees (or typed) in the field.
        if (!m_profileFilled) {
            m_profileName = q(m_store->state().currentProperty().name);
            // The flag outlives the store: after store A, none, then store B, the field still
            // holds the name from A.
            m_profileFilled = true;
            emit profileChanged();
        }
    }
    emit keyTextsChanged();
    emit tenantChanged();
}

void SettingsViewModel::refreshCategories()
{
    std::vector<CategoryTile> rows;
    for (const auto& c : kCategories)
        rows.push_back({QString::fromUtf8(c.id), QString::fromUtf8(c.label), QString::fromUtf8(c.icon),
                        m_activeCategory == QLatin1String(c.id)});
    m_categories->replaceRows(m_categoryRows, std::move(rows));
}

QString SettingsViewModel::tenantBadge() const
{
    return q(settingsTenantBadge(m_store ? m_store->state().currentUser().tenantDataId : ""));
}

std::string SettingsViewModel::key() const
{
    return m_store ? m_store->state().tenantApiKey() : std::string();
}

QString SettingsViewModel::endpointLine() const
{
    return m_store ? q(settingsEndpointLine(m_store->state().apiBaseUrl())) : QString();
}

QString SettingsViewModel::requestExample() const
{
    return m_store ? q(curlRequestExample(m_store->state().apiBaseUrl(), key())) : QString();
}

QString SettingsViewModel::uploadStepText() const
{
    return q(deployUploadStepText());
}

// The five profile setters end here and share one signal, so a change to one field makes bindings
// on all five read again. The equality test ends the loop when a form field writes back the value
// it was just given.
void SettingsViewModel::setField(QString& field, const QString& value)
{
    if (field == value)
        return;
    field = value;
    emit profileChanged();
}

QString SettingsViewModel::sectionSourceFor(const QString& id)
{
    for (const auto& c : kCategories)
        if (id == QLatin1String(c.id))
            return viewFileUrl(c.file);
    return viewFileUrl(kCategories[0].file);
}

// Ids are not checked against kCategories: an unknown one leaves no tile selected while
// sectionSourceFor falls back to the first section. The id is stored before the signal because
// refreshCategories compares against it.
void SettingsViewModel::selectCategory(const QString& id)
{
    if (id == m_activeCategory)
        return;
    m_activeCategory = id;
    emit activeCategoryChanged();
}

void SettingsViewModel::copyCurlCommand()
{
    if (!m_store)
        return;
    // The command is built with the tenant key, which is why it goes through setSecretText.
    ClipboardService::instance()->setSecretText(q(curlAvailabilityCommand(m_store->state().apiBaseUrl(), key())));
    MessageService::instance()->showSuccess(QStringLiteral("\u2713 cURL command copied!"));
}

void SettingsViewModel::saveProfile()
{
    MessageService::instance()->showSuccess(QStringLiteral("\u2713 Property profile settings saved successfully!"));
}

void SettingsViewModel::copyStaffTable()
{
    if (!m_store)
        return;
    // Reads the proxy and not the store's own model, since RoleBadgeRole exists only on the proxy.
    copyTableToClipboard(tableOf(*m_staff,
                                 {
                                     textColumn("Staff Name", StaffRole::FullName),
                                     textColumn("Email", StaffRole::Email),
                                     textColumn("Role", StaffRole::RoleName),
                                     textColumn("Role Key", SettingsStaffModel::RoleBadgeRole),
                                 }),
                         m_store);
}

}  // namespace corvel::ui
