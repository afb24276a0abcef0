/*
 * Keeps the application's records in memory, fills them from the seed functions and carries out
 * the operations that change them. An operation typically finds its row by id, edits a copy,
 * writes it back, records the change for the since-load summary and ends in notify, which stores
 * the StoreChange before any listener runs. Reservations also have an index by status, so a
 * reservation's status has to change through replaceReservation. Lists left behind by a property
 * switch wait in retired batches until releaseRetired destroys them. Nothing here takes a lock, so
 * calls must not overlap between threads.
 */
#include "core/pms_state.h"

#include "core/api_key.h"
#include "core/front_office_rules.h"
#include "core/seed_data.h"
#include "core/status_words.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace corvel {
namespace {

// Linear search for the first match, as a position rather than an iterator, because StoreChange
// rows carry positions. The result holds only until a record is inserted in front of it or the
// list is replaced.
template <typename List, typename Pred>
std::optional<std::size_t> indexOf(const List& list, Pred pred)
{
    const auto it = std::find_if(list.begin(), list.end(), pred);
    if (it == list.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - list.begin());
}

// The generic lambda fits units, reservations and tasks alike, and holds the id by value, so it
// does not depend on the caller's variable.
auto byId(std::int64_t id)
{
    return [id](const auto& record) { return record.id == id; };
}

}  // namespace

// Tells a wholesale replacement from row edits. After provisionProperty, Properties has an
// Inserted row and gives false, while Units is in `areas` without a row and gives true. An area
// that was not touched gives false.
bool StoreChange::listReloaded(Area a) const
{
    if (!touches(a))
        return false;
    return std::none_of(rows.begin(), rows.end(), [a](const Row& r) { return r.list == a; });
}

// The order matters: the properties and staff lists must be filled before their first entries are
// copied as the current ones, and loadInitialMockData reads m_currentProperty to choose its
// branch. Both seed lists need at least one entry, as front() on an empty vector is undefined. No
// listener can exist yet, so nothing is notified.
PmsState::PmsState(DeploymentSettings settings, std::shared_ptr<const Clock> clock,
                   std::shared_ptr<RandomSource> random)
    : m_clock(std::move(clock)), m_random(std::move(random))
{
    m_isDarkMode = false;
    m_tenantApiKey = std::move(settings.tenantApiKey);
    m_backendOrigin = std::move(settings.backendOrigin);
    // Derived from the member, not from `settings`, whose string has just been moved out.
    m_apiBaseUrl = apiBaseUrlFor(m_backendOrigin);
    m_properties = seed::properties();
    m_dashboardMetrics = seed::dashboardMetrics();
    m_currentProperty = m_properties.front();
    initTenantStaffUsers();
    m_currentUser = m_staffUsers.front();
    loadInitialMockData();
}

// The temporary pointer from osRandomSource() lives until the delegated constructor returns, so
// the reference passed on stays valid while the settings are made.
PmsState::PmsState() : PmsState(ephemeralDeploymentSettings(*osRandomSource())) {}

namespace {

// Moves `records` to the back of `batches` unless it is empty, leaving it empty.
// `batches` is a double-ended queue: adding to it never moves (or, for a deque of
// records, copies) the batches already in it.
template <typename Container>
void handOver(std::deque<Container>& batches, Container& records)
{
    // Skipping empty lists keeps each batch non-empty, which lets hasRetired look at the outer
    // queues alone.
    if (records.empty())
        return;
    batches.push_back(std::move(records));
    records.clear();  // a moved-from container is valid but not necessarily empty
}

// Destroys the newest record of a list: a deque of records holds its newest in front,
// a vector at its back.
template <typename Record>
void dropNewest(std::deque<Record>& records)
{
    records.pop_front();
}
template <typename Record>
void dropNewest(std::vector<Record>& records)
{
    records.pop_back();
}

// Destroys up to `budget` records of `batches`, newest batch first and, in a batch,
// the newest records first: memory is then given back from the top of the heap a
// little at a time, not all at once when the last record of a batch goes. A batch
// emptied goes with its own storage. Returns how many were destroyed.
template <typename Container>
std::size_t releaseSome(std::deque<Container>& batches, std::size_t budget)
{
    // With batches of 3 and 4 records and a budget of 5, the batch of 4 goes first and is popped,
    // then one record of the other, leaving 2 and returning 5. The result never exceeds the
    // budget.
    std::size_t freed = 0;
    while (!batches.empty() && freed < budget) {
        Container& batch = batches.back();
        while (!batch.empty() && freed < budget) {
            dropNewest(batch);
            ++freed;
        }
        // False only when the budget ran out inside the batch; the rest then waits for the next
        // call.
        if (batch.empty())
            batches.pop_back();
    }
    return freed;
}

}  // namespace

