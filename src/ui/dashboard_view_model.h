#pragma once

#include "choice_list.h"
#include "front_office_models.h"
#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace corvel::ui {

// The dashboard: banner texts, key figures, gated quick actions, the role selector,
// every booking and the unit status breakdown.
class DashboardViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString rolePill READ rolePill NOTIFY bannerChanged)
    Q_PROPERTY(QString propertyLine READ propertyLine NOTIFY bannerChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY bannerChanged)
    // The property drop-down's entries (ChoiceRole), one per property in list order,
    // and the entry of the current property.
    Q_PROPERTY(corvel::ui::RecordListModel* propertyOptions READ propertyOptions CONSTANT)
    Q_PROPERTY(int propertyIndex READ propertyIndex NOTIFY propertiesChanged)
    // The four key-figure cards (roles of KpiRole).
    Q_PROPERTY(corvel::ui::RecordListModel* kpis READ kpis CONSTANT)
    Q_PROPERTY(bool canCreateReservation READ canCreateReservation NOTIFY bannerChanged)
    Q_PROPERTY(bool canRunNightAudit READ canRunNightAudit NOTIFY bannerChanged)
    // The five demo roles (ChoiceRole).
    Q_PROPERTY(corvel::ui::RecordListModel* roleOptions READ roleOptions CONSTANT)
    // -1 when the login's role is none of the five.
    Q_PROPERTY(int roleIndex READ roleIndex NOTIFY bannerChanged)
    // The four rows of the unit status breakdown (roles of BreakdownRole).
    Q_PROPERTY(corvel::ui::RecordListModel* breakdown READ breakdown CONSTANT)
    Q_PROPERTY(corvel::ui::ReservationRowsModel* bookings READ bookings NOTIFY storeChanged)

public:
    // A key-figure card: "cardTitle", "cardValue", the line under the figure "cardSub",
    // "cardIcon", "cardTone" (a Theme.Tone) and "rising" (the line reads as good news).
    enum class KpiRole { Title = Qt::UserRole, Value, Sub, Icon, Tone, Rising };
    // A breakdown row: "label", "countText", "tone" (a Theme.Tone), "fraction" of all units.
    enum class BreakdownRole { Label = Qt::UserRole, CountText, Tone, Fraction };

    explicit DashboardViewModel(QObject* parent = nullptr);

    QString rolePill() const;
    QString propertyLine() const;
    QString greeting() const;
    RecordListModel* propertyOptions() const { return m_propertyOptions; }
    int propertyIndex() const;
    RecordListModel* kpis() const { return m_kpis; }
    bool canCreateReservation() const;
    bool canRunNightAudit() const;
    RecordListModel* roleOptions() const { return m_roleOptions; }
    int roleIndex() const;
    RecordListModel* breakdown() const { return m_breakdown; }
    ReservationRowsModel* bookings() const { return m_bookings; }

    // Width breakpoints of the page (width available to the content).
    Q_INVOKABLE int kpiColumns(qreal width) const;
    // Columns of the banner (greeting and audit figures) at this width.
    Q_INVOKABLE int bannerColumns(qreal width) const;
    Q_INVOKABLE bool sideBySide(qreal width) const;

    // Empty when choosing the property at `index` discards nothing; otherwise the
    // sentence that asks first, and the selector switches only once it is answered.
    Q_INVOKABLE QString switchNotice(int index) const;
    Q_INVOKABLE void switchProperty(int index);
    Q_INVOKABLE void runNightAudit();
    Q_INVOKABLE void chooseRole(int index);

signals:
    void bannerChanged();
    void propertiesChanged();

private:
    struct KpiCard {
        QString title;
        QString value;
        QString sub;
        QString icon;
        int tone = 0;
        bool rising = false;
        bool operator==(const KpiCard&) const = default;
    };
    struct BreakdownRow {
        QString label;
        QString countText;
        int tone = 0;
        double fraction = 0.0;
        bool operator==(const BreakdownRow&) const = default;
    };
    void refreshKpis();
    void refreshBreakdown();
    void refreshPropertyOptions();

    std::vector<KpiCard> m_kpiRows;
    std::vector<BreakdownRow> m_breakdownRows;
    std::vector<QString> m_propertyOptionRows;
    RecordListModel* m_kpis;
    RecordListModel* m_breakdown;
    RecordListModel* m_propertyOptions;
    RecordListModel* m_roleOptions;
    bool hasLogin() const;
    bool permits(Permission permission) const;

    void storeSet() override;
    ReservationRowsModel* m_bookings = nullptr;
};

}  // namespace corvel::ui
