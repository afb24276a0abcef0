#pragma once

#include "derived_roles_model.h"
#include "screen_view_model.h"
#include "store.h"
#include "store_roles.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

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
    // {text, amount} per line; five fixed lines, never a growing list.
    Q_PROPERTY(QVariantList revenueLines READ revenueLines NOTIFY changed)
    Q_PROPERTY(QVariantList expenseLines READ expenseLines NOTIFY changed)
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
    QVariantList revenueLines() const;
    QVariantList expenseLines() const;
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
    double roomRevenue() const;

    void storeSet() override;
    DerivedRolesModel* m_accounts = nullptr;
    int m_currentTab = 0;
};

}  // namespace corvel::ui
