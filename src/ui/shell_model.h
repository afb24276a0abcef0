#pragma once

#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace corvel::ui {

// The navigation shell's rules: which modules the login may see, which one is
// shown, which screen file shows it, and the texts of the top bar.
class ShellModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString activeModule READ activeModule NOTIFY activeModuleChanged)
    Q_PROPERTY(QString shownModule READ shownModule NOTIFY shownModuleChanged)
    Q_PROPERTY(QVariantList visibleModules READ visibleModules NOTIFY visibleModulesChanged)
    Q_PROPERTY(int railIndex READ railIndex NOTIFY shownModuleChanged)
    Q_PROPERTY(QString viewSource READ viewSource NOTIFY viewSourceChanged)
    Q_PROPERTY(QString propertyName READ propertyName NOTIFY topBarChanged)
    Q_PROPERTY(QString tenantBadgeText READ tenantBadgeText NOTIFY topBarChanged)
    Q_PROPERTY(QString loginChipText READ loginChipText NOTIFY topBarChanged)
    Q_PROPERTY(QString switcherSubtitle READ switcherSubtitle NOTIFY topBarChanged)
    Q_PROPERTY(QString themeTooltip READ themeTooltip NOTIFY topBarChanged)
    // Ctrl+N may open a new reservation: the login sees the reservations and may create one.
    Q_PROPERTY(bool canCreateReservation READ canCreateReservation NOTIFY permissionsChanged)

public:
    explicit ShellModel(QObject* parent = nullptr);

    QString activeModule() const { return m_activeModule; }
    QString shownModule() const { return m_shownModule; }
    QVariantList visibleModules() const { return m_visible; }
    int railIndex() const { return m_railIndex; }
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
    void refresh();

    void storeSet() override;
    QString m_activeModule = QStringLiteral("dashboard");
    QString m_shownModule;
    QVariantList m_visible;
    int m_railIndex = 0;
    QString m_viewSource;
    bool m_canCreateReservation = false;
};

}  // namespace corvel::ui
