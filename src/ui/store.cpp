/*
 * Wraps the core PmsState for Qt and QML. Operations pass straight to the core and no result is
 * patched into the lists here: the core records what changed and calls the listener set up in the
 * constructor. onStoreNotified then reads that record, updates the list models first and emits the
 * matching signals afterwards. The models hold no records of their own; their getters read the
 * core's lists on demand, so rows and state cannot drift apart. A store reaches QML through
 * provide, which has to run before the engine first calls create. Data the core has retired is
 * freed in slices by a timer that runs only while there is some left.
 */
#include "store.h"

#include "qt_convert.h"

#include <QCoreApplication>
#include <QHash>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QTimer>
#include <QVariant>

#include <iostream>

namespace corvel::ui {
namespace {

// Gives QML a plain int for an id that may be missing: 42 stays 42, no id becomes -1. Readers of
// such a role must test for -1 before using it as an id. The cast narrows 64 bits to int, so ids
// have to fit an int.
QVariant optionalId(const std::optional<std::int64_t>& id)
{
    return id ? QVariant::fromValue(static_cast<int>(*id)) : QVariant::fromValue(-1);
}

// The store each engine was given, until the engine goes away.
QHash<const QQmlEngine*, QPointer<Store>>& providedStores()
{
    // The QPointer turns null by itself when a store is destroyed, so a stale entry reads as "none
    // provided" instead of leaving a dangling pointer. The engine pointer serves only as a key and
    // is never dereferenced through the table.
    static QHash<const QQmlEngine*, QPointer<Store>> stores;
    return stores;
}

}  // namespace

// `random` must not be null: it is dereferenced while the settings load and then handed to the
// state, which keeps it from there on.
std::unique_ptr<PmsState> Store::deploymentState(std::shared_ptr<RandomSource> random)
{
    // Settings come from the configuration folders of the desktop (user, then
    // system) or, in a build tree and on Windows, from beside the program; a bad key
    // is reported without echoing it.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QStringLiteral(".");
#ifdef Q_OS_WIN
    constexpr bool xdg = false;
#else
    constexpr bool xdg = true;
#endif
    // One lookup serves both steps below: it helps to decide which settings files are candidates,
    // and it is passed on to the loading itself.
    const EnvironmentLookup environment = processEnvironment();
    // This has to come before the return statement, because it borrows `*random`, which is moved
    // away there. Problems found while loading are written to the error stream.
    auto settings =
        loadDeploymentSettings(settingsFileCandidates(environment, s(folder), xdg), environment, *random, std::cerr);
    return std::make_unique<PmsState>(std::move(settings), systemClock(), std::move(random));
}

void Store::provide(QQmlEngine& engine, Store& store)
{
    // The lambda captures this pointer by value and uses it only to remove the entry. By the time
    // `destroyed` is emitted the engine is already being torn down, so nothing in the handler may
    // call into it.
    const QQmlEngine* key = &engine;
    // Connects once per engine. Providing a second store for the same engine finds the key present
    // and only replaces the entry below. Once the engine is gone its key is gone too, so a later
    // engine at the same address starts afresh and gets its own connection.
    if (!providedStores().contains(key))
        QObject::connect(&engine, &QObject::destroyed, [key] { providedStores().remove(key); });
    providedStores().insert(key, &store);
    // The engine must not take a store it was lent.
    QJSEngine::setObjectOwnership(&store, QJSEngine::CppOwnership);
}

Store* Store::create(QQmlEngine* engine, QJSEngine*)
{
    // An unknown engine yields a null QPointer, and so does one whose provided store has since
    // been destroyed; both cases fall through to a new store.
    if (Store* provided = providedStores().value(engine))
        return provided;
    // Created without a parent. Unlike a provided store, it is not marked as C++ owned, so the
    // engine takes it over.
    return new Store(deploymentState());
}

Store::Store(std::unique_ptr<PmsState> state, QObject* parent) : QObject(parent), m_state(std::move(state))
{
    // The models come before the listener, because onStoreNotified uses all of them without null
    // checks. They keep the raw pointer to the state, so m_state must not be replaced during the
    // life of the store.
    buildModels();
    m_releaseTimer = new QTimer(this);
    // With an interval of zero the timer fires whenever the event loop has worked off its pending
    // events, which lets input and painting go ahead between two slices. It is not started here;
    // onStoreNotified does that when there is something to free.
    m_releaseTimer->setInterval(0);
    connect(m_releaseTimer, &QTimer::timeout, this, &Store::releaseSlice);
    // The id is kept so that the destructor can unregister this lambda, which captures `this`.
    m_listener = m_state->addListener([this] { onStoreNotified(); });
}

// Frees one slice per timeout. When releaseRetired returns false the timer stops, so an idle
// program is not woken without end; the next notification that finds retired data starts it again.
void Store::releaseSlice()
{
    if (!m_state->releaseRetired(kReleaseSlice))
        m_releaseTimer->stop();
}

Store::~Store()
{
    // Must happen in the destructor body, while m_state still exists. Without it the core would
    // keep a callback into a store that is being destroyed.
    m_state->removeListener(m_listener);
}

// Each model gets a function for the row count and a table of roles, where an entry joins the enum
// value for C++, the name QML uses and a getter for a row. Getters look the record up anew on
// every call and do not check the index, so they may be asked only for rows below the count. A new
// role needs only a new entry here and in its enum. The models are children of the store.
void Store::buildModels()
{
    PmsState* st = m_state.get();

    // isCurrent compares the row with the login in use, so its value can change while the user
    // record itself does not. onStoreNotified therefore refreshes all staff rows whenever the
    // login changes.
    m_staffUsers = new RecordListModel(
        [st] { return st->staffUsers().size(); },
        {
            {StaffRole::UserId, "userId",
             [st](std::size_t i) { return QVariant::fromValue(int(st->staffUsers()[i].id)); }},
            {StaffRole::FullName, "fullName",
             [st](std::size_t i) { return QVariant(q(st->staffUsers()[i].fullName)); }},
            {StaffRole::Email, "email", [st](std::size_t i) { return QVariant(q(st->staffUsers()[i].email)); }},
            {StaffRole::Role, "role", [st](std::size_t i) { return QVariant(q(st->staffUsers()[i].role)); }},
            {StaffRole::RoleName, "roleName",
             [st](std::size_t i) { return QVariant(q(st->staffUsers()[i].roleName)); }},
            {StaffRole::Phone, "phone", [st](std::size_t i) { return QVariant(q(st->staffUsers()[i].phone)); }},
            {StaffRole::Initial, "initial",
             [st](std::size_t i) { return QVariant(initialOf(q(st->staffUsers()[i].fullName))); }},
            {StaffRole::IsCurrent, "isCurrent",
             [st](std::size_t i) { return QVariant(st->staffUsers()[i].id == st->currentUser().id); }},
            // "{email} • {roleName}", the subtitle of a login in the switcher.
            {StaffRole::EmailAndRole, "emailAndRole",
             [st](std::size_t i) {
                 const UserModel& u = st->staffUsers()[i];
                 return QVariant(q(u.email) + QStringLiteral(" \u2022 ") + q(u.roleName));
             }},
        },
        this);

    // Rows follow the order of the core's list. currentPropertyIndex, switchPropertyAt and
    // switchDiscardNoticeAt count in the same order, so a row number of this model can be passed
    // to them directly.
    m_properties = new RecordListModel(
        [st] { return st->properties().size(); },
        {
            {PropertyRole::PropertyId, "propertyId",
             [st](std::size_t i) { return QVariant::fromValue(int(st->properties()[i].id)); }},
            {PropertyRole::Name, "name", [st](std::size_t i) { return QVariant(q(st->properties()[i].name)); }},
            {PropertyRole::Code, "code", [st](std::size_t i) { return QVariant(q(st->properties()[i].code)); }},
            {PropertyRole::Type, "type", [st](std::size_t i) { return QVariant(q(st->properties()[i].type)); }},
            {PropertyRole::Currency, "currency",
             [st](std::size_t i) { return QVariant(q(st->properties()[i].currency)); }},
            {PropertyRole::TaxRate, "taxRate", [st](std::size_t i) { return QVariant(st->properties()[i].taxRate); }},
        },
        this);

    // hasOccupant tells whether an occupant is stored at all, so QML need not infer it from the
    // text of occupantName. A unit without a reservation reports reservationId as -1.
    m_units = new RecordListModel(
        [st] { return st->units().size(); },
        {
            {UnitRole::UnitId, "unitId", [st](std::size_t i) { return QVariant::fromValue(int(st->units()[i].id)); }},
            {UnitRole::UnitNumber, "unitNumber",
             [st](std::size_t i) { return QVariant(q(st->units()[i].unitNumber)); }},
            {UnitRole::Floor, "floor", [st](std::size_t i) { return QVariant(q(st->units()[i].floor)); }},
            {UnitRole::Zone, "zone", [st](std::size_t i) { return QVariant(q(st->units()[i].zone)); }},
            {UnitRole::Status, "status", [st](std::size_t i) { return QVariant(q(st->units()[i].status)); }},
            {UnitRole::CategoryName, "categoryName",
             [st](std::size_t i) { return QVariant(q(st->units()[i].categoryName)); }},
            {UnitRole::UnitType, "unitType", [st](std::size_t i) { return QVariant(q(st->units()[i].unitType)); }},
            {UnitRole::BaseRate, "baseRate", [st](std::size_t i) { return QVariant(st->units()[i].baseRate); }},
            {UnitRole::OccupantName, "occupantName",
             [st](std::size_t i) { return QVariant(q(st->units()[i].occupantName)); }},
            {UnitRole::HasOccupant, "hasOccupant",
             [st](std::size_t i) { return QVariant(st->units()[i].occupantName.has_value()); }},
            {UnitRole::ReservationId, "reservationId",
             [st](std::size_t i) { return optionalId(st->units()[i].reservationId); }},
        },
        this);

    // hasUnit looks at the unit number, not at unitId. The two are separate optional fields, so
    // code that needs the id has to check unitId for -1 itself.
    m_reservations = new RecordListModel(
        [st] { return st->reservations().size(); },
        {
            {ReservationRole::ReservationId, "reservationId",
             [st](std::size_t i) { return QVariant::fromValue(int(st->reservations()[i].id)); }},
            {ReservationRole::BookingRef, "bookingRef",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].bookingRef)); }},
            {ReservationRole::GuestName, "guestName",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].guestName)); }},
            {ReservationRole::GuestEmail, "guestEmail",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].guestEmail)); }},
            {ReservationRole::GuestPhone, "guestPhone",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].guestPhone)); }},
            {ReservationRole::RoomType, "roomType",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].roomType)); }},
            {ReservationRole::UnitId, "unitId",
             [st](std::size_t i) { return optionalId(st->reservations()[i].unitId); }},
            {ReservationRole::UnitNumber, "unitNumber",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].unitNumber)); }},
            {ReservationRole::HasUnit, "hasUnit",
             [st](std::size_t i) { return QVariant(st->reservations()[i].unitNumber.has_value()); }},
            {ReservationRole::LoyaltyTier, "loyaltyTier",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].loyaltyTier)); }},
            {ReservationRole::CheckInDate, "checkInDate",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].checkInDate)); }},
            {ReservationRole::CheckOutDate, "checkOutDate",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].checkOutDate)); }},
            {ReservationRole::NightlyRate, "nightlyRate",
             [st](std::size_t i) { return QVariant(st->reservations()[i].nightlyRate); }},
            {ReservationRole::TotalAmount, "totalAmount",
             [st](std::size_t i) { return QVariant(st->reservations()[i].totalAmount); }},
            {ReservationRole::Status, "status",
             [st](std::size_t i) { return QVariant(q(st->reservations()[i].status)); }},
            {ReservationRole::FolioId, "folioId",
             [st](std::size_t i) { return QVariant::fromValue(int(st->reservations()[i].folioId)); }},
            {ReservationRole::BalanceDue, "balanceDue",
             [st](std::size_t i) { return QVariant(st->reservations()[i].balanceDue); }},
        },
        this);

    // A task has a unit id in every case, so unitId is converted directly here and has no -1 case
    // as it does for reservations.
    m_tasks = new RecordListModel(
        [st] { return st->housekeepingTasks().size(); },
        {
            {TaskRole::TaskId, "taskId",
             [st](std::size_t i) { return QVariant::fromValue(int(st->housekeepingTasks()[i].id)); }},
            {TaskRole::UnitId, "unitId",
             [st](std::size_t i) { return QVariant::fromValue(int(st->housekeepingTasks()[i].unitId)); }},
            {TaskRole::UnitNumber, "unitNumber",
             [st](std::size_t i) { return QVariant(q(st->housekeepingTasks()[i].unitNumber)); }},
            {TaskRole::TaskType, "taskType",
             [st](std::size_t i) { return QVariant(q(st->housekeepingTasks()[i].taskType)); }},
            {TaskRole::Status, "status",
             [st](std::size_t i) { return QVariant(q(st->housekeepingTasks()[i].status)); }},
            {TaskRole::Priority, "priority",
             [st](std::size_t i) { return QVariant(q(st->housekeepingTasks()[i].priority)); }},
            {TaskRole::Notes, "notes", [st](std::size_t i) { return QVariant(q(st->housekeepingTasks()[i].notes)); }},
        },
        this);

    // Balances go out as stored rather than as text, so rounding and currency formatting are left
    // to whoever reads the role.
    m_accounts = new RecordListModel(
        [st] { return st->accounts().size(); },
        {
            {AccountRole::Code, "code", [st](std::size_t i) { return QVariant(q(st->accounts()[i].code)); }},
            {AccountRole::Name, "name", [st](std::size_t i) { return QVariant(q(st->accounts()[i].name)); }},
            {AccountRole::Type, "type", [st](std::size_t i) { return QVariant(q(st->accounts()[i].type)); }},
            {AccountRole::Group, "group", [st](std::size_t i) { return QVariant(q(st->accounts()[i].group)); }},
            {AccountRole::Balance, "balance", [st](std::size_t i) { return QVariant(st->accounts()[i].balance); }},
        },
        this);

    m_leases = new RecordListModel(
        [st] { return st->mallLeases().size(); },
        {
            {LeaseRole::UnitNumber, "unitNumber",
             [st](std::size_t i) { return QVariant(q(st->mallLeases()[i].unitNumber)); }},
            {LeaseRole::TenantName, "tenantName",
             [st](std::size_t i) { return QVariant(q(st->mallLeases()[i].tenantName)); }},
            {LeaseRole::ContactPerson, "contactPerson",
             [st](std::size_t i) { return QVariant(q(st->mallLeases()[i].contactPerson)); }},
            {LeaseRole::AreaSqm, "areaSqm", [st](std::size_t i) { return QVariant(st->mallLeases()[i].areaSqm); }},
            {LeaseRole::MonthlyRent, "monthlyRent",
             [st](std::size_t i) { return QVariant(st->mallLeases()[i].monthlyRent); }},
            {LeaseRole::CamFee, "camFee", [st](std::size_t i) { return QVariant(st->mallLeases()[i].camFee); }},
            {LeaseRole::ExpiryDate, "expiryDate",
             [st](std::size_t i) { return QVariant(q(st->mallLeases()[i].expiryDate)); }},
            {LeaseRole::Status, "status", [st](std::size_t i) { return QVariant(q(st->mallLeases()[i].status)); }},
        },
        this);

    // Looks the folio up on each call instead of keeping a pointer, since another folio, or none,
    // may be active by the next call. Null means that there is no active folio.
    auto folioLines = [st]() -> const std::vector<FolioTransactionModel>* {
        return st->activeFolio() ? &st->activeFolio()->transactions : nullptr;
    };
    m_folioTransactions = new RecordListModel(
        [folioLines] {
            const auto* l = folioLines();
            // Reporting zero rows without a folio is what protects the getters below: they
            // dereference folioLines() unchecked and rely on nobody asking for a row when the
            // count is zero.
            return l ? l->size() : std::size_t{0};
        },
        {
            {FolioLineRole::Type, "type", [folioLines](std::size_t i) { return QVariant(q((*folioLines())[i].type)); }},
            {FolioLineRole::Category, "category",
             [folioLines](std::size_t i) { return QVariant(q((*folioLines())[i].category)); }},
            {FolioLineRole::Description, "description",
             [folioLines](std::size_t i) { return QVariant(q((*folioLines())[i].description)); }},
            {FolioLineRole::Amount, "amount",
             [folioLines](std::size_t i) { return QVariant((*folioLines())[i].amount); }},
            {FolioLineRole::TaxAmount, "taxAmount",
             [folioLines](std::size_t i) { return QVariant((*folioLines())[i].taxAmount); }},
            {FolioLineRole::Reference, "reference",
             [folioLines](std::size_t i) { return QVariant(q((*folioLines())[i].reference)); }},
            {FolioLineRole::Timestamp, "timestamp",
             [folioLines](std::size_t i) { return QVariant(q((*folioLines())[i].timestamp)); }},
        },
        this);
}