void PmsState::initTenantStaffUsers()
{
    m_staffUsers = seed::staffUsers();
}

// One budget is shared by the four kinds in a fixed order. With 5 retired reservations, 10 tasks
// and a budget of 8, all 5 reservations and 3 tasks go, and units and leases wait. `left` cannot
// wrap below zero, since releaseSome returns at most what it was given.
bool PmsState::releaseRetired(std::size_t records)
{
    std::size_t left = records;
    left -= releaseSome(m_retiredReservations, left);
    left -= releaseSome(m_retiredTasks, left);
    left -= releaseSome(m_retiredUnits, left);
    releaseSome(m_retiredLeases, left);
    return hasRetired();
}

bool PmsState::hasRetired() const
{
    return !m_retiredReservations.empty() || !m_retiredTasks.empty() || !m_retiredUnits.empty() ||
           !m_retiredLeases.empty();
}

// Reloads the lists that belong to the type of m_currentProperty, which the caller must have set
// before. It does not notify: the caller does so once, naming the same lists.
void PmsState::loadInitialMockData()
{
    // The lists replaced go to the retired records, freed later in slices.
    handOver(m_retiredUnits, m_units);
    if (m_currentProperty.type == "mall_commercial") {
        // In this branch reservations, tasks and the status index stay as they were; the other
        // branch leaves the leases alone in the same way.
        handOver(m_retiredLeases, m_mallLeases);
        m_units = seed::mallUnits();
        m_mallLeases = seed::mallLeases();
    } else {
        handOver(m_retiredReservations, m_reservations);
        handOver(m_retiredTasks, m_housekeepingTasks);
        m_units = seed::hotelUnits(m_currentProperty.id);
        const auto reservations = seed::reservations(m_currentProperty.id);
        m_reservations.assign(reservations.begin(), reservations.end());
        // Has to follow the assignment: until then the index still describes the reservations just
        // handed over.
        indexReservations();
        const auto tasks = seed::housekeepingTasks();
        m_housekeepingTasks.assign(tasks.begin(), tasks.end());
    }
    m_accounts = seed::accounts();
    m_activeFolio = seed::folio();
    // Starts the record of changes afresh for the lists loaded here, so edits to the previous
    // property's records no longer count for them.
    m_changesSinceLoad.loaded(listsLoadedFor(m_currentProperty));
}

// Rebuilds the index from nothing. Positions count from the back: of three reservations, row 2
// (the oldest) is 0 and row 0 is 2. Walking from the oldest makes each push_back append a larger
// number, so the lists come out ascending, as the binary searches in replaceReservation need.
void PmsState::indexReservations()
{
    m_positionsByStatus.clear();
    const std::size_t count = m_reservations.size();
    for (std::size_t fromBack = 0; fromBack < count; ++fromBack)
        m_positionsByStatus[m_reservations[count - 1 - fromBack].status].push_back(fromBack);
}

