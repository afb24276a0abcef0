#pragma once

#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace corvel::ui {

// The navigation shell's rules: which modules the login may see, which one is
// shown, which screen file shows it, and the texts of the top bar.
class ShellModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString activeModule READ activeModule NOTIFY activeModuleChanged)
    Q_PROPERTY(QString shownModule READ shownModule NOTIFY shownModuleChanged)
    // The modules the login may see, in rail order (roles of ModuleRole); the shown one
    // is at `railIndex`.
    Q_PROPERTY(corvel::ui::RecordListModel* visibleModules READ visibleModules CONSTANT)
    Q_PROPERTY(int railIndex READ railIndex NOTIFY shownModuleChanged)
    // The shortcuts of the top bar's and the rail's buttons, as shortcutOf gives them.
    Q_PROPERTY(QString bookingSiteShortcut READ bookingSiteShortcut NOTIFY visibleModulesChanged)
    Q_PROPERTY(QString settingsShortcut READ settingsShortcut NOTIFY visibleModulesChanged)
    Q_PROPERTY(QString viewSource READ viewSource NOTIFY viewSourceChanged)
    Q_PROPERTY(QString propertyName READ propertyName NOTIFY topBarChanged)
    Q_PROPERTY(QString tenantBadgeText READ tenantBadgeText NOTIFY topBarChanged)
    Q_PROPERTY(QString loginChipText READ loginChipText NOTIFY topBarChanged)
    Q_PROPERTY(QString switcherSubtitle READ switcherSubtitle NOTIFY topBarChanged)
    Q_PROPERTY(QString themeTooltip READ themeTooltip NOTIFY topBarChanged)
    // Ctrl+N may open a new reservation: the login sees the reservations and may create one.
    Q_PROPERTY(bool canCreateReservation READ canCreateReservation NOTIFY permissionsChanged)

public:
    // A rail entry: "moduleKey", "text" (the label), "iconName", "selectedIconName" and
    // "shortcut" ("Ctrl+1").
    enum class ModuleRole { Key = Qt::UserRole, Text, IconName, SelectedIconName, Shortcut };

    explicit ShellModel(QObject* parent = nullptr);

    QString activeModule() const { return m_activeModule; }
    QString shownModule() const { return m_shownModule; }
    RecordListModel* visibleModules() const { return m_visibleModules; }
    int railIndex() const { return m_railIndex; }
    QString bookingSiteShortcut() const { return shortcutOf(QStringLiteral("booking_site")); }
    QString settingsShortcut() const { return shortcutOf(QStringLiteral("settings")); }
    QString viewSource() const { return m_viewSource; }
    QString propertyName() const;
    QString tenantBadgeText() const;
    QString loginChipText() const;
    QString switcherSubtitle() const;
    QString themeTooltip() const;
    bool canCreateReservation() const { return m_canCreateReservation; }

    // Any text is accepted; a module the login cannot see leaves the first visible one shown.
    Q_INVOKABLE void navigateToModule(const QString& key);
    // Indexes 0..9 of the module table; anything else is ignored.
    Q_INVOKABLE void navigateByIndex(int index);
    // Ctrl+1 ... Ctrl+9, Ctrl+0: opens that module only when the login may see it;
    // false (and nothing changes) otherwise.
    Q_INVOKABLE bool openByShortcutDigit(int digit);
    Q_INVOKABLE bool canSee(const QString& key) const;
    // Whether the rail shows its labels in a window this wide.
    Q_INVOKABLE bool railExtended(qreal windowWidth) const;
    // "Ctrl+9" for the booking website...; empty for an unknown key or a module the
    // login may not open.
    Q_INVOKABLE QString shortcutOf(const QString& key) const;

    // The screen file (qrc URL) for a module key; unknown keys build the dashboard.
    static QString viewSourceFor(const QString& key);

signals:
    void activeModuleChanged();
    void shownModuleChanged();
    void visibleModulesChanged();
    void viewSourceChanged();
    void topBarChanged();
    void permissionsChanged();

private:
    struct RailEntry {
        QString key;
        QString text;
        QString iconName;
        QString selectedIconName;
        QString shortcut;
        bool operator==(const RailEntry&) const = default;
    };
    void refresh();

    void storeSet() override;
    QString m_activeModule = QStringLiteral("dashboard");
    QString m_shownModule;
    std::vector<RailEntry> m_visibleRows;
    RecordListModel* m_visibleModules;
    int m_railIndex = 0;
    QString m_viewSource;
    bool m_canCreateReservation = false;
};

}  // namespace corvel::ui
