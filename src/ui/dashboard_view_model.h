#pragma once

#include "front_office_models.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace corvel::ui {

// The dashboard: banner texts, key figures, gated quick actions, the role selector,
// every booking and the unit status breakdown.
class DashboardViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString rolePill READ rolePill NOTIFY bannerChanged)
    Q_PROPERTY(QString propertyLine READ propertyLine NOTIFY bannerChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY bannerChanged)
    // {text} for each property, in list order.
    Q_PROPERTY(QVariantList propertyOptions READ propertyOptions NOTIFY propertiesChanged)
    Q_PROPERTY(int propertyIndex READ propertyIndex NOTIFY propertiesChanged)
    // {title, value, sub, icon, tone, rising} for the four key-figure cards; tone is a Theme.Tone.
    Q_PROPERTY(QVariantList kpis READ kpis NOTIFY kpisChanged)
    Q_PROPERTY(bool canCreateReservation READ canCreateReservation NOTIFY bannerChanged)
    Q_PROPERTY(bool canRunNightAudit READ canRunNightAudit NOTIFY bannerChanged)
    // {text, roleKey} of the five demo roles.
    Q_PROPERTY(QVariantList roleOptions READ roleOptions CONSTANT)
    // -1 when the login's role is none of the five.
    Q_PROPERTY(int roleIndex READ roleIndex NOTIFY bannerChanged)
    // {label, countText, tone, fraction} for the four breakdown rows.
    Q_PROPERTY(QVariantList breakdown READ breakdown NOTIFY breakdownChanged)
    Q_PROPERTY(corvel::ui::ReservationRowsModel* bookings READ bookings NOTIFY storeChanged)

public:
    explicit DashboardViewModel(QObject* parent = nullptr) : ScreenViewModel(parent) {}

    QString rolePill() const;
    QString propertyLine() const;
    QString greeting() const;
    QVariantList propertyOptions() const;
    int propertyIndex() const;
    QVariantList kpis() const;
    bool canCreateReservation() const;
    bool canRunNightAudit() const;
    QVariantList roleOptions() const;
    int roleIndex() const;
    QVariantList breakdown() const;
    ReservationRowsModel* bookings() const { return m_bookings; }

    // Width breakpoints of the page (width available to the content).
    Q_INVOKABLE int kpiColumns(qreal width) const;
    Q_INVOKABLE bool sideBySide(qreal width) const;

    Q_INVOKABLE void switchProperty(int index);
    Q_INVOKABLE void runNightAudit();
    Q_INVOKABLE void chooseRole(int index);

signals:
    void bannerChanged();
    void propertiesChanged();
    void kpisChanged();
    void breakdownChanged();

private:
    bool hasLogin() const;
    bool permits(Permission permission) const;

    void storeSet() override;
    ReservationRowsModel* m_bookings = nullptr;
};

}  // namespace corvel::ui