// Writes `next` over a row and, if the status differs, moves its position from one status list to
// the other. `next` must be a separate copy: were the row edited in place first, both statuses
// would be equal and the index would miss the change.
void PmsState::replaceReservation(std::size_t row, const ReservationModel& next)
{
    ReservationModel& slot = m_reservations[row];
    if (slot.status != next.status) {
        // Row 1 of five reservations has position 5 - 1 - 1 = 3.
        const std::size_t fromBack = m_reservations.size() - 1 - row;
        auto& was = m_positionsByStatus[slot.status];
        const auto at = std::lower_bound(was.begin(), was.end(), fromBack);
        if (at != was.end() && *at == fromBack)
            was.erase(at);
        // This may add a map entry for a status not seen before; std::map keeps references to its
        // other entries valid when it does.
        auto& now = m_positionsByStatus[next.status];
        // Inserting at the lower bound keeps the list ascending: 3 put into {1, 4} gives {1, 3,
        // 4}.
        now.insert(std::lower_bound(now.begin(), now.end(), fromBack), fromBack);
    }
    // Comes last because the steps above still need the old status in the slot.
    slot = next;
}

// The new record takes the highest position, so appending it keeps its status list sorted and no
// other entry changes. With three reservations present the fourth gets position 3. The size is
// read after push_front for that reason.
void PmsState::addReservationInFront(const ReservationModel& reservation)
{
    m_reservations.push_front(reservation);
    m_positionsByStatus[reservation.status].push_back(m_reservations.size() - 1);
}

// Looks up without inserting, unlike operator[], so asking for an unknown status leaves the map as
// it is. The shared static vector gives that case something valid to refer to.
const std::vector<std::size_t>& PmsState::reservationPositionsWithStatus(std::string_view status) const
{
    static const std::vector<std::size_t> none;
    const auto it = m_positionsByStatus.find(status);
    return it == m_positionsByStatus.end() ? none : it->second;
}

void PmsState::notify(StoreChange change)
{
    // Stored before the first call, because listeners take no argument and read the change through
    // lastChange().
    m_lastChange = std::move(change);
    // A listener may add or remove listeners. Call the ones present at the start,
    // skipping any that an earlier listener removed (its owner may be gone), and
    // call a copy so a listener can remove itself while it runs.
    std::vector<ListenerId> ids;
    ids.reserve(m_listeners.size());
    for (const auto& entry : m_listeners)
        ids.push_back(entry.first);
    for (const ListenerId id : ids) {
        // Looked up afresh by id for each call, since an earlier listener may have changed the
        // vector and made positions or iterators stale.
        const auto it =
            std::find_if(m_listeners.begin(), m_listeners.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == m_listeners.end())
            continue;
        const Listener listener = it->second;
        listener();
    }
}

