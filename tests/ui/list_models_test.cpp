// The reservation list of the front-office screens at the Qt level: whatever the
// filter, its rows are exactly the store's matching reservations in store order, and
// each store change leaves it as the smallest change a view can follow (one row
// inserted, removed or changed; a reset for a property switch).

#include "ui_test_support.h"

#include "accounting_view_model.h"
#include "booking_site_view_model.h"
#include "core/front_office_rules.h"
#include "dashboard_view_model.h"
#include "folio_view_model.h"
#include "front_office_models.h"
#include "housekeeping_view_model.h"
#include "mall_view_model.h"
#include "qt_convert.h"
#include "reservations_view_model.h"
#include "settings_view_model.h"
#include "shell_model.h"
#include "staff_view_model.h"
#include "tape_chart_view_model.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace corvel;
using namespace corvel::test;

namespace {

// The booking references a filter should show, worked out from the store alone.
QStringList expectedRefs(const PmsState& state, const QString& status, const QString& search)
{
    QStringList refs;
    for (const auto& r : state.reservations()) {
        if (!reservationStatusMatches(r, ui::s(status)))
            continue;
        if (!search.isEmpty() && !ui::q(r.guestName).toLower().contains(search.toLower()) &&
            !ui::q(r.bookingRef).toLower().contains(search.toLower()))
            continue;
        refs << ui::q(r.bookingRef);
    }
    return refs;
}

QStringList shownRefs(const ui::ReservationRowsModel& model)
{
    const int role = model.roleNames().key("bookingRef");
    QStringList refs;
    for (int row = 0; row < model.rowCount(); ++row)
        refs << model.data(model.index(row), role).toString();
    return refs;
}

const ReservationModel* firstWithStatus(const PmsState& state, const char* status)
{
    for (const auto& r : state.reservations())
        if (r.status == status)
            return &r;
    return nullptr;
}

using ViewModelFactory = std::function<std::unique_ptr<ui::ScreenViewModel>()>;

template <typename T>
ViewModelFactory factory()
{
    return [] { return std::make_unique<T>(); };
}

// Every store change a user can make, on `store`.
void changeEverything(ui::Store& store)
{
    store.toggleTheme();
    store.switchPropertyAt(1);
    store.switchPropertyAt(0);
    store.setDemoRole(QStringLiteral("front_desk"));
    store.provisionProperty({99, "Harbour Lofts", "HARBOUR", "apartments", "USD", 8.0});
    store.addFolioCharge("spa", "Massage", 75.0);
    store.checkOut(store.state().reservations().front().id);
    store.executeNightAudit();
}

}  // namespace

// Every change a list model announces, as text: "units changed 2-2", "tasks inserted
// 0-0", "leases reset".
class ChangeLog : public QObject {
public:
    void watch(QAbstractItemModel* model, const QString& name)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this, name](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("%1 inserted %2-%3").arg(name).arg(first).arg(last);
        });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this, name](const QModelIndex&, int first, int last) {
            entries << QStringLiteral("%1 removed %2-%3").arg(name).arg(first).arg(last);
        });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this, name](const QModelIndex& from, const QModelIndex& to) {
                    entries << QStringLiteral("%1 changed %2-%3").arg(name).arg(from.row()).arg(to.row());
                });
        connect(model, &QAbstractItemModel::modelReset, this,
                [this, name] { entries << QStringLiteral("%1 reset").arg(name); });
    }
    QStringList entries;
};

using StoreStep = std::function<void(ui::Store&)>;

// The mall is the third property of the seed.
constexpr int kMallPropertyIndex = 2;

Q_DECLARE_METATYPE(ViewModelFactory)
Q_DECLARE_METATYPE(StoreStep)

class ListModelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Store> m_store;

    void addReservation(const char* guest)
    {
        NewReservationInput input;
        input.guestName = guest;
        input.nights = 2;
        input.nightlyRate = 200;
        m_store->addReservation(buildNewReservation(m_store->state(), input));
    }