// Runs once for each core notification. The order matters: models first, then the revision and the
// signals, so that a slot which reads a model already finds the new rows.
void Store::onStoreNotified()
{
    const StoreChange& change = m_state->lastChange();

    const auto apply = [&change](StoreChange::Area area, RecordListModel* model) {
        if (!change.touches(area))
            return;
        // A reload wins over single rows. Replaying row entries after it would report insertions
        // that the reload has already covered.
        if (change.listReloaded(area)) {
            model->reload();
            return;
        }
        // Entries are passed on in the order in which they were recorded. A change that inserts
        // row 0 and replaces row 3 of one list leads to rowInserted(0) and then rowReplaced(3);
        // entries of other lists are skipped.
        for (const auto& row : change.rows) {
            if (row.list != area)
                continue;
            // Whatever is not an insertion is treated as a replacement, so a change that removes
            // rows has to arrive as a list reload.
            if (row.kind == StoreChange::RowKind::Inserted)
                model->rowInserted(row.index);
            else
                model->rowReplaced(row.index);
        }
    };

    apply(StoreChange::StaffUsers, m_staffUsers);
    apply(StoreChange::Properties, m_properties);
    apply(StoreChange::Units, m_units);
    apply(StoreChange::Reservations, m_reservations);
    apply(StoreChange::Tasks, m_tasks);
    apply(StoreChange::Accounts, m_accounts);
    apply(StoreChange::Leases, m_leases);

    if (change.touches(StoreChange::Folio)) {
        // A posting appends one line; anything else (a reload) resets the lines.
        const auto& folio = m_state->activeFolio();
        // A missing folio counts as zero lines, which matches the row count its model reports.
        const int lines = folio ? static_cast<int>(folio->transactions.size()) : 0;
        // This relies on count() still giving the number of rows before the change. With 4 rows
        // known and 5 lines now, row 4 is reported as inserted; with 4 or 6 lines the model
        // reloads. The property test is needed because the folio of another property may happen to
        // have exactly one line more, and would then pass for a posting while all its lines
        // differ.
        if (!change.touches(StoreChange::CurrentProperty) && lines == m_folioTransactions->count() + 1)
            m_folioTransactions->rowInserted(static_cast<std::size_t>(lines - 1));
        else
            m_folioTransactions->reload();
    }
    // Moves the isCurrent mark: the old login's row loses it and the new one gains it. Going over
    // all rows saves remembering who was logged in before. It runs after the staff list's own
    // update, so the indexes fit the rows the model knows.
    if (change.touches(StoreChange::CurrentUser)) {
        for (std::size_t i = 0; i < m_state->staffUsers().size(); ++i)
            m_staffUsers->rowReplaced(i);
    }

    // Raised before the first signal, so that any slot below already reads the new number.
    ++m_revision;
    if (change.touches(StoreChange::Theme))
        emit themeChanged();
    if (change.touches(StoreChange::CurrentUser))
        emit currentUserChanged();
    // Properties has a model but no signal of its own. A change to that list alone reaches QML
    // through the model and the general changed() signal.
    if (change.touches(StoreChange::CurrentProperty))
        emit currentPropertyChanged();
    if (change.touches(StoreChange::StaffUsers))
        emit staffUsersChanged();
    if (change.touches(StoreChange::Units))
        emit unitsChanged();
    if (change.touches(StoreChange::Reservations))
        emit reservationsChanged();
    if (change.touches(StoreChange::Tasks))
        emit tasksChanged();
    if (change.touches(StoreChange::Accounts))
        emit accountsChanged();
    if (change.touches(StoreChange::Leases))
        emit leasesChanged();
    if (change.touches(StoreChange::Folio))
        emit folioChanged();
    if (change.touches(StoreChange::Metrics))
        emit metricsChanged();
    if (change.touches(StoreChange::ApiKey))
        emit apiKeyChanged();
    // Comes last, so a slot on it finds the models updated and the specific signals already sent.
    emit changed();

    // The isActive test keeps a running timer untouched, since start() on an active timer restarts
    // it.
    if (m_state->hasRetired() && !m_releaseTimer->isActive())
        m_releaseTimer->start();
}