PmsState::ListenerId PmsState::addListener(Listener listener)
{
    // Ids count up and are not handed out again, so removing one that is already gone cannot hit a
    // later listener.
    const ListenerId id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void PmsState::removeListener(ListenerId id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

// --- properties and theme ---

void PmsState::switchProperty(const PropertyModel& property)
{
    m_currentProperty = property;
    loadInitialMockData();
    // These areas must match what loadInitialMockData replaced for the property type. The rows
    // stay empty, so listReloaded is true for each list named. If one branch changes, the other
    // place has to follow, here and in provisionProperty.
    std::uint32_t areas =
        StoreChange::CurrentProperty | StoreChange::Units | StoreChange::Accounts | StoreChange::Folio;
    areas |=
        property.type == "mall_commercial" ? StoreChange::Leases : (StoreChange::Reservations | StoreChange::Tasks);
    notify({areas, {}});
}

void PmsState::loadInventory(std::vector<UnitModel> units, std::deque<HousekeepingTaskModel> tasks)
{
    // The old lists are handed over before the assignments, which would otherwise destroy their
    // records at once.
    handOver(m_retiredUnits, m_units);
    handOver(m_retiredTasks, m_housekeepingTasks);
    m_units = std::move(units);
    m_housekeepingTasks = std::move(tasks);
    // Resets the change record for these two lists only; what was recorded for the other lists
    // still stands.
    m_changesSinceLoad.loaded(LoadedList::Units | LoadedList::Tasks);
    notify({StoreChange::Units | StoreChange::Tasks, {}});
}

void PmsState::provisionProperty(const PropertyModel& property)
{
    m_properties.push_back(property);
    m_currentProperty = property;
    loadInitialMockData();
    std::uint32_t areas = StoreChange::Properties | StoreChange::CurrentProperty | StoreChange::Units |
                          StoreChange::Accounts | StoreChange::Folio;
    areas |=
        property.type == "mall_commercial" ? StoreChange::Leases : (StoreChange::Reservations | StoreChange::Tasks);
    // Only the properties list gets a row, as it grew by one at its end; the lists without a row
    // were replaced whole.
    notify({areas, {{StoreChange::Properties, StoreChange::RowKind::Inserted, m_properties.size() - 1}}});
}

void PmsState::toggleTheme()
{
    m_isDarkMode = !m_isDarkMode;
    notify({StoreChange::Theme, {}});
}

// --- logins ---

void PmsState::setDemoRole(const std::string& roleKey)
{
    const auto it =
        std::find_if(m_staffUsers.begin(), m_staffUsers.end(), [&](const UserModel& u) { return u.role == roleKey; });
    // Takes the first login with the role, or the first of the staff when none has it.
    // m_currentUser is a copy, so later changes to the staff list do not reach it.
    m_currentUser = it != m_staffUsers.end() ? *it : m_staffUsers.front();
    notify({StoreChange::CurrentUser, {}});
}

void PmsState::switchStaffUser(const UserModel& user)
{
    m_currentUser = user;
    notify({StoreChange::CurrentUser, {}});
}

void PmsState::createStaffCredential(const std::string& email, const std::string& fullName, const std::string& phone,
                                     const std::string& roleKey)
{
    const RoleEntry* role = findRole(roleKey);
    if (!role)
        role = findRole("front_desk");
    UserModel user;
    user.id = static_cast<std::int64_t>(m_staffUsers.size()) + 1;
    user.fullName = fullName;
    user.email = email;
    user.role = roleKey;
    user.roleName = role->displayName;
    user.permissions = role->permissions;
    user.phone = phone;
    user.isActive = true;
    user.tenantDataId = std::string(kTenantDataId);
    // Adds the login without selecting it: m_currentUser stays the same. `user` is moved from
    // here, so nothing below may read it; the row index comes from the list's new size.
    m_staffUsers.push_back(std::move(user));
    notify({StoreChange::StaffUsers,
            {{StoreChange::StaffUsers, StoreChange::RowKind::Inserted, m_staffUsers.size() - 1}}});
}

// --- front office ---

bool PmsState::checkIn(std::int64_t reservationId, std::int64_t unitId)
{
    StoreChange change;
    // The rule is asked before anything changes, as it reads this same store. A refusal leaves `r`
    // empty, and the call ends with a notification that names no area.
    const bool allowed = canCheckIn(*this, reservationId, unitId);
    const auto r = allowed ? indexOf(m_reservations, byId(reservationId)) : std::nullopt;
    if (r) {
        const auto u = indexOf(m_units, byId(unitId));
        // Edited as a copy so that replaceReservation still finds the old status in the list and
        // can move the index entry.
        ReservationModel reservation = m_reservations[*r];
        reservation.unitId = unitId;
        // Without a matching unit, the reservation keeps the unit number and category it already
        // had.
        if (u) {
            reservation.unitNumber = m_units[*u].unitNumber;
            reservation.unitCategory = m_units[*u].categoryName;
        }
        reservation.status = words::kCheckedIn;
        replaceReservation(*r, reservation);
        change.areas |= StoreChange::Reservations;
        change.rows.push_back({StoreChange::Reservations, StoreChange::RowKind::Replaced, *r});

        // Goes through all units because two kinds of row can change: the one moved into and those
        // held for the booking. If the guest was booked into a reserved unit A and takes unit B, B
        // becomes occupied, A becomes available, and each gets its own Units row.
        for (std::size_t i = 0; i < m_units.size(); ++i) {
            UnitModel& unit = m_units[i];
            if (u && i == *u) {
                UnitModel occupied = unit;
                occupied.status = words::kOccupied;
                occupied.occupantName = reservation.guestName;
                occupied.reservationId = reservationId;
                unit = occupied;
            } else if (u && unit.id != unitId && unit.status == words::kReserved &&
                       unit.reservationId == reservationId) {
                // The room held for this booking is free again once the guest is in
                // another one; otherwise it stays blocked for nobody. Without a unit
                // to move into, the hold stays: the guest still needs that room.
                UnitModel released = unit;
                released.status = words::kAvailable;
                released.occupantName.reset();
                released.reservationId.reset();
                unit = released;
            } else {
                // Skips the bookkeeping below, so unchanged units do not appear in the change.
                continue;
            }
            change.areas |= StoreChange::Units;
            change.rows.push_back({StoreChange::Units, StoreChange::RowKind::Replaced, i});
        }
        // Without a unit to move into, the check-in changed the reservation only.
        const LoadedLists lists = change.touches(StoreChange::Units) ? LoadedList::Reservations | LoadedList::Units
                                                                     : LoadedLists{LoadedList::Reservations};
        m_changesSinceLoad.record(ChangeKind::CheckIn, lists);
    }
    notify(std::move(change));
    return r.has_value();
}

bool PmsState::checkOut(std::int64_t reservationId)
{
    StoreChange change;
    // A refusal by the rule and an unknown id both end as an empty `r`: the result is false and
    // the notification is empty.
    const auto r = canCheckOut(*this, reservationId) ? indexOf(m_reservations, byId(reservationId)) : std::nullopt;
    if (r) {
        ReservationModel reservation = m_reservations[*r];
        reservation.status = words::kCheckedOut;
        reservation.balanceDue = 0.0;
        replaceReservation(*r, reservation);
        change.areas |= StoreChange::Reservations;
        change.rows.push_back({StoreChange::Reservations, StoreChange::RowKind::Replaced, *r});

        // Without a linked unit, or with one that is not in the list, the check-out changes the
        // reservation only and no cleaning task is made.
        if (reservation.unitId) {
            if (const auto u = indexOf(m_units, byId(*reservation.unitId))) {
                UnitModel unit = m_units[*u];
                unit.status = words::kDirty;
                unit.occupantName.reset();
                unit.reservationId.reset();
                m_units[*u] = unit;
                change.areas |= StoreChange::Units | StoreChange::Tasks;
                change.rows.push_back({StoreChange::Units, StoreChange::RowKind::Replaced, *u});

                HousekeepingTaskModel task{static_cast<std::int64_t>(m_housekeepingTasks.size()) + 1,
                                           unit.id,
                                           unit.unitNumber,
                                           "departure_clean",
                                           words::kPending,
                                           words::kRush,
                                           "Checkout completed. Clean for incoming guest."};
                // Put in front because updateHousekeepingStatus takes the tasks ahead of a row as
                // the newer ones. Existing tasks move back by one row, so a listener has to apply
                // the insertion at 0 before it uses older row numbers.
                m_housekeepingTasks.push_front(std::move(task));
                change.rows.push_back({StoreChange::Tasks, StoreChange::RowKind::Inserted, 0});
            }
        }
        const LoadedLists lists = change.touches(StoreChange::Units)
                                      ? LoadedList::Reservations | LoadedList::Units | LoadedList::Tasks
                                      : LoadedLists{LoadedList::Reservations};
        m_changesSinceLoad.record(ChangeKind::CheckOut, lists);
    }
    notify(std::move(change));
    return r.has_value();
}

void PmsState::addReservation(const ReservationModel& reservation)
{
    addReservationInFront(reservation);
    m_changesSinceLoad.record(ChangeKind::NewReservation, LoadedList::Reservations);
    notify({StoreChange::Reservations, {{StoreChange::Reservations, StoreChange::RowKind::Inserted, 0}}});
}

void PmsState::updateUnit(const UnitModel& unit)
{
    // An unknown id returns before anything is recorded or notified, unlike a refused check-in or
    // check-out.
    const auto u = indexOf(m_units, byId(unit.id));
    if (!u)
        return;
    // Replaces the whole record, so the caller must pass every field as it should be, not just the
    // changed ones. The change is recorded even when the record is equal to the old one.
    m_units[*u] = unit;
    m_changesSinceLoad.record(ChangeKind::UnitChange, LoadedList::Units);
    notify({StoreChange::Units, {{StoreChange::Units, StoreChange::RowKind::Replaced, *u}}});
}

void PmsState::markUnitClean(std::int64_t unitId)
{
    const auto u = indexOf(m_units, byId(unitId));
    if (!u)
        return;
    // A reference, so the assignments below edit the row itself. The test that decides about
    // recording reads the old values and must stay ahead of them. Listeners are told even when the
    // unit was already free.
    UnitModel& unit = m_units[*u];
    // Cleaning a room that is already free and clean changes nothing to discard.
    if (unit.status != words::kAvailable || unit.occupantName || unit.reservationId)
        m_changesSinceLoad.record(ChangeKind::UnitChange, LoadedList::Units);
    unit.status = words::kAvailable;
    unit.occupantName.reset();
    unit.reservationId.reset();
    notify({StoreChange::Units, {{StoreChange::Units, StoreChange::RowKind::Replaced, *u}}});
}

PmsState::TaskStep PmsState::updateHousekeepingStatus(std::int64_t taskId, const std::string& status)
{
    StoreChange change;
    // Moves up as the work succeeds: TaskOnly once the task is written, TaskAndUnit once its unit
    // has followed. An unknown id leaves it here and still sends a notification without areas.
    TaskStep step = TaskStep::UnknownTask;
    if (const auto t = indexOf(m_housekeepingTasks, byId(taskId))) {
        HousekeepingTaskModel task = m_housekeepingTasks[*t];
        task.status = status;
        m_housekeepingTasks[*t] = task;
        change.areas |= StoreChange::Tasks;
        change.rows.push_back({StoreChange::Tasks, StoreChange::RowKind::Replaced, *t});
        step = TaskStep::TaskOnly;

        // Newer tasks sit in front. While one of the unit's is open (a departure clean
        // after a check-out), an older one must not make the room ready.
        const bool newerOpen =
            std::any_of(m_housekeepingTasks.begin(), m_housekeepingTasks.begin() + static_cast<std::ptrdiff_t>(*t),
                        [&](const HousekeepingTaskModel& other) {
                            return other.unitId == task.unitId && isOpenTask(other.status);
                        });
        // A task whose unit is not in the list still changes, and the step stays TaskOnly.
        const auto u = indexOf(m_units, byId(task.unitId));
        // A stayover clean must not release the room of a guest who is still in house.
        if (u && !newerOpen && m_units[*u].status != words::kOccupied) {
            UnitModel unit = m_units[*u];
            unit.status = status == words::kInspected ? words::kAvailable : words::kInspected;
            unit.occupantName.reset();
            unit.reservationId.reset();
            m_units[*u] = unit;
            change.areas |= StoreChange::Units;
            change.rows.push_back({StoreChange::Units, StoreChange::RowKind::Replaced, *u});
            step = TaskStep::TaskAndUnit;
        }
        const LoadedLists lists =
            step == TaskStep::TaskAndUnit ? LoadedList::Tasks | LoadedList::Units : LoadedLists{LoadedList::Tasks};
        m_changesSinceLoad.record(ChangeKind::TaskStep, lists);
    }
    notify(std::move(change));
    return step;
}

// --- billing, audit, leasing, keys ---

std::string PmsState::postingDigits() const
{
    // Drops the first eight digits of the millisecond count, so 1700000012345 gives "12345". The
    // size check is needed because substr throws when the start lies past the end.
    const std::string digits = std::to_string(m_clock->epochMilliseconds());
    return digits.size() > 8 ? digits.substr(8) : std::string();
}

billing::PostingRefusal PmsState::addFolioCharge(const std::string& category, const std::string& description,
                                                 double amount)
{
    if (!m_activeFolio)
        return billing::PostingRefusal::NoFolio;
    // Works out amounts, tax and totals before anything is touched, so a refusal can return with
    // the folio as it was. The tax rate is the current property's at this moment and is stored
    // with the line.
    const billing::Posting posting = billing::chargePosting(*m_activeFolio, m_currentProperty.taxRate, amount);
    if (posting.refusal != billing::PostingRefusal::None)
        return posting.refusal;
    // Built on a copy and moved in when complete: an exception while the line is made leaves the
    // active folio unchanged.
    FolioModel folio = *m_activeFolio;
    folio.transactions.push_back({words::kCharge, category, description, posting.amount, posting.tax,
                                  "CHG-" + postingDigits(), formatTimestamp(m_clock->localNow()), posting.taxRate});
    folio.totalCharges = posting.totalCharges;
    folio.balance = posting.balance;
    // Money owed reopens a settled folio; a charge that the guest's credit covers
    // leaves it settled.
    folio.status = billing::folioStatusFor(folio.balance);
    m_activeFolio = std::move(folio);
    m_changesSinceLoad.record(ChangeKind::FolioLine, LoadedList::Folio);
    notify({StoreChange::Folio, {}});
    return billing::PostingRefusal::None;
}

billing::PostingRefusal PmsState::addFolioPayment(const std::string& method, double amount)
{
    if (!m_activeFolio)
        return billing::PostingRefusal::NoFolio;
    const billing::Posting posting = billing::paymentPosting(*m_activeFolio, amount);
    if (posting.refusal != billing::PostingRefusal::None)
        return posting.refusal;
    FolioModel folio = *m_activeFolio;
    // Payments carry no tax, so both the tax and the rate are 0. The method appears only in the
    // description; type and category are the same word.
    folio.transactions.push_back({words::kPayment, words::kPayment, "Payment collected via " + method, posting.amount,
                                  0.0, "PAY-" + postingDigits(), formatTimestamp(m_clock->localNow()), 0.0});
    folio.totalPayments = posting.totalPayments;
    folio.balance = posting.balance;
    // The status follows the new balance, by the same rule as for a charge.
    folio.status = billing::folioStatusFor(folio.balance);
    m_activeFolio = std::move(folio);
    m_changesSinceLoad.record(ChangeKind::FolioLine, LoadedList::Folio);
    notify({StoreChange::Folio, {}});
    return billing::PostingRefusal::None;
}

void PmsState::executeNightAudit()
{
    // A missing metric counts as 0. The metrics are loaded only in the constructor, so each run
    // adds to the last figure, also across a property switch: 1000 becomes 3450, then 5900.
    const double revenue = m_dashboardMetrics.number("today_room_revenue").value_or(0.0);
    m_dashboardMetrics.set("today_room_revenue", revenue + 2450.0);
    notify({StoreChange::Metrics, {}});
}

void PmsState::addMallLease(const MallLeaseModel& lease)
{
    // Leases grow at the back, unlike reservations and tasks, so the inserted row is the last one.
    // dropNewest relies on the same order when it frees a vector from its end.
    m_mallLeases.push_back(lease);
    m_changesSinceLoad.record(ChangeKind::NewLease, LoadedList::Leases);
    notify({StoreChange::Leases, {{StoreChange::Leases, StoreChange::RowKind::Inserted, m_mallLeases.size() - 1}}});
}

bool PmsState::regenerateTenantApiKey(const std::function<void()>& done)
{
    std::string key;
    // Covers the generation only. An exception from a listener or from `done` is not caught here
    // and reaches the caller, with the new key already in place.
    try {
        key = generateTenantApiKey(m_currentUser.tenantDataId, *m_random);
    } catch (const std::exception&) {
        // No key without the system's random source: the old one stays in force and
        // nothing changed, so nobody is told.
        return false;
    }
    // The key in force is replaced only after a complete new one exists, and before the
    // notification, so listeners read the new key.
    m_tenantApiKey = std::move(key);
    notify({StoreChange::ApiKey, {}});
    if (done)
        done();
    return true;
}

}  // namespace corvel
