#pragma once

#include "core/pms_state.h"
#include "record_list_model.h"
#include "store_roles.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

class QJSEngine;
class QQmlEngine;
class QTimer;
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

namespace corvel::ui {

// The Qt face of the one application store. It owns the core PmsState, turns each
// core notification into Qt signals and small list-model updates, and offers the
// store's operations to QML. The host creates exactly one and gives it to the QML
// engine, where it is the `Store` singleton.
class Store : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY themeChanged)
    Q_PROPERTY(int currentUserId READ currentUserId NOTIFY currentUserChanged)
    Q_PROPERTY(QString currentUserName READ currentUserName NOTIFY currentUserChanged)
    Q_PROPERTY(QString currentUserRole READ currentUserRole NOTIFY currentUserChanged)
    Q_PROPERTY(QString currentUserRoleName READ currentUserRoleName NOTIFY currentUserChanged)
    Q_PROPERTY(QString tenantDataId READ tenantDataId NOTIFY currentUserChanged)
    Q_PROPERTY(int currentPropertyIndex READ currentPropertyIndex NOTIFY currentPropertyChanged)
    Q_PROPERTY(QString propertyName READ propertyName NOTIFY currentPropertyChanged)
    Q_PROPERTY(QString propertyType READ propertyType NOTIFY currentPropertyChanged)
    Q_PROPERTY(QString apiBaseUrl READ apiBaseUrl CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY changed)

    Q_PROPERTY(corvel::ui::RecordListModel* staffUsers READ staffUsers CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* properties READ properties CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* units READ units CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* reservations READ reservations CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* tasks READ tasks CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* accounts READ accounts CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* leases READ leases CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* folioTransactions READ folioTransactions CONSTANT)

public:
    // The core state of this deployment: settings from the configuration folders or
    // the program's folder, and the environment. `random` makes a key when none is
    // configured; throws RandomSourceFailure when it cannot.
    static std::unique_ptr<PmsState> deploymentState(std::shared_ptr<RandomSource> random = osRandomSource());
    // Not default-constructible on purpose: QML then makes the singleton through
    // `create` below, never by itself.
    explicit Store(std::unique_ptr<PmsState> state, QObject* parent = nullptr);
    ~Store() override;

    // Makes `store` the `Store` singleton of `engine`. Call before the engine first
    // needs it; the caller keeps ownership and must outlive the engine.
    static void provide(QQmlEngine& engine, Store& store);
    // The singleton of an engine: the provided store, or a deployment store owned by
    // the engine when none was provided (tests that load the root on their own).
    static Store* create(QQmlEngine* engine, QJSEngine*);

    // What a property switch leaves behind is freed while the event loop is idle, this
    // many records at a time (a slice takes a fraction of a millisecond).
    static constexpr std::size_t kReleaseSlice = 2000;

    // Read access for the screens; every change goes through an operation below.
    const PmsState& state() const { return *m_state; }
    // Write access to the core, for tests and tools that arrange a state.
    PmsState& mutableState() { return *m_state; }

    bool isDarkMode() const { return m_state->isDarkMode(); }
    int currentUserId() const { return static_cast<int>(m_state->currentUser().id); }
    QString currentUserName() const;
    QString currentUserRole() const;
    QString currentUserRoleName() const;
    QString tenantDataId() const;
    int currentPropertyIndex() const;
    QString propertyName() const;
    QString propertyType() const;
    QString apiBaseUrl() const;
    int revision() const { return m_revision; }

    RecordListModel* staffUsers() const { return m_staffUsers; }
    RecordListModel* properties() const { return m_properties; }
    RecordListModel* units() const { return m_units; }
    RecordListModel* reservations() const { return m_reservations; }
    RecordListModel* tasks() const { return m_tasks; }
    RecordListModel* accounts() const { return m_accounts; }
    RecordListModel* leases() const { return m_leases; }
    RecordListModel* folioTransactions() const { return m_folioTransactions; }

    // The next number of the run's invoices, from 1: every invoice laid out takes its
    // own, so no two invoices of a run share a number (a property switch keeps count).
    int nextInvoiceSequence() { return ++m_invoiceSequence; }

    // Permission test on the login in use.
    bool may(Permission permission) const { return m_state->currentUser().may(permission); }

    Q_INVOKABLE void toggleTheme();
    Q_INVOKABLE void switchPropertyAt(int index);
    // What a switch to `target` would discard, as the sentence that asks first; empty
    // when it discards nothing and may go ahead at once.
    QString switchDiscardNotice(const PropertyModel& target) const;
    // The same for the property at `index` of properties(); empty for any other number.
    QString switchDiscardNoticeAt(int index) const;
    Q_INVOKABLE void setDemoRole(const QString& roleKey);
    Q_INVOKABLE void switchStaffUserById(int userId);
    Q_INVOKABLE void executeNightAudit();

    // Operations of the screens.
    bool checkIn(std::int64_t reservationId, std::int64_t unitId);
    bool checkOut(std::int64_t reservationId);
    void addReservation(const ReservationModel& reservation);
    void markUnitClean(std::int64_t unitId);
    PmsState::TaskStep updateHousekeepingStatus(std::int64_t taskId, const std::string& status);
    billing::PostingRefusal addFolioCharge(const std::string& category, const std::string& description, double amount);
    billing::PostingRefusal addFolioPayment(const std::string& method, double amount);
    void addMallLease(const MallLeaseModel& lease);
    void createStaffCredential(const std::string& email, const std::string& fullName, const std::string& phone,
                               const std::string& roleKey);
    void provisionProperty(const PropertyModel& property);
    // False when no key could be made; `done` runs once the new key is in.
    bool regenerateTenantApiKey(const std::function<void()>& done);

signals:
    // After every store notification, once.
    void changed();
    void themeChanged();
    void currentUserChanged();
    void currentPropertyChanged();
    void staffUsersChanged();
    void unitsChanged();
    void reservationsChanged();
    void tasksChanged();
    void accountsChanged();
    void leasesChanged();
    void folioChanged();
    void metricsChanged();
    void apiKeyChanged();

private:
    void buildModels();
    void onStoreNotified();
    void releaseSlice();

    std::unique_ptr<PmsState> m_state;
    PmsState::ListenerId m_listener = 0;
    int m_revision = 0;
    int m_invoiceSequence = 0;
    QTimer* m_releaseTimer = nullptr;

    RecordListModel* m_staffUsers = nullptr;
    RecordListModel* m_properties = nullptr;
    RecordListModel* m_units = nullptr;
    RecordListModel* m_reservations = nullptr;
    RecordListModel* m_tasks = nullptr;
    RecordListModel* m_accounts = nullptr;
    RecordListModel* m_leases = nullptr;
    RecordListModel* m_folioTransactions = nullptr;
};

}  // namespace corvel::ui
