#pragma once

#include "core/billing_rules.h"
#include "core/changes_since_load.h"
#include "core/clock.h"
#include "core/dashboard_metrics.h"
#include "core/deployment_settings.h"
#include "core/models.h"
#include "core/random_source.h"
#include "core/role_catalog.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

// What the last operation changed, so a front end can update its views in small
// steps instead of rebuilding everything. Read it from inside a listener.
struct StoreChange {
    enum Area : std::uint32_t {
        None = 0,
        Theme = 1u << 0,
        CurrentUser = 1u << 1,
        StaffUsers = 1u << 2,
        Properties = 1u << 3,
        CurrentProperty = 1u << 4,
        Units = 1u << 5,
        Reservations = 1u << 6,
        Accounts = 1u << 7,
        Tasks = 1u << 8,
        Leases = 1u << 9,
        Folio = 1u << 10,
        Metrics = 1u << 11,
        ApiKey = 1u << 12,
    };
    enum class RowKind { Inserted, Replaced };
    struct Row {
        Area list;
        RowKind kind;
        std::size_t index;
    };

    std::uint32_t areas = None;
    // Lists in `areas` without an entry in `rows` were replaced as a whole.
    std::vector<Row> rows;

    [[nodiscard]] bool touches(Area a) const { return (areas & a) != 0; }
    [[nodiscard]] bool listReloaded(Area a) const;
};

// The one application state store: every record of the selected property, the
// tenant's logins and settings, and every operation that changes them. Each public
// operation notifies the listeners exactly once, after all its changes.
class PmsState {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // A store for a deployment; `clock` and `random` are injectable for tests.
    explicit PmsState(DeploymentSettings settings, std::shared_ptr<const Clock> clock = systemClock(),
                      std::shared_ptr<RandomSource> random = osRandomSource());
    // A store without a deployment: a fresh random key and the default origin.
    PmsState();

    PmsState(const PmsState&) = delete;
    PmsState& operator=(const PmsState&) = delete;

    // --- fields, in the store's order ---
    [[nodiscard]] const UserModel& currentUser() const { return m_currentUser; }
    [[nodiscard]] bool isDarkMode() const { return m_isDarkMode; }
    [[nodiscard]] const std::string& tenantApiKey() const { return m_tenantApiKey; }
    [[nodiscard]] const std::string& apiBaseUrl() const { return m_apiBaseUrl; }
    [[nodiscard]] const std::string& backendOrigin() const { return m_backendOrigin; }
    [[nodiscard]] const std::vector<PropertyModel>& properties() const { return m_properties; }
    [[nodiscard]] const PropertyModel& currentProperty() const { return m_currentProperty; }
    [[nodiscard]] const std::vector<UnitModel>& units() const { return m_units; }
    // Newest first. A double-ended queue: a new record goes in front at the same
    // cost at any size.
    [[nodiscard]] const std::deque<ReservationModel>& reservations() const { return m_reservations; }
    // Where the reservations of one exact status are, as positions counted from the
    // back of reservations() (the oldest is 0), ascending. A position never changes,
    // as new reservations go in front; the operations keep these lists up to date, so
    // a status filter needs no pass over every reservation.
    [[nodiscard]] const std::vector<std::size_t>& reservationPositionsWithStatus(std::string_view status) const;
    [[nodiscard]] const std::vector<AccountModel>& accounts() const { return m_accounts; }
    [[nodiscard]] const std::deque<HousekeepingTaskModel>& housekeepingTasks() const { return m_housekeepingTasks; }
    [[nodiscard]] const std::vector<MallLeaseModel>& mallLeases() const { return m_mallLeases; }
    [[nodiscard]] const std::optional<FolioModel>& activeFolio() const { return m_activeFolio; }
    [[nodiscard]] const DashboardMetrics& dashboardMetrics() const { return m_dashboardMetrics; }
    [[nodiscard]] const std::vector<UserModel>& staffUsers() const { return m_staffUsers; }

    [[nodiscard]] const Clock& clock() const { return *m_clock; }
    // What was changed in the reloadable lists since each was last loaded; a property
    // switch discards it (discardSummary says what a given switch would).
    [[nodiscard]] const ChangesSinceLoad& changesSinceLoad() const { return m_changesSinceLoad; }

    // --- properties and theme ---
    void switchProperty(const PropertyModel& property);
    // Appends a property to the tenant's list and selects it, loading its seed:
    // one operation, one notification.
    void provisionProperty(const PropertyModel& property);
    void toggleTheme();
    // Replaces the current property's units and housekeeping tasks wholesale, as an
    // import of a property's inventory does (tools and benchmarks build large
    // properties with it). The lists replaced are handed over like a switch's; one
    // notification.
    void loadInventory(std::vector<UnitModel> units, std::deque<HousekeepingTaskModel> tasks);