private slots:
    void init() { m_store = makeStore(); }
    void cleanup() { m_store.reset(); }

    // Each role enum names the role QML reads under that name, and reading a row by the
    // enum gives the record's value: a table out of step with its enum shows here.
    void rolesReadByTheirEnumAreTheRecordsValues()
    {
        const PmsState& st = m_store->state();
        const auto check = [](QAbstractItemModel* model, int row, auto role, const char* name, const QVariant& want) {
            const int id = static_cast<int>(role);
            QCOMPARE(model->roleNames().value(id), QByteArray(name));
            QCOMPARE(model->data(model->index(row, 0), id), want);
        };
        check(m_store->staffUsers(), 2, ui::StaffRole::Email, "email", ui::q(st.staffUsers()[2].email));
        check(m_store->staffUsers(), 0, ui::StaffRole::EmailAndRole, "emailAndRole",
              ui::q(st.staffUsers()[0].email) + QString::fromUtf8(" \u2022 ") + ui::q(st.staffUsers()[0].roleName));
        check(m_store->properties(), 2, ui::PropertyRole::TaxRate, "taxRate", st.properties()[2].taxRate);
        check(m_store->units(), 3, ui::UnitRole::Status, "status", ui::q(st.units()[3].status));
        check(m_store->units(), 0, ui::UnitRole::ReservationId, "reservationId",
              st.units()[0].reservationId ? QVariant(int(*st.units()[0].reservationId)) : QVariant(-1));
        check(m_store->reservations(), 1, ui::ReservationRole::GuestName, "guestName",
              ui::q(st.reservations()[1].guestName));
        check(m_store->reservations(), 1, ui::ReservationRole::BalanceDue, "balanceDue",
              st.reservations()[1].balanceDue);
        check(m_store->tasks(), 0, ui::TaskRole::Notes, "notes", ui::q(st.housekeepingTasks()[0].notes));
        check(m_store->accounts(), 4, ui::AccountRole::Balance, "balance", st.accounts()[4].balance);
        m_store->switchPropertyAt(2);
        check(m_store->leases(), 1, ui::LeaseRole::CamFee, "camFee", st.mallLeases()[1].camFee);
        check(m_store->leases(), 1, ui::LeaseRole::Status, "status", ui::q(st.mallLeases()[1].status));

        // The computed roles of the screens sit above the store's and keep their names.
        ui::MallViewModel mall;
        mall.setStore(m_store.get());
        check(mall.leases(), 0, ui::MallViewModel::LeaseRow::RentText, "rentText",
              ui::q(formatMoney(st.mallLeases()[0].monthlyRent)));
        check(mall.leases(), 0, ui::LeaseRole::TenantName, "tenantName", ui::q(st.mallLeases()[0].tenantName));
        m_store->switchPropertyAt(0);
        ui::AccountingViewModel accounting;
        accounting.setStore(m_store.get());
        check(accounting.accounts(), 0, ui::AccountingViewModel::AccountRow::BalanceText, "balanceText",
              ui::q(formatMoney(st.accounts()[0].balance)));
        ui::FolioViewModel folio;
        folio.setStore(m_store.get());
        const auto& lines = st.activeFolio()->transactions;
        check(folio.lines(), int(lines.size()) - 1, ui::FolioViewModel::LineRow::IsPayment, "isPayment",
              lines.back().type == "payment");
        check(folio.lines(), 0, ui::FolioLineRole::Description, "description", ui::q(lines[0].description));
    }

    // A screen's view-model listens to the store it is given and to no other: once it
    // is moved to another store (or to none), changes of the first one reach it no
    // more, its row models included, and every property still reads.
    void aViewModelHearsOnlyItsCurrentStore_data()
    {
        QTest::addColumn<ViewModelFactory>("make");
        QTest::newRow("shell") << factory<ui::ShellModel>();
        QTest::newRow("dashboard") << factory<ui::DashboardViewModel>();
        QTest::newRow("tape chart") << factory<ui::TapeChartViewModel>();
        QTest::newRow("reservations") << factory<ui::ReservationsViewModel>();
        QTest::newRow("folio") << factory<ui::FolioViewModel>();
        QTest::newRow("accounting") << factory<ui::AccountingViewModel>();
        QTest::newRow("housekeeping") << factory<ui::HousekeepingViewModel>();
        QTest::newRow("mall") << factory<ui::MallViewModel>();
        QTest::newRow("staff") << factory<ui::StaffViewModel>();
        QTest::newRow("provisioning") << factory<ui::ProvisioningViewModel>();
        QTest::newRow("booking site") << factory<ui::BookingSiteViewModel>();
        QTest::newRow("integration dialog") << factory<ui::IntegrationDialogModel>();
        QTest::newRow("settings") << factory<ui::SettingsViewModel>();
    }
    void aViewModelHearsOnlyItsCurrentStore()
    {
        QFETCH(ViewModelFactory, make);
        const std::unique_ptr<ui::ScreenViewModel> vm = make();
        const auto other = makeStore();
        QSignalSpy storeSpy(vm.get(), &ui::ScreenViewModel::storeChanged);

        vm->setStore(m_store.get());
        vm->setStore(m_store.get());  // the same store again changes nothing
        QCOMPARE(storeSpy.count(), 1);
        QCOMPARE(vm->store(), m_store.get());

        ui::Store* previous = m_store.get();
        for (ui::Store* next : {other.get(), static_cast<ui::Store*>(nullptr)}) {
            vm->setStore(next);
            QCOMPARE(vm->store(), next);
            // Every signal of the view-model, watched while the old store changes.
            std::vector<std::unique_ptr<QSignalSpy>> spies;
            const QMetaObject* meta = vm->metaObject();
            for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
                if (meta->method(i).methodType() == QMetaMethod::Signal)
                    spies.push_back(std::make_unique<QSignalSpy>(vm.get(), meta->method(i)));
            QVERIFY(!spies.empty());
            changeEverything(*previous);
            for (const auto& spy : spies)
                QVERIFY2(spy->isEmpty(), spy->signal().constData());
            for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
                meta->property(i).read(vm.get());
            previous = next;
        }
    }

    // Each store operation reaches the views as the smallest change of the lists it
    // touches, and of no other list: the row it added or changed, or one reset when
    // the property is switched.
    void theStoresListsChangeByTheSmallestStep_data()
    {
        QTest::addColumn<StoreStep>("step");
        QTest::addColumn<QStringList>("expected");
        // Rows of the seed records, looked up by id when the step runs.
        QTest::newRow("new booking") << StoreStep([](ui::Store& s) {
            s.addReservation(buildNewReservation(s.state(), {"Ines Calloway", "", "", 2, 1.0}));
        }) << QStringList{"reservations inserted 0-0"};
        QTest::newRow("check-in") << StoreStep([](ui::Store& s) {
            // The one confirmed seed booking (row 2) into the first free unit (row 0):
            // the room held for it (row 4) is released.
            const auto& state = s.state();
            s.checkIn(state.reservations()[2].id, state.units()[checkInCandidates(state).front()].id);
        }) << QStringList{"units changed 0-0", "units changed 4-4", "reservations changed 2-2"};
        QTest::newRow("check-out") << StoreStep([](ui::Store& s) {
            s.checkOut(s.state().reservations()[0].id);
        }) << QStringList{"units changed 1-1", "reservations changed 0-0", "tasks inserted 0-0"};
        QTest::newRow("housekeeping step") << StoreStep([](ui::Store& s) {
            s.updateHousekeepingStatus(s.state().housekeepingTasks()[0].id, "in_progress");
        }) << QStringList{"units changed 2-2", "tasks changed 0-0"};
        QTest::newRow("unit released") << StoreStep([](ui::Store& s) { s.markUnitClean(s.state().units()[2].id); })
                                       << QStringList{"units changed 2-2"};
        QTest::newRow("folio charge") << StoreStep([](ui::Store& s) { s.addFolioCharge("spa", "Massage", 75.0); })
                                      << QStringList{"folio inserted 4-4"};
        QTest::newRow("folio payment") << StoreStep([](ui::Store& s) { s.addFolioPayment("Cash", 20.0); })
                                       << QStringList{"folio inserted 4-4"};
        QTest::newRow("new lease") << StoreStep([](ui::Store& s) {
            s.switchPropertyAt(kMallPropertyIndex);
            s.addMallLease({"G-20", "Atelier Nord", "Mara Lind", 85.0, 3500.0, 350.0, "2028-09-30", "active"});
        }) << QStringList{"units reset", "accounts reset", "leases reset", "folio reset", "leases inserted 3-3"};
        // The audit moves a figure of the dashboard, no list.
        QTest::newRow("night audit") << StoreStep([](ui::Store& s) { s.executeNightAudit(); }) << QStringList{};
        QTest::newRow("theme") << StoreStep([](ui::Store& s) { s.toggleTheme(); }) << QStringList{};
        QTest::newRow("new staff login") << StoreStep([](ui::Store& s) {
            s.createStaffCredential("ines@example.test", "Ines Calloway", "1", "front_desk");
        }) << QStringList{"staff inserted 7-7"};
        // A switch reloads the lists of the property's kind: the mall keeps the bookings
        // and tasks, a hotel or apartments keep the leases.
        QTest::newRow("switch to the mall")
            << StoreStep([](ui::Store& s) { s.switchPropertyAt(kMallPropertyIndex); })
            << QStringList{"units reset", "accounts reset", "leases reset", "folio reset"};
        QTest::newRow("switch to apartments")
            << StoreStep([](ui::Store& s) { s.switchPropertyAt(1); })
            << QStringList{"units reset", "reservations reset", "tasks reset", "accounts reset", "folio reset"};
    }
    void theStoresListsChangeByTheSmallestStep()
    {
        QFETCH(StoreStep, step);
        QFETCH(QStringList, expected);
        ui::Store& store = *m_store;
        const std::pair<QAbstractItemModel*, const char*> lists[] = {
            {store.staffUsers(), "staff"}, {store.properties(), "properties"},
            {store.units(), "units"},      {store.reservations(), "reservations"},
            {store.tasks(), "tasks"},      {store.accounts(), "accounts"},
            {store.leases(), "leases"},    {store.folioTransactions(), "folio"},
        };
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        ChangeLog log;
        for (const auto& [model, name] : lists) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
            log.watch(model, QString::fromLatin1(name));
        }
        step(store);
        QStringList seen = log.entries;
        seen.sort();
        expected.sort();
        QCOMPARE(seen, expected);
    }

    // A list a view-model works out whole announces only what changed, so the rows
    // that stay equal keep their delegates (a chip chosen rebuilds no other chip).
    void aViewsOwnListAnnouncesOnlyWhatChanged_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("filled") << QList<int>{} << QList<int>{1, 2, 3} << QStringList{"rows inserted 0-2"};
        QTest::newRow("one value") << QList<int>{1, 2, 3} << QList<int>{1, 5, 3} << QStringList{"rows changed 1-1"};
        QTest::newRow("the same") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << QStringList{};
        QTest::newRow("first and last") << QList<int>{1, 2, 3} << QList<int>{0, 2, 4}
                                        << QStringList{"rows changed 0-2"};
        QTest::newRow("shorter") << QList<int>{1, 2, 3} << QList<int>{1, 2} << QStringList{"rows removed 2-2"};
        QTest::newRow("shorter and changed")
            << QList<int>{1, 2, 3} << QList<int>{7} << QStringList{"rows removed 1-2", "rows changed 0-0"};
        QTest::newRow("longer and changed")
            << QList<int>{1, 2} << QList<int>{1, 9, 4, 5} << QStringList{"rows changed 1-1", "rows inserted 2-3"};
        QTest::newRow("emptied") << QList<int>{1, 2} << QList<int>{} << QStringList{"rows removed 0-1"};
    }
    void aViewsOwnListAnnouncesOnlyWhatChanged()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(QStringList, expected);
        enum class ValueRole { Value = Qt::UserRole };
        std::vector<int> rows(before.begin(), before.end());
        ui::RecordListModel model([&rows] { return rows.size(); },
                                  {{ValueRole::Value, "value", [&rows](int r) { return QVariant(rows[r]); }}});
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(&model, &ui::RecordListModel::countChanged);
        ChangeLog log;
        log.watch(&model, QStringLiteral("rows"));
        model.replaceRows(rows, std::vector<int>(after.begin(), after.end()));
        QCOMPARE(log.entries, expected);
        QCOMPARE(counted.count(), before.size() == after.size() ? 0 : 1);
        QCOMPARE(model.rowCount(), int(after.size()));
        for (int i = 0; i < int(after.size()); ++i)
            QCOMPARE(model.index(i).data(Qt::UserRole).toInt(), after[i]);
    }

    // Every list a screen shows, store lists and the views' lists on top of them, stays
    // a well-formed model (as QAbstractItemModelTester checks it) through every store
    // step in a row, a property switch and a login switch included.
    void everyListStaysAWellFormedModelThroughEveryStep()
    {
        ui::Store& store = *m_store;
        ui::ReservationsViewModel reservations;
        ui::DashboardViewModel dashboard;
        ui::TapeChartViewModel tapeChart;
        ui::HousekeepingViewModel housekeeping;
        ui::FolioViewModel folio;
        ui::MallViewModel mall;
        ui::AccountingViewModel accounting;
        ui::SettingsViewModel settings;
        for (ui::ScreenViewModel* vm : std::initializer_list<ui::ScreenViewModel*>{
                 &reservations, &dashboard, &tapeChart, &housekeeping, &folio, &mall, &accounting, &settings})
            vm->setStore(&store);
        const std::pair<QObject*, const char*> views[] = {
            {&reservations, "reservations"}, {&dashboard, "bookings"}, {&tapeChart, "units"},
            {&housekeeping, "tasks"},        {&folio, "lines"},        {&mall, "leases"},
            {&accounting, "accounts"},       {&settings, "staff"},
        };
        std::vector<QAbstractItemModel*> models = {
            store.staffUsers(), store.properties(), store.units(),  store.reservations(),
            store.tasks(),      store.accounts(),   store.leases(), store.folioTransactions()};
        for (const auto& [vm, name] : views) {
            auto* model = vm->property(name).value<QAbstractItemModel*>();
            QVERIFY2(model, name);
            models.push_back(model);
        }
        std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
        for (QAbstractItemModel* model : models)
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::QtTest));
        // Every role of every row reads without a fault, before and after each step.
        const auto readAll = [&models] {
            for (QAbstractItemModel* model : models) {
                const auto roles = model->roleNames();
                for (int row = 0; row < model->rowCount(); ++row)
                    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
                        (void)model->index(row, 0).data(it.key());
            }
        };
        readAll();
        tapeChart.setProperty("unitFilter", QStringLiteral("dirty"));
        reservations.setProperty("statusFilter", QStringLiteral("confirmed"));
        store.addReservation(buildNewReservation(store.state(), {"Ines Calloway", "", "", 2, 1.0}));
        store.checkOut(store.state().reservations()[1].id);
        store.updateHousekeepingStatus(store.state().housekeepingTasks()[0].id, "in_progress");
        store.addFolioCharge("spa", "Massage", 75.0);
        store.addFolioPayment("Cash", 20.0);
        store.createStaffCredential("ines@example.test", "Ines Calloway", "1", "front_desk");
        readAll();
        store.setDemoRole(QStringLiteral("housekeeper"));
        store.switchPropertyAt(kMallPropertyIndex);
        store.addMallLease({"G-20", "Atelier Nord", "Mara Lind", 85.0, 3500.0, 350.0, "2028-09-30", "active"});
        readAll();
        store.switchPropertyAt(1);
        store.setDemoRole(QStringLiteral("super_admin"));
        readAll();
        // The views' lists are the store's rows (filtered where the screen filters).
        QCOMPARE(settings.property("staff").value<QAbstractItemModel*>()->rowCount(), store.staffUsers()->rowCount());
        QCOMPARE(housekeeping.property("tasks").value<QAbstractItemModel*>()->rowCount(), store.tasks()->rowCount());
    }

    void rowsFollowTheStoreUnderEveryFilter_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("search");
        QTest::newRow("no filter") << "all"
                                   << "";
        QTest::newRow("confirmed") << "confirmed"
                                   << "";
        QTest::newRow("checked in") << "checked_in"
                                    << "";
        QTest::newRow("checked out") << "checked_out"
                                     << "";
        QTest::newRow("search by name") << "all"
                                        << "ca";
        QTest::newRow("search by reference") << "all"
                                             << "BK-2026-00";
        QTest::newRow("search and status") << "confirmed"
                                           << "a";
        QTest::newRow("search without a match") << "all"
                                                << "zzzz";
    }
    void rowsFollowTheStoreUnderEveryFilter()
    {
        QFETCH(QString, status);
        QFETCH(QString, search);
        ui::ReservationRowsModel model(m_store.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setStatusFilter(status);
        model.setSearchText(search);
        PmsState& state = m_store->mutableState();
        const auto same = [&] { return shownRefs(model) == expectedRefs(state, status, search); };
        QVERIFY(same());

        // New bookings come first, matching the search or not.
        addReservation("Casimir Ardent");
        addReservation("Nobody Matches");
        QVERIFY2(same(), qPrintable(shownRefs(model).join(',')));

        // A check-in and a check-out move bookings between statuses.
        const ReservationModel* confirmed = firstWithStatus(state, "confirmed");
        QVERIFY(confirmed);
        const auto candidates = checkInCandidates(state);
        QVERIFY(!candidates.empty());
        const std::int64_t id = confirmed->id;
        state.checkIn(id, state.units()[candidates.front()].id);
        QVERIFY2(same(), qPrintable(shownRefs(model).join(',')));
        state.checkOut(id);
        QVERIFY2(same(), qPrintable(shownRefs(model).join(',')));
        // Every other guest in house leaves, from the oldest booking up, so rows
        // next to shown rows change too.
        for (auto it = state.reservations().rbegin(); it != state.reservations().rend(); ++it) {
            if (it->status != "checked_in")
                continue;
            state.checkOut(it->id);
            QVERIFY2(same(), qPrintable(shownRefs(model).join(',')));
        }

        // Another property, and back.
        m_store->switchPropertyAt(1);
        QVERIFY(same());
        m_store->switchPropertyAt(0);
        QVERIFY(same());
        QCOMPARE(model.count(), model.rowCount());
    }

    // Typed letter by letter, then erased: every step shows exactly the matches,
    // and the count follows.
    void aSearchTypedAndErasedShowsTheMatchesAtEveryStep()
    {
        addReservation("Casimir Ardent");
        addReservation("Cassia Marlowe");
        addReservation("Zo\u00eb Ardent");
        ui::ReservationRowsModel model(m_store.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setStatusFilter(QStringLiteral("confirmed"));
        QSignalSpy counts(&model, &ui::ReservationRowsModel::countChanged);
        const QString word = QStringLiteral("Cassia");
        QStringList steps;
        for (int n = 1; n <= word.size(); ++n)
            steps << word.left(n);
        for (int n = word.size() - 1; n >= 0; --n)
            steps << word.left(n);
        steps << QStringLiteral("BK") << QStringLiteral("bk-2026-001") << QString();
        // Growing in another case, and past ASCII.
        steps << QStringLiteral("zo") << QStringLiteral("ZO\u00cb") << QStringLiteral("zo\u00eb a")
              << QStringLiteral("ZO\u00cb ARDENT") << QStringLiteral("z");
        int lastCount = model.count();
        for (const QString& typed : steps) {
            model.setSearchText(typed);
            QCOMPARE(shownRefs(model), expectedRefs(m_store->state(), QStringLiteral("confirmed"), typed));
            if (model.count() != lastCount)
                QVERIFY(!counts.isEmpty());
            counts.clear();
            lastCount = model.count();
        }
        model.setSearchText(QString());
        model.setStatusFilter(QStringLiteral("all"));
        QCOMPARE(model.count(), int(m_store->state().reservations().size()));
    }

    // What a view is told: the smallest change for each store step.
    void eachStoreStepIsOneRowLevelChange()
    {
        PmsState& state = m_store->mutableState();
        ui::ReservationRowsModel all(m_store.get());
        ui::ReservationRowsModel confirmed(m_store.get());
        confirmed.setStatusFilter(QStringLiteral("confirmed"));
        ui::ReservationRowsModel searched(m_store.get());
        searched.setSearchText(QStringLiteral("casimir"));

        QSignalSpy allInserted(&all, &QAbstractItemModel::rowsInserted);
        QSignalSpy confirmedInserted(&confirmed, &QAbstractItemModel::rowsInserted);
        QSignalSpy searchedInserted(&searched, &QAbstractItemModel::rowsInserted);
        QSignalSpy allReset(&all, &QAbstractItemModel::modelReset);
        addReservation("Casimir Ardent");
        QCOMPARE(allInserted.size(), 1);
        QCOMPARE(allInserted.at(0).at(1).toInt(), 0);
        QCOMPARE(allInserted.at(0).at(2).toInt(), 0);
        QCOMPARE(confirmedInserted.size(), 1);
        QCOMPARE(confirmedInserted.at(0).at(1).toInt(), 0);
        QCOMPARE(searchedInserted.size(), 1);
        addReservation("Someone Else");
        QCOMPARE(allInserted.size(), 2);
        QCOMPARE(searchedInserted.size(), 1);
        QCOMPARE(allReset.size(), 0);

        // The check-in of the newest booking: the same row changes in the full list,
        // and leaves the list of confirmed bookings.
        QSignalSpy allChanged(&all, &QAbstractItemModel::dataChanged);
        QSignalSpy confirmedRemoved(&confirmed, &QAbstractItemModel::rowsRemoved);
        const int before = confirmed.count();
        const std::int64_t id = state.reservations().front().id;
        state.checkIn(id, state.units()[checkInCandidates(state).front()].id);
        QCOMPARE(allChanged.size(), 1);
        QCOMPARE(allChanged.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(allChanged.at(0).at(1).toModelIndex().row(), 0);
        QCOMPARE(confirmedRemoved.size(), 1);
        QCOMPARE(confirmedRemoved.at(0).at(1).toInt(), 0);
        QCOMPARE(confirmed.count(), before - 1);

        // A property switch is one reset.
        m_store->switchPropertyAt(1);
        QCOMPARE(allReset.size(), 1);
    }
};

QTEST_MAIN(ListModelsTest)
#include "list_models_test.moc"
