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

Q_DECLARE_METATYPE(ViewModelFactory)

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
        const auto candidates = checkInCandidates(state.units());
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
        state.checkIn(id, state.units()[checkInCandidates(state.units()).front()].id);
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