QString Store::currentUserName() const
{
    return q(m_state->currentUser().fullName);
}
QString Store::currentUserRole() const
{
    return q(m_state->currentUser().role);
}
QString Store::currentUserRoleName() const
{
    return q(m_state->currentUser().roleName);
}
// Taken from the login and not from the property, which is why its bindings refresh on
// currentUserChanged.
QString Store::tenantDataId() const
{
    return q(m_state->currentUser().tenantDataId);
}
QString Store::propertyName() const
{
    return q(m_state->currentProperty().name);
}
QString Store::propertyType() const
{
    return q(m_state->currentProperty().type);
}
// Declared CONSTANT, so QML bindings do not read it again. The core's value has to stay the same
// for the life of the store.
QString Store::apiBaseUrl() const
{
    return q(m_state->apiBaseUrl());
}

// Matches by id and returns the position in the list: with ids 11, 12 and 15 and property 15 in
// use, the result is 2. The result is -1 when the list does not contain the current property, so
// callers must not use it as an index unchecked.
int Store::currentPropertyIndex() const
{
    const auto& props = m_state->properties();
    for (std::size_t i = 0; i < props.size(); ++i)
        if (props[i].id == m_state->currentProperty().id)
            return static_cast<int>(i);
    return -1;
}

void Store::toggleTheme()
{
    m_state->toggleTheme();
}

