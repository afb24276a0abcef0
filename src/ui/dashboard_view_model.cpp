/*
 * Feeds the dashboard screen from the store: banner texts, key-figure cards, unit breakdown,
 * property and role drop-downs, and the actions behind them. Setting a store reruns the wiring in
 * storeSet; after that, store signals either announce a change or call a refresh method, which
 * builds a full set of rows and hands it to replaceRows. The list models hold no rows of their own
 * but read the row vectors kept in this object. Without a store, texts and lists fall back to
 * fixed or empty values and the actions do nothing.
 */
#include "dashboard_view_model.h"

#include "core/front_office_rules.h"
#include "message_service.h"
#include "qt_convert.h"
#include "theme/layout.h"
#include "theme/tokens.h"

namespace corvel::ui {
namespace {

// `text` is what the drop-down shows; `key` is what a user's role is compared with and what the
// store is given.
struct RoleChoice {
    const char* text;
    const char* key;
};

// Positions in this table are the drop-down's indexes, used by both roleIndex and chooseRole, so
// reordering it moves all of them together. The model from fixedChoices refers to the table
// instead of copying it, so the table must have static lifetime.
constexpr RoleChoice kRoles[] = {
    {"Super Admin", "super_admin"},   {"Front Desk Agent", "front_desk"}, {"Chief Accountant", "accountant"},
    {"Mall Manager", "mall_manager"}, {"Housekeeper", "housekeeper"},
};

// `status` is compared exactly with a unit's status, so its spelling and case decide what is
// counted.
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

// Also runs its notifications when the store is null, so that the banner, options, cards and bars
// drop what the previous store gave them.
void DashboardViewModel::storeSet()
{
    // The old rows model is bound to the store it was built with, so it goes first; nulling the
    // pointer covers the case where no new store follows.
    delete m_bookings;
    m_bookings = nullptr;
    if (m_store) {
        m_bookings = new ReservationRowsModel(m_store, this);
        watch(store(), &Store::currentUserChanged, this, &DashboardViewModel::bannerChanged);
        watch(store(), &Store::currentPropertyChanged, this, &DashboardViewModel::bannerChanged);
        watch(store(), &Store::currentPropertyChanged, this, &DashboardViewModel::propertiesChanged);
        watch(store(), &Store::metricsChanged, this, &DashboardViewModel::refreshKpis);
        watch(store(), &Store::unitsChanged, this, &DashboardViewModel::refreshBreakdown);
        // Provisioning appends a property without a switch of its own elsewhere.
        watch(m_store->properties(), &RecordListModel::countChanged, this, &DashboardViewModel::propertiesChanged);
    }
    emit bannerChanged();
    // Reaches refreshPropertyOptions through the connection made in the constructor, which is why
    // no direct call stands here.
    emit propertiesChanged();
    refreshKpis();
    refreshBreakdown();
}

// A user with id 0 but a non-empty role still counts as a login; only id 0 together with an empty
// role does not. A true result also implies a store, and callers rely on that to dereference
// m_store unchecked.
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

// Rows keep the store's property order, because propertyIndex and switchProperty exchange bare
// positions with the store.
void DashboardViewModel::refreshPropertyOptions()
{
    std::vector<QString> names;
    if (m_store)
        for (const auto& p : m_store->state().properties())
            names.push_back(q(p.name));
    m_propertyOptions->replaceRows(m_propertyOptionRows, std::move(names));
}

int DashboardViewModel::propertyIndex() const
{
    return m_store ? m_store->currentPropertyIndex() : -1;
}

DashboardViewModel::DashboardViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_kpis(
          new RecordListModel([this] { return m_kpiRows.size(); },
                              {
                                  {KpiRole::Title, "cardTitle", [this](int r) { return QVariant(m_kpiRows[r].title); }},
                                  {KpiRole::Value, "cardValue", [this](int r) { return QVariant(m_kpiRows[r].value); }},
                                  {KpiRole::Sub, "cardSub", [this](int r) { return QVariant(m_kpiRows[r].sub); }},
                                  {KpiRole::Icon, "cardIcon", [this](int r) { return QVariant(m_kpiRows[r].icon); }},
                                  {KpiRole::Tone, "cardTone", [this](int r) { return QVariant(m_kpiRows[r].tone); }},
                                  {KpiRole::Rising, "rising", [this](int r) { return QVariant(m_kpiRows[r].rising); }},
                              },
                              this)),
      m_breakdown(new RecordListModel(
          [this] { return m_breakdownRows.size(); },
          {
              {BreakdownRole::Label, "label", [this](int r) { return QVariant(m_breakdownRows[r].label); }},
              {BreakdownRole::CountText, "countText", [this](int r) { return QVariant(m_breakdownRows[r].countText); }},
              {BreakdownRole::Tone, "tone", [this](int r) { return QVariant(m_breakdownRows[r].tone); }},
              {BreakdownRole::Fraction, "fraction", [this](int r) { return QVariant(m_breakdownRows[r].fraction); }},
          },
          this)),
      m_propertyOptions(new RecordListModel(
          [this] { return m_propertyOptionRows.size(); },
          {{ChoiceRole::Text, "text", [this](int r) { return QVariant(m_propertyOptionRows[r]); }}}, this)),
      m_roleOptions(fixedChoices(kRoles, this))
{
    // A provisioned property is one entry more; the others keep theirs.
    connect(this, &DashboardViewModel::propertiesChanged, this, &DashboardViewModel::refreshPropertyOptions);
    // No store is set yet, so this fills the four rows with "0 units" and empty bars; the cards
    // and property options stay empty until storeSet.
    refreshBreakdown();
}

// Gives four cards with a store and none without.
void DashboardViewModel::refreshKpis()
{
    std::vector<KpiCard> cards;
    if (m_store) {
        const DashboardMetrics& m = m_store->state().dashboardMetrics();
        // A metric that is absent becomes an empty string, so its card shows just the fixed part,
        // such as "$" or "%".
        const auto metric = [&m](const char* key) { return q(m.text(key).value_or(std::string())); };
        const auto card = [](const QString& title, const QString& value, const QString& sub, const char* icon,
                             Tone tone, bool rising) {
            return KpiCard{title, value, sub, QString::fromLatin1(icon), int(tone), rising};
        };
        cards.push_back(card(QStringLiteral("Occupancy Rate"), metric("occupancy_rate") + "%",
                             QStringLiteral("+4.2% vs last week"), "bed", Tone::Accent, true));
        cards.push_back(card(QStringLiteral("Average Daily Rate (ADR)"), "$" + metric("adr"),
                             QStringLiteral("RevPAR: $") + metric("revpar"), "trending_up", Tone::Success, true));
        cards.push_back(card(QStringLiteral("Today's Revenue"), "$" + metric("today_room_revenue"),
                             QStringLiteral("Audited & In Ledger"), "receipt_long", Tone::Violet, false));
        // Both values go into one arg call, which fills the two places in a single pass: 12 and 8
        // give "12 In / 8 Out".
        cards.push_back(card(QStringLiteral("Arrivals & Departures"),
                             QStringLiteral("%1 In / %2 Out").arg(metric("today_arrivals"), metric("today_departures")),
                             metric("in_house_guests") + QStringLiteral(" In-house guests"), "swap_vert", Tone::Sky,
                             false));
    }
    m_kpis->replaceRows(m_kpiRows, std::move(cards));
}

bool DashboardViewModel::canCreateReservation() const
{
    return permits(Permission::ReservationsCreate);
}

bool DashboardViewModel::canRunNightAudit() const
{
    return permits(Permission::AccountingNightAudit);
}

// Without a login the first entry, "super_admin", is selected. A role missing from the table gives
// -1, no selection; "accountant" gives 2.
int DashboardViewModel::roleIndex() const
{
    const std::string role = hasLogin() ? m_store->state().currentUser().role : "super_admin";
    for (int i = 0; i < int(std::size(kRoles)); ++i)
        if (role == kRoles[i].key)
            return i;
    return -1;
}

void DashboardViewModel::refreshBreakdown()
{
    // This is the class's own row type with four display values, not the two-field table struct
    // above, which the class scope hides here.
    std::vector<BreakdownRow> rows;
    // Gives the reference below an empty list that lives until the function ends when there is no
    // store.
    const std::vector<UnitModel> none;
    const auto& units = m_store ? m_store->state().units() : none;
    for (const auto& row : kBreakdown) {
        int n = 0;
        for (const auto& u : units)
            if (u.status == row.status)
                ++n;
        // With no units every bar stays empty instead of dividing by zero.
        const double fraction = units.empty() ? 0.0 : double(n) / double(units.size());
        // The fraction is of all units, including those whose status has no row, so the four may
        // add up to less than 1. With 3 dirty units out of 12 the row reads "3 units" and 0.25.
        rows.push_back({QString::fromUtf8(row.label), QStringLiteral("%1 units").arg(n),
                        int(theme::statusTone(row.status)), fraction});
    }
    m_breakdown->replaceRows(m_breakdownRows, std::move(rows));
}

// This and the next two methods only forward to the layout rules, so thresholds are changed there.
int DashboardViewModel::kpiColumns(qreal width) const
{
    return theme::kpiColumnCount(width);
}

int DashboardViewModel::bannerColumns(qreal width) const
{
    return theme::bannerColumnCount(width);
}

bool DashboardViewModel::sideBySide(qreal width) const
{
    return theme::bookingsBesideBreakdown(width);
}

QString DashboardViewModel::switchNotice(int index) const
{
    return m_store ? m_store->switchDiscardNoticeAt(index) : QString();
}

void DashboardViewModel::switchProperty(int index)
{
    if (m_store)
        m_store->switchPropertyAt(index);
}

void DashboardViewModel::runNightAudit()
{
    // Leaves before the message as well, so no success is reported when there was no store to run
    // the audit on.
    if (!m_store)
        return;
    m_store->executeNightAudit();
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Night Audit simulated: Room rates rolled, tax posted, General Ledger updated!"));
}

void DashboardViewModel::chooseRole(int index)
{
    // The range check also turns away -1, the value roleIndex uses for no match. Index 1 passes
    // and sends "front_desk".
    if (!m_store || index < 0 || index >= int(std::size(kRoles)))
        return;
    m_store->setDemoRole(QString::fromUtf8(kRoles[index].key));
}

}  // namespace corvel::ui
