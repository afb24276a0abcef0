#include "dashboard_view_model.h"

#include "core/front_office_rules.h"
#include "message_service.h"
#include "qt_convert.h"
#include "theme/layout.h"
#include "theme/tokens.h"

#include <QVariantMap>

namespace corvel::ui {
namespace {

struct RoleChoice {
    const char* text;
    const char* key;
};

constexpr RoleChoice kRoles[] = {
    {"Super Admin", "super_admin"},   {"Front Desk Agent", "front_desk"}, {"Chief Accountant", "accountant"},
    {"Mall Manager", "mall_manager"}, {"Housekeeper", "housekeeper"},
};

struct BreakdownRow {
    const char* label;
    const char* status;
};

// Each row is drawn in the tone of its status word.
constexpr BreakdownRow kBreakdown[] = {
    {"Available Clean", "available"},
    {"Occupied Units", "occupied"},
    {"Reserved (Incoming)", "reserved"},
    {"Housekeeping Dirty", "dirty"},
};

}  // namespace

void DashboardViewModel::storeSet()
{
    delete m_bookings;
    m_bookings = nullptr;
    if (m_store) {
        m_bookings = new ReservationRowsModel(m_store, this);
        watch(store(), &Store::currentUserChanged, this, &DashboardViewModel::bannerChanged);
        watch(store(), &Store::currentPropertyChanged, this, &DashboardViewModel::bannerChanged);
        watch(store(), &Store::currentPropertyChanged, this, &DashboardViewModel::propertiesChanged);
        watch(store(), &Store::metricsChanged, this, &DashboardViewModel::kpisChanged);
        watch(store(), &Store::unitsChanged, this, &DashboardViewModel::breakdownChanged);
        // Provisioning appends a property without a switch of its own elsewhere.
        watch(m_store->properties(), &RecordListModel::countChanged, this, &DashboardViewModel::propertiesChanged);
    }
    emit bannerChanged();
    emit propertiesChanged();
    emit kpisChanged();
    emit breakdownChanged();
}

bool DashboardViewModel::hasLogin() const
{
    if (!m_store)
        return false;
    const UserModel& user = m_store->state().currentUser();
    return user.id != 0 || !user.role.empty();
}

bool DashboardViewModel::permits(Permission permission) const
{
    // With no login every gate is open.
    return !hasLogin() || m_store->state().currentUser().may(permission);
}

QString DashboardViewModel::rolePill() const
{
    if (!hasLogin())
        return QStringLiteral("STAFF");
    return q(m_store->state().currentUser().roleName).toUpper();
}

QString DashboardViewModel::propertyLine() const
{
    return m_store ? QStringLiteral("Property: ") + m_store->propertyName() : QString();
}

QString DashboardViewModel::greeting() const
{
    const QString name = hasLogin() ? q(m_store->state().currentUser().fullName) : QStringLiteral("Administrator");
    return QStringLiteral("Good day, %1!").arg(name);
}

QVariantList DashboardViewModel::propertyOptions() const
{
    QVariantList list;
    if (!m_store)
        return list;
    for (const auto& p : m_store->state().properties())
        list.append(QVariantMap{{"text", q(p.name)}});
    return list;
}

int DashboardViewModel::propertyIndex() const
{
    return m_store ? m_store->currentPropertyIndex() : -1;
}

QVariantList DashboardViewModel::kpis() const
{
    QVariantList list;
    if (!m_store)
        return list;
    const DashboardMetrics& m = m_store->state().dashboardMetrics();
    const auto metric = [&m](const char* key) { return q(m.text(key).value_or(std::string())); };
    const auto card = [](const QString& title, const QString& value, const QString& sub, const char* icon, Tone tone,
                         bool rising) {
        return QVariantMap{{"title", title},    {"value", value},  {"sub", sub}, {"icon", QString::fromLatin1(icon)},
                           {"tone", int(tone)}, {"rising", rising}};
    };
    list.append(card(QStringLiteral("Occupancy Rate"), metric("occupancy_rate") + "%",
                     QStringLiteral("+4.2% vs last week"), "bed", Tone::Accent, true));
    list.append(card(QStringLiteral("Average Daily Rate (ADR)"), "$" + metric("adr"),
                     QStringLiteral("RevPAR: $") + metric("revpar"), "trending_up", Tone::Success, true));
    list.append(card(QStringLiteral("Today's Revenue"), "$" + metric("today_room_revenue"),
                     QStringLiteral("Audited & In Ledger"), "receipt_long", Tone::Violet, false));
    list.append(card(QStringLiteral("Arrivals & Departures"),
                     QStringLiteral("%1 In / %2 Out").arg(metric("today_arrivals"), metric("today_departures")),
                     metric("in_house_guests") + QStringLiteral(" In-house guests"), "swap_vert", Tone::Sky, false));
    return list;
}

bool DashboardViewModel::canCreateReservation() const
{
    return permits(Permission::ReservationsCreate);
}

bool DashboardViewModel::canRunNightAudit() const
{
    return permits(Permission::AccountingNightAudit);
}

QVariantList DashboardViewModel::roleOptions() const
{
    QVariantList list;
    for (const auto& r : kRoles)
        list.append(QVariantMap{{"text", QString::fromUtf8(r.text)}, {"roleKey", QString::fromUtf8(r.key)}});
    return list;
}

int DashboardViewModel::roleIndex() const
{
    const std::string role = hasLogin() ? m_store->state().currentUser().role : "super_admin";
    for (int i = 0; i < int(std::size(kRoles)); ++i)
        if (role == kRoles[i].key)
            return i;
    return -1;
}

QVariantList DashboardViewModel::breakdown() const
{
    QVariantList list;
    const std::vector<UnitModel> none;
    const auto& units = m_store ? m_store->state().units() : none;
    for (const auto& row : kBreakdown) {
        int n = 0;
        for (const auto& u : units)
            if (u.status == row.status)
                ++n;
        // With no units every bar stays empty instead of dividing by zero.
        const double fraction = units.empty() ? 0.0 : double(n) / double(units.size());
        list.append(QVariantMap{{"label", QString::fromUtf8(row.label)},
                                {"countText", QStringLiteral("%1 units").arg(n)},
                                {"tone", int(theme::statusTone(row.status))},
                                {"fraction", fraction}});
    }
    return list;
}

int DashboardViewModel::kpiColumns(qreal width) const
{
    return theme::kpiColumnCount(width);
}

bool DashboardViewModel::sideBySide(qreal width) const
{
    return theme::bookingsBesideBreakdown(width);
}

void DashboardViewModel::switchProperty(int index)
{
    if (m_store)
        m_store->switchPropertyAt(index);
}

void DashboardViewModel::runNightAudit()
{
    if (!m_store)
        return;
    m_store->executeNightAudit();
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Night Audit simulated: Room rates rolled, tax posted, General Ledger updated!"));
}

void DashboardViewModel::chooseRole(int index)
{
    if (!m_store || index < 0 || index >= int(std::size(kRoles)))
        return;
    m_store->setDemoRole(QString::fromUtf8(kRoles[index].key));
}

}  // namespace corvel::ui
