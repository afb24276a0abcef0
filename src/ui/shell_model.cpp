/*
 * Turns the login and the requested module into what the shell shows. Navigation records the
 * request in m_activeModule; refresh then works out the visible rows, the module shown, its rail
 * position, its screen file and the reservation permission, and signals those that differ. A new
 * store or a change of user runs refresh too, so a request the login may not see stays recorded
 * and can take effect after a later login. Top bar texts are computed on read and announced by
 * topBarChanged.
 */
#include "shell_model.h"

#include "core/navigation.h"
#include "qt_convert.h"
#include "theme/layout.h"

#include <QFile>

#include <algorithm>

namespace corvel::ui {

ShellModel::ShellModel(QObject* parent)
    : ScreenViewModel(parent),
      m_visibleModules(new RecordListModel(
          [this] { return m_visibleRows.size(); },
          {
              {ModuleRole::Key, "moduleKey", [this](int r) { return QVariant(m_visibleRows[r].key); }},
              {ModuleRole::Text, "text", [this](int r) { return QVariant(m_visibleRows[r].text); }},
              {ModuleRole::IconName, "iconName", [this](int r) { return QVariant(m_visibleRows[r].iconName); }},
              {ModuleRole::SelectedIconName, "selectedIconName",
               [this](int r) { return QVariant(m_visibleRows[r].selectedIconName); }},
              {ModuleRole::Shortcut, "shortcut", [this](int r) { return QVariant(m_visibleRows[r].shortcut); }},
          },
          this))
{
    // Gives the shell a shown module and a screen file before a store is set, with no user to
    // judge by.
    refresh();
}

void ShellModel::storeSet()
{
    if (m_store) {
        // A change of user reruns all the rules, while property and theme touch just the top bar's
        // texts. refresh ends with topBarChanged, so the login chip follows the user as well.
        watch(store(), &Store::currentUserChanged, this, &ShellModel::refresh);
        watch(store(), &Store::currentPropertyChanged, this, &ShellModel::topBarChanged);
        watch(store(), &Store::themeChanged, this, &ShellModel::topBarChanged);
    }
    refresh();
}

QString ShellModel::viewSourceFor(const QString& key)
{
    static const QHash<QString, QString> files = {
        {"dashboard", "DashboardView"}, {"tape_chart", "TapeChartView"},       {"reservations", "ReservationsView"},
        {"folio", "FolioView"},         {"accounting", "AccountingView"},      {"housekeeping", "HousekeepingView"},
        {"mall", "MallView"},           {"staff_rbac", "StaffManagementView"}, {"booking_site", "BookingSiteView"},
        {"settings", "SettingsView"},
    };
    const QString name = files.value(key, QStringLiteral("DashboardView"));
    const QString path = QStringLiteral(":/CorvelPms/views/%1.qml").arg(name);
    // Until a module's screen exists it shows an empty page.
    if (!QFile::exists(path))
        return QStringLiteral("qrc:/CorvelPms/views/PlaceholderView.qml");
    // QFile wants the resource path and a loader the URL: ":/CorvelPms/views/FolioView.qml"
    // becomes "qrc:/CorvelPms/views/FolioView.qml".
    return QStringLiteral("qrc") + path;
}

QString ShellModel::shortcutOf(const QString& key) const
{
    if (!canSee(key))
        return {};
    const auto& table = moduleTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (q(table[i].key) == key)
            return q(moduleShortcut(i));
    return {};
}

void ShellModel::refresh()
{
    const UserModel* user = m_store ? &m_store->state().currentUser() : nullptr;

    std::vector<RailEntry> visible;
    const auto& table = moduleTable();
    const auto indexes = corvel::visibleModules(user);
    // i counts in the full module table, r below in the visible list. With table entries 0 and 3
    // visible, the second row has the shortcut of entry 3 but rail position 1, so a module keeps
    // its shortcut whichever others are hidden.
    for (std::size_t i : indexes) {
        const NavModule& m = table[i];
        visible.push_back({q(m.key), q(m.label), q(m.icon), q(m.selectedIcon), q(moduleShortcut(i))});
    }
    const QString shown = q(corvel::shownModule(s(m_activeModule), user));
    // Stays 0 when the shown module is not among the rows.
    int rail = 0;
    for (std::size_t r = 0; r < indexes.size(); ++r)
        if (q(table[indexes[r]].key) == shown)
            rail = int(r);

    // The rail keeps its delegates: rows are re-told, added or taken off the end.
    if (visible != m_visibleRows) {
        m_visibleModules->replaceRows(m_visibleRows, std::move(visible));
        emit visibleModulesChanged();
    }
    if (shown != m_shownModule || rail != m_railIndex) {
        m_shownModule = shown;
        m_railIndex = rail;
        emit shownModuleChanged();
    }
    const QString source = viewSourceFor(shown);
    if (source != m_viewSource) {
        m_viewSource = source;
        emit viewSourceChanged();
    }
    // canSee reads m_visibleRows, so this has to come after replaceRows; earlier it would answer
    // for the previous login.
    const bool canCreate = canSee(QStringLiteral("reservations")) && user && user->may(Permission::ReservationsCreate);
    if (canCreate != m_canCreateReservation) {
        m_canCreateReservation = canCreate;
        emit permissionsChanged();
    }
    emit topBarChanged();
}

void ShellModel::navigateToModule(const QString& key)
{
    if (m_activeModule != key) {
        m_activeModule = key;
        emit activeModuleChanged();
    }
    // Runs for an unchanged key too; if nothing else changed, the comparisons in refresh leave
    // topBarChanged as the only signal.
    refresh();
}

// Does not ask whether the login may see the module: a hidden one becomes the active module while
// refresh shows another. openByShortcutDigit refuses instead.
void ShellModel::navigateByIndex(int index)
{
    if (const auto key = moduleKeyAt(index))
        navigateToModule(q(*key));
}

bool ShellModel::openByShortcutDigit(int digit)
{
    const UserModel* user = m_store ? &m_store->state().currentUser() : nullptr;
    const auto index = moduleForShortcutDigit(digit, user);
    if (!index)
        return false;
    navigateToModule(q(moduleTable()[*index].key));
    return true;
}

bool ShellModel::canSee(const QString& key) const
{
    return std::any_of(m_visibleRows.begin(), m_visibleRows.end(),
                       [&key](const RailEntry& entry) { return entry.key == key; });
}

QString ShellModel::propertyName() const
{
    return m_store ? m_store->propertyName() : QString();
}

QString ShellModel::tenantBadgeText() const
{
    return m_store ? QStringLiteral("TENANT ") + m_store->tenantDataId().toUpper() : QString();
}

QString ShellModel::loginChipText() const
{
    if (!m_store)
        return {};
    return QStringLiteral("%1 (%2)").arg(m_store->currentUserName(), m_store->currentUserRoleName());
}

QString ShellModel::switcherSubtitle() const
{
    if (!m_store)
        return {};
    return QStringLiteral("Tenant DataID: ") + m_store->tenantDataId().toUpper() +
           QStringLiteral(" \u2022 Each tenant can have multiple staff logins with role-gated permissions:");
}

// Names the theme a switch leads to, not the one in use; without a store it offers the dark one.
QString ShellModel::themeTooltip() const
{
    return m_store && m_store->isDarkMode() ? QStringLiteral("Switch to Google Blue & White Theme")
                                            : QStringLiteral("Switch to Dark Theme");
}

bool ShellModel::railExtended(qreal windowWidth) const
{
    return theme::railExtended(windowWidth);
}

}  // namespace corvel::ui