void Store::switchPropertyAt(int index)
{
    const auto& props = m_state->properties();
    // A drop-down without a selection typically reports -1; such numbers, and those past the end,
    // leave the property as it is.
    if (index < 0 || static_cast<std::size_t>(index) >= props.size())
        return;
    // Copied on purpose. A reference would point into the core's own list, and the argument has to
    // stay valid whatever the switch does to that list.
    const PropertyModel chosen = props[static_cast<std::size_t>(index)];
    m_state->switchProperty(chosen);
}

// Only asks and changes nothing: the sentence is made from the changes counted since the last load
// and from the target. The caller shows it and starts the switch itself.
QString Store::switchDiscardNotice(const PropertyModel& target) const
{
    return q(discardNotice(m_state->changesSinceLoad(), target));
}

QString Store::switchDiscardNoticeAt(int index) const
{
    const auto& props = m_state->properties();
    // The empty answer for a bad index looks the same as "nothing to discard". That does no harm,
    // because switchPropertyAt ignores the same index.
    if (index < 0 || static_cast<std::size_t>(index) >= props.size())
        return {};
    return switchDiscardNotice(props[static_cast<std::size_t>(index)]);
}

void Store::setDemoRole(const QString& roleKey)
{
    m_state->setDemoRole(s(roleKey));
}

