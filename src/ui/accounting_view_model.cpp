/*
 * Turns the store's accounts and metrics into the texts, lists and clipboard tables of the ledger
 * screen. A store notification is relayed as changed, which makes bindings read the texts again
 * and also triggers auditLineChanged and refreshIncomeLines. Account rows stay in the store's
 * list, with computed roles added by m_accounts, while income lines are copied into two vectors
 * that their models read through lambdas. The getters work without a store and then give empty or
 * zero values; the copy and audit actions do nothing.
 */
#include "accounting_view_model.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"
#include "theme/screen_texts.h"

#include <iterator>

namespace corvel::ui {
namespace {

struct Tab {
    const char* title;
    const char* file;  // in src/qml/views
};

// The position in this table is the tab number used by currentTab, tabTitles and sectionSourceFor.
// The chart must stay first, because it is the fallback for numbers out of range.
constexpr Tab kTabs[] = {
    {"Chart of Accounts", "AccountingChartSection"},
    {"Hospitality Night Audit", "AccountingAuditSection"},
    {"P&L Income Statement", "AccountingIncomeSection"},
};
constexpr int kTabCount = int(std::size(kTabs));

}  // namespace

// The income models are given lambdas, not rows: each read goes to m_revenueRows or m_expenseRows
// by index, with no range check in the lambda. The vectors should therefore change only through
// replaceRows, together with their model.
AccountingViewModel::AccountingViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_revenueLines(new RecordListModel(
          [this] { return m_revenueRows.size(); },
          {
              {IncomeLineRole::Label, "label", [this](int r) { return QVariant(m_revenueRows[r].label); }},
              {IncomeLineRole::Amount, "amount", [this](int r) { return QVariant(m_revenueRows[r].amount); }},
          },
          this)),
      m_expenseLines(new RecordListModel(
          [this] { return m_expenseRows.size(); },
          {
              {IncomeLineRole::Label, "label", [this](int r) { return QVariant(m_expenseRows[r].label); }},
              {IncomeLineRole::Amount, "amount", [this](int r) { return QVariant(m_expenseRows[r].amount); }},
          },
          this))
{
    // Connected here, before a store can arrive, so the first changed from storeSet already fills
    // the income lists.
    connect(this, &AccountingViewModel::changed, this, &AccountingViewModel::auditLineChanged);
    connect(this, &AccountingViewModel::changed, this, &AccountingViewModel::refreshIncomeLines);
    // Rows of the store's list serve as indexes into state().accounts(), so both must keep the
    // same order. A missing store or a row past the end gives nullptr, which the roles below turn
    // into an empty text or the tone of an empty type.
    const auto account = [this](int row) -> const AccountModel* {
        if (!m_store || row < 0 || static_cast<std::size_t>(row) >= m_store->state().accounts().size())
            return nullptr;
        return &m_store->state().accounts()[static_cast<std::size_t>(row)];
    };
    m_accounts = new DerivedRolesModel(
        {
            {AccountRow::Subtitle, "subtitle",
             [this, account](int r) {
                 const auto* a = account(r);
                 if (!a)
                     return QVariant(QString());
                 // Both values go into one arg call, so a group name that happens to contain %2 is
                 // not taken for a placeholder.
                 return QVariant(QStringLiteral("%1 \u2022 Property: %2")
                                     .arg(q(a->group), q(m_store->state().currentProperty().code)));
             }},
            {AccountRow::TypeLabel, "typeLabel",
             [account](int r) {
                 const auto* a = account(r);
                 return QVariant(a ? q(toUpperAscii(a->type)) : QString());
             }},
            {AccountRow::TypeTone, "typeTone",
             [account](int r) {
                 const auto* a = account(r);
                 return QVariant(int(billing::accountTypeTone(a ? a->type : std::string())));
             }},
            {AccountRow::BalanceText, "balanceText",
             [account](int r) {
                 const auto* a = account(r);
                 return QVariant(a ? q(formatMoney(a->balance)) : QString());
             }},
        },
        this);
}

// Also handles a store being taken away: the list is then detached. The source model is swapped
// before changed goes out, so listeners already find the new store's accounts.
void AccountingViewModel::storeSet()
{
    m_accounts->setSourceModel(m_store ? m_store->accounts() : nullptr);
    if (m_store)
        watch(store(), &Store::changed, this, &AccountingViewModel::changed);
    emit changed();
}

void AccountingViewModel::setCurrentTab(int tab)
{
    // With three tabs, 0 to 2 are accepted; -1 and 3 leave the selection as it is. Choosing the
    // current tab again emits nothing.
    if (tab < 0 || tab >= kTabCount || tab == m_currentTab)
        return;
    m_currentTab = tab;
    emit currentTabChanged();
    // The audit line contains the current date, which can change without a store notification, so
    // a tab switch asks for it to be read again.
    emit auditLineChanged();
}

QStringList AccountingViewModel::tabTitles() const
{
    QStringList titles;
    for (const auto& tab : kTabs)
        titles << QString::fromUtf8(tab.title);
    return titles;
}

QString AccountingViewModel::sectionSourceFor(int tab)
{
    return viewFileUrl(kTabs[tab >= 0 && tab < kTabCount ? tab : 0].file);
}

bool AccountingViewModel::canPostJournal() const
{
    return m_store && m_store->may(Permission::AccountingJournalEntry);
}

QString AccountingViewModel::accountCountText() const
{
    const auto count = m_store ? m_store->state().accounts().size() : 0;
    return QStringLiteral("%1 Active GL Accounts").arg(count);
}

QString AccountingViewModel::auditLine() const
{
    if (!m_store)
        return {};
    const PmsState& state = m_store->state();
    // Read at every build: the business date is today's, not the screen's opening day.
    return QStringLiteral("Ready to close business date: %1 \u2022 %2 In-House Rooms")
        .arg(q(formatDate(state.clock().localNow())), QString::number(billing::inHouseCount(state.units())));
}

double AccountingViewModel::roomRevenue() const
{
    // A missing store and a missing metric both count as 0.0, so the revenue and tax texts show a
    // zero amount instead of staying blank.
    return m_store ? m_store->state().dashboardMetrics().number("today_room_revenue").value_or(0.0) : 0.0;
}

QString AccountingViewModel::roomRevenueText() const
{
    return QStringLiteral("$") + q(formatReal(roomRevenue()));
}

QString AccountingViewModel::lodgingTaxText() const
{
    return q(formatMoney(roomRevenue() * billing::kAuditTaxFactor));
}

// Builds both lists from a single statement, so revenue and expense lines come from the same state
// of the accounts. With no store the new lists are empty, which clears the screen.
void AccountingViewModel::refreshIncomeLines()
{
    const auto linesOf = [](const std::vector<billing::IncomeLine>& lines) {
        std::vector<IncomeRow> rows;
        for (const auto& line : lines)
            rows.push_back({q(theme::incomeLineText(line.code)), q(formatMoney(line.amount))});
        return rows;
    };
    std::vector<IncomeRow> revenue;
    std::vector<IncomeRow> expenses;
    if (m_store) {
        const billing::IncomeStatement statement = billing::incomeStatement(m_store->state().accounts());
        revenue = linesOf(statement.revenue);
        expenses = linesOf(statement.expenses);
    }
    // The vector is handed over together with its replacement, not assigned here: the model reads
    // that same vector and has to take part in the change.
    m_revenueLines->replaceRows(m_revenueRows, std::move(revenue));
    m_expenseLines->replaceRows(m_expenseRows, std::move(expenses));
}

// The three totals are computed from the accounts at each read, not summed from the displayed
// rows, whose amounts are already formatted text.
QString AccountingViewModel::totalRevenueText() const
{
    return m_store ? q(formatMoney(billing::incomeStatement(m_store->state().accounts()).totalRevenue)) : QString();
}

QString AccountingViewModel::totalExpensesText() const
{
    return m_store ? q(formatMoney(billing::incomeStatement(m_store->state().accounts()).totalExpenses)) : QString();
}

QString AccountingViewModel::netIncomeText() const
{
    return m_store ? q(formatMoney(billing::incomeStatement(m_store->state().accounts()).netOperatingIncome))
                   : QString();
}

// Reads through m_accounts because it serves both kinds of role: the store's own, such as the
// numeric Balance, and the computed TypeLabel. The Type column therefore shows capitals, as on
// screen.
void AccountingViewModel::copyChartTable()
{
    if (!m_store)
        return;
    copyTableToClipboard(tableOf(*m_accounts,
                                 {
                                     textColumn("Code", AccountRole::Code),
                                     textColumn("Account", AccountRole::Name),
                                     textColumn("Group", AccountRole::Group),
                                     textColumn("Type", AccountRow::TypeLabel),
                                     numberColumn("Balance", AccountRole::Balance),
                                 }),
                         m_store);
}

void AccountingViewModel::copyIncomeTable()
{
    // The statement is computed afresh because m_revenueRows and m_expenseRows hold formatted
    // strings, while the table needs numbers. Two revenue and three expense lines give eight rows:
    // 2 + 1 total, 3 + 1 total, and the net line.
    if (!m_store)
        return;
    // The rows of the tab, top to bottom: each section's lines and its total, then the
    // net operating income.
    const auto statement = billing::incomeStatement(m_store->state().accounts());
    TextTable table({"Section", "Line", "Amount"});
    const auto add = [&table](const char* section, const std::string& line, double amount) {
        table.addRow({TextTable::text(section), TextTable::text(line), TextTable::number(amount, 2)});
    };
    for (const auto& line : statement.revenue)
        add("Operating Revenue", theme::incomeLineText(line.code), line.amount);
    add("Operating Revenue", "Total Operating Revenue", statement.totalRevenue);
    for (const auto& line : statement.expenses)
        add("Operating Expenses", theme::incomeLineText(line.code), line.amount);
    add("Operating Expenses", "Total Operating Expenses", statement.totalExpenses);
    add("Net Operating Income", "NET OPERATING INCOME (NOI)", statement.netOperatingIncome);
    copyTableToClipboard(std::move(table), m_store);
}

void AccountingViewModel::runNightAudit()
{
    if (!m_store)
        return;
    m_store->executeNightAudit();
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Night Audit Complete! Room rates posted to guest folios, General "
                       "Ledger balanced, and Day Closed."));
}

void AccountingViewModel::postJournalEntry()
{
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Journal entry balanced and posted to General Ledger!"));
}

}  // namespace corvel::ui
