#pragma once

#include "derived_roles_model.h"
#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"
#include "store_roles.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

namespace corvel::ui {

// The general ledger screen: chart of accounts, night audit, income statement, and
// the manual journal dialog. The selected tab is screen state: it lives as long as
// this object (the screen) and store notifications leave it alone.
class AccountingViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    // The file (qrc URL) of the section that shows the current tab.
    Q_PROPERTY(QString sectionSource READ sectionSource NOTIFY currentTabChanged)
    Q_PROPERTY(bool canPostJournal READ canPostJournal NOTIFY changed)
    Q_PROPERTY(QString accountCountText READ accountCountText NOTIFY changed)
    // Accounts with their subtitle, type badge colours and balance text.
    Q_PROPERTY(corvel::ui::DerivedRolesModel* accounts READ accounts CONSTANT)
    // Read again whenever a tab is shown: the business date is the day's, also on a
    // screen left open past midnight.
    Q_PROPERTY(QString auditLine READ auditLine NOTIFY auditLineChanged)
    Q_PROPERTY(QString roomRevenueText READ roomRevenueText NOTIFY changed)
    Q_PROPERTY(QString lodgingTaxText READ lodgingTaxText NOTIFY changed)
    // The income statement's revenue and expense lines (roles of IncomeLineRole).
    Q_PROPERTY(corvel::ui::RecordListModel* revenueLines READ revenueLines CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* expenseLines READ expenseLines CONSTANT)
    Q_PROPERTY(QString totalRevenueText READ totalRevenueText NOTIFY changed)
    Q_PROPERTY(QString totalExpensesText READ totalExpensesText NOTIFY changed)
    Q_PROPERTY(QString netIncomeText READ netIncomeText NOTIFY changed)

public:
    // The computed roles of the rows, beside the store list's own roles.
    enum class AccountRow {
        Subtitle = kDerivedRoleBase,  // "subtitle": "{group} • Property: {property code}"
        TypeLabel,                    // "typeLabel": the type in capitals
        TypeTone,                     // "typeTone": Tone of the type badge
        BalanceText,                  // "balanceText": "$1200.00"
    };
    // An income statement line: "label" ("4010 - Room Revenue") and "amount" ("$412500.00").
    enum class IncomeLineRole { Label = Qt::UserRole, Amount };

    explicit AccountingViewModel(QObject* parent = nullptr);

    int currentTab() const { return m_currentTab; }
    void setCurrentTab(int tab);
    QStringList tabTitles() const;
    QString sectionSource() const { return sectionSourceFor(m_currentTab); }
    // The section file (qrc URL) for a tab; any other number gives the chart of accounts.
    static QString sectionSourceFor(int tab);

    bool canPostJournal() const;
    QString accountCountText() const;
    DerivedRolesModel* accounts() const { return m_accounts; }
    QString auditLine() const;
    QString roomRevenueText() const;
    QString lodgingTaxText() const;
    RecordListModel* revenueLines() const { return m_revenueLines; }
    RecordListModel* expenseLines() const { return m_expenseLines; }
    QString totalRevenueText() const;
    QString totalExpensesText() const;
    QString netIncomeText() const;

    // The chart of accounts and the income statement as their tabs show them, to the
    // clipboard, amounts as plain numbers.
    Q_INVOKABLE void copyChartTable();
    Q_INVOKABLE void copyIncomeTable();

    Q_INVOKABLE void runNightAudit();
    // Confirms only: the narration is never read and no balance moves.
    Q_INVOKABLE void postJournalEntry();

signals:
    void auditLineChanged();
    void changed();
    void currentTabChanged();

private:
    struct IncomeRow {
        QString label;
        QString amount;
        bool operator==(const IncomeRow&) const = default;
    };
    double roomRevenue() const;
    void refreshIncomeLines();

    void storeSet() override;
    DerivedRolesModel* m_accounts = nullptr;
    std::vector<IncomeRow> m_revenueRows;
    std::vector<IncomeRow> m_expenseRows;
    RecordListModel* m_revenueLines;
    RecordListModel* m_expenseLines;
    int m_currentTab = 0;
};

}  // namespace corvel::ui