    // --- logins ---
    void setDemoRole(const std::string& roleKey);
    void switchStaffUser(const UserModel& user);
    void createStaffCredential(const std::string& email, const std::string& fullName, const std::string& phone,
                               const std::string& roleKey);

    // --- front office ---
    // The rules hold whoever calls: a check-in needs a confirmed reservation and a unit
    // it may take (canCheckIn), a check-out a reservation in house. A refused or
    // unknown record changes nothing, returns false and still notifies once.
    bool checkIn(std::int64_t reservationId, std::int64_t unitId);
    bool checkOut(std::int64_t reservationId);
    void addReservation(const ReservationModel& reservation);
    void updateUnit(const UnitModel& unit);
    // The unit as it is now, made available: its occupant and booking link are cleared.
    // Nothing happens for an unknown id.
    void markUnitClean(std::int64_t unitId);
    // The task takes the status; its unit follows unless a guest is in it or a newer
    // task of the unit is still open (that task decides when the room is ready).
    enum class TaskStep { UnknownTask, TaskOnly, TaskAndUnit };
    TaskStep updateHousekeepingStatus(std::int64_t taskId, const std::string& status);

    // --- billing, audit, leasing, keys ---
    // Post in whole cents with billing::chargePosting / paymentPosting; the balance is
    // always charges minus payments, floored at 0. A refused posting changes nothing
    // and notifies nobody; the result says why (PostingRefusal::None when posted).
    billing::PostingRefusal addFolioCharge(const std::string& category, const std::string& description, double amount);
    billing::PostingRefusal addFolioPayment(const std::string& method, double amount);
    void executeNightAudit();
    void addMallLease(const MallLeaseModel& lease);
    // Completes at once; `done` (if given) runs after the listeners have been told.
    // False when the system's random source failed: the key is unchanged, nobody is
    // notified and `done` does not run.
    bool regenerateTenantApiKey(const std::function<void()>& done = {});

    // --- memory ---
    // A property switch does not free the old property's records (reservations,
    // tasks, units, leases) while it runs: that took longer than the rest of the
    // switch at 100 000 reservations. It hands them over here, and the owner frees them
    // in slices while the program is idle. Frees up to `records` of them, newest
    // hand-over first; true while some are left.
    bool releaseRetired(std::size_t records);
    [[nodiscard]] bool hasRetired() const;

    // --- listeners ---
    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    [[nodiscard]] const StoreChange& lastChange() const { return m_lastChange; }

private:
    void initTenantStaffUsers();
    void loadInitialMockData();
    // Every change of m_reservations goes through these three, which keep the
    // positions by status.
    void indexReservations();
    void replaceReservation(std::size_t row, const ReservationModel& next);
    void addReservationInFront(const ReservationModel& reservation);
    void notify(StoreChange change);
    [[nodiscard]] std::string postingDigits() const;

    UserModel m_currentUser;
    bool m_isDarkMode = false;
    std::string m_tenantApiKey;
    std::string m_apiBaseUrl;
    std::vector<PropertyModel> m_properties;
    PropertyModel m_currentProperty;
    std::vector<UnitModel> m_units;
    std::deque<ReservationModel> m_reservations;
    std::map<std::string, std::vector<std::size_t>, std::less<>> m_positionsByStatus;
    std::vector<AccountModel> m_accounts;
    std::deque<HousekeepingTaskModel> m_housekeepingTasks;
    std::vector<MallLeaseModel> m_mallLeases;
    std::optional<FolioModel> m_activeFolio;
    DashboardMetrics m_dashboardMetrics;
    std::vector<UserModel> m_staffUsers;

    // Records of properties left, waiting for releaseRetired().
    std::deque<std::deque<ReservationModel>> m_retiredReservations;
    std::deque<std::deque<HousekeepingTaskModel>> m_retiredTasks;
    std::deque<std::vector<UnitModel>> m_retiredUnits;
    std::deque<std::vector<MallLeaseModel>> m_retiredLeases;

    std::string m_backendOrigin;
    std::shared_ptr<const Clock> m_clock;
    std::shared_ptr<RandomSource> m_random;
    std::vector<std::pair<ListenerId, Listener>> m_listeners;
    ListenerId m_nextListenerId = 1;
    StoreChange m_lastChange;
    ChangesSinceLoad m_changesSinceLoad;
};

}  // namespace corvel