// Takes a user id, not a row number. An id that no staff user has changes nothing and gives no
// sign of it.
void Store::switchStaffUserById(int userId)
{
    for (const auto& user : m_state->staffUsers()) {
        if (user.id == userId) {
            // The copy and the immediate return belong together: the switch may change the list
            // that this loop walks, so neither the loop variable nor the iteration is used after
            // the call.
            const UserModel chosen = user;
            m_state->switchStaffUser(chosen);
            return;
        }
    }
}

void Store::executeNightAudit()
{
    m_state->executeNightAudit();
}

// The result is the core's answer, passed on unchanged. Screens should not update their lists from
// it, because the changed rows arrive through onStoreNotified. Ids are 64 bits wide here, although
// the model roles hand them out as int.
bool Store::checkIn(std::int64_t reservationId, std::int64_t unitId)
{
    return m_state->checkIn(reservationId, unitId);
}

bool Store::checkOut(std::int64_t reservationId)
{
    return m_state->checkOut(reservationId);
}

void Store::addReservation(const ReservationModel& reservation)
{
    m_state->addReservation(reservation);
}

void Store::markUnitClean(std::int64_t unitId)
{
    m_state->markUnitClean(unitId);
}

PmsState::TaskStep Store::updateHousekeepingStatus(std::int64_t taskId, const std::string& status)
{
    return m_state->updateHousekeepingStatus(taskId, status);
}

// A refusal goes back to the caller for it to explain. An accepted charge adds one line to the
// folio, which onStoreNotified reports as a single inserted row, so the view is not reset.
billing::PostingRefusal Store::addFolioCharge(const std::string& category, const std::string& description,
                                              double amount)
{
    return m_state->addFolioCharge(category, description, amount);
}

billing::PostingRefusal Store::addFolioPayment(const std::string& method, double amount)
{
    return m_state->addFolioPayment(method, amount);
}

void Store::addMallLease(const MallLeaseModel& lease)
{
    m_state->addMallLease(lease);
}

// The e-mail comes before the name here, while StaffViewModel::createCredential takes the name
// first. All four parameters are strings, so the compiler does not notice when two are swapped.
void Store::createStaffCredential(const std::string& email, const std::string& fullName, const std::string& phone,
                                  const std::string& roleKey)
{
    m_state->createStaffCredential(email, fullName, phone, roleKey);
}

void Store::provisionProperty(const PropertyModel& property)
{
    m_state->provisionProperty(property);
}

// Returns only whether a key could be made, never the key itself.
bool Store::regenerateTenantApiKey(const std::function<void()>& done)
{
    return m_state->regenerateTenantApiKey(done);
}

}  // namespace corvel::ui
