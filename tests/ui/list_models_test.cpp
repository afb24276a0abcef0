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

#include <QColor>
#include <QCoreApplication>
#include <QPointer>
#include <QSet>

#include <algorithm>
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
// Something a user does on a screen, on its view-model (and through it on the store).
using ScreenStep = std::function<void(ui::ScreenViewModel&, ui::Store&)>;

// The model a view-model shows under `property`.
QAbstractItemModel* listOf(const QObject& vm, const char* property)
{
    return vm.property(property).value<QAbstractItemModel*>();
}

// Every role of every row, as text: what a view of the model would show.
QStringList rowsOf(const QAbstractItemModel* model)
{
    QStringList rows;
    const auto roles = model->roleNames();
    QList<int> ids = roles.keys();
    std::sort(ids.begin(), ids.end());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList values;
        for (int id : ids)
            values << QStringLiteral("%1=%2").arg(QString::fromUtf8(roles[id]),
                                                  model->index(row, 0).data(id).toString());
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

// The rows whose "selected" role is true.
QList<int> selectedRows(const QAbstractItemModel* model)
{
    QList<int> rows;
    const int role = model->roleNames().key("selected", -1);
    for (int row = 0; role >= 0 && row < model->rowCount(); ++row)
        if (model->index(row, 0).data(role).toBool())
            rows << row;
    return rows;
}

// The mall is the third property of the seed.
constexpr int kMallPropertyIndex = 2;

Q_DECLARE_METATYPE(ViewModelFactory)
Q_DECLARE_METATYPE(StoreStep)
Q_DECLARE_METATYPE(ScreenStep)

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
        // Each run of changed rows is told on its own: the row between is not told.
        QTest::newRow("first and last") << QList<int>{1, 2, 3} << QList<int>{0, 2, 4}
                                        << QStringList{"rows changed 0-0", "rows changed 2-2"};
        QTest::newRow("a run and a row") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 7, 8, 4, 9}
                                         << QStringList{"rows changed 1-2", "rows changed 4-4"};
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

    // Choosing a chip, a pill, a tile, a preset or a quick role re-tells the row that was
    // selected and the row now selected, and no other: no reset, no row added or taken,
    // so every delegate stays and the rows between are not even told.
    void aChoiceRetellsOnlyTheRowsItMovesBetween_data()
    {
        QTest::addColumn<ViewModelFactory>("make");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<ScreenStep>("choose");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("selected");
        const auto onScreen = [](auto action) {
            return ScreenStep([action](ui::ScreenViewModel& vm, ui::Store&) { action(vm); });
        };
        QTest::newRow("tape chart chip") << factory<ui::TapeChartViewModel>() << QByteArray("chips")
                                         << onScreen([](ui::ScreenViewModel& vm) {
                                                vm.setProperty("unitFilter", QStringLiteral("dirty"));
                                            })
                                         << QStringList{"rows changed 0-0", "rows changed 4-4"} << QList<int>{4};
        QTest::newRow("the chosen chip again")
            << factory<ui::TapeChartViewModel>() << QByteArray("chips")
            << onScreen([](ui::ScreenViewModel& vm) { vm.setProperty("unitFilter", QStringLiteral("all")); })
            << QStringList{} << QList<int>{0};
        QTest::newRow("booking section") << factory<ui::BookingSiteViewModel>() << QByteArray("sections")
                                         << onScreen([](ui::ScreenViewModel& vm) {
                                                vm.setProperty("activeSection", QStringLiteral("branding"));
                                            })
                                         << QStringList{"rows changed 0-0", "rows changed 3-3"} << QList<int>{3};
        // Neighbours are one run of rows.
        QTest::newRow("brand preset") << factory<ui::BookingSiteViewModel>() << QByteArray("brandPresets")
                                      << onScreen([](ui::ScreenViewModel& vm) {
                                             vm.setProperty("selectedBrandColor", QColor(0x00, 0x89, 0x7B));
                                         })
                                      << QStringList{"rows changed 0-1"} << QList<int>{1};
        QTest::newRow("colour of no preset")
            << factory<ui::BookingSiteViewModel>() << QByteArray("brandPresets")
            << onScreen([](ui::ScreenViewModel& vm) { vm.setProperty("selectedBrandColor", QColor(0x12, 0x34, 0x56)); })
            << QStringList{"rows changed 0-0"} << QList<int>{};
        QTest::newRow("settings category")
            << factory<ui::SettingsViewModel>() << QByteArray("categories")
            << onScreen([](ui::ScreenViewModel& vm) { vm.setProperty("activeCategory", QStringLiteral("roles")); })
            << QStringList{"rows changed 0-0", "rows changed 2-2"} << QList<int>{2};
        // The seed's login is the super admin; the chip asks the store for another login.
        QTest::newRow("staff quick role")
            << factory<ui::StaffViewModel>() << QByteArray("quickRoles") << onScreen([](ui::ScreenViewModel& vm) {
                   QMetaObject::invokeMethod(&vm, "chooseQuickRole", Q_ARG(QString, "housekeeper"));
               })
            << QStringList{"rows changed 0-0", "rows changed 4-4"} << QList<int>{4};
    }
    void aChoiceRetellsOnlyTheRowsItMovesBetween()
    {
        QFETCH(ViewModelFactory, make);
        QFETCH(QByteArray, list);
        QFETCH(ScreenStep, choose);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, selected);
        const std::unique_ptr<ui::ScreenViewModel> vm = make();
        vm->setStore(m_store.get());
        QAbstractItemModel* model = listOf(*vm, list.constData());
        QVERIFY(model);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList before = rowsOf(model);
        QVERIFY(!before.isEmpty());
        ChangeLog log;
        log.watch(model, QStringLiteral("rows"));
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);
        choose(*vm, *m_store);
        QCOMPARE(log.entries, expected);
        QCOMPARE(selectedRows(model), selected);
        // What was not told reads as before.
        QSet<int> told;
        for (const QList<QVariant>& change : changes)
            for (int row = change[0].toModelIndex().row(); row <= change[1].toModelIndex().row(); ++row)
                told.insert(row);
        const QStringList after = rowsOf(model);
        QCOMPARE(after.size(), before.size());
        for (int row = 0; row < after.size(); ++row)
            if (!told.contains(row))
                QCOMPARE(after[row], before[row]);
    }

    // A list a view-model works out from the store follows each store change without a
    // reset, and then reads exactly as the same list of a view-model made afterwards:
    // no stale row is left, and no row is missing. A change that leaves the rows as they
    // were is not told at all.
    void aViewsListFollowsTheStoreWithoutAReset_data()
    {
        QTest::addColumn<ViewModelFactory>("make");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<ScreenStep>("step");
        // What the screen does again on a view-model made after the step; may be empty.
        QTest::addColumn<ScreenStep>("redo");
        // Whether the step changes what the list shows.
        QTest::addColumn<bool>("shows");
        const ScreenStep none;
        QTest::newRow("property provisioned")
            << factory<ui::DashboardViewModel>() << QByteArray("propertyOptions")
            << ScreenStep([](ui::ScreenViewModel&, ui::Store& s) {
                   s.provisionProperty({99, "Harbour Lofts", "HARBOUR", "apartments", "USD", 8.0});
               })
            << none << true;
        // The ledger is the tenant's: another property reloads the same accounts.
        QTest::newRow("income after a property switch")
            << factory<ui::AccountingViewModel>() << QByteArray("revenueLines")
            << ScreenStep([](ui::ScreenViewModel&, ui::Store& s) { s.switchPropertyAt(kMallPropertyIndex); }) << none
            << false;
        QTest::newRow("expenses after a night audit")
            << factory<ui::AccountingViewModel>() << QByteArray("expenseLines")
            << ScreenStep([](ui::ScreenViewModel&, ui::Store& s) { s.executeNightAudit(); }) << none << false;
        QTest::newRow("rail after a role switch")
            << factory<ui::ShellModel>() << QByteArray("visibleModules")
            << ScreenStep([](ui::ScreenViewModel&, ui::Store& s) { s.setDemoRole(QStringLiteral("housekeeper")); })
            << none << true;
        QTest::newRow("quick roles after a login switch")
            << factory<ui::StaffViewModel>() << QByteArray("quickRoles")
            << ScreenStep([](ui::ScreenViewModel&, ui::Store& s) { s.setDemoRole(QStringLiteral("accountant")); })
            << none << true;
        const ScreenStep capture = [](ui::ScreenViewModel& vm, ui::Store&) {
            QVERIFY(QMetaObject::invokeMethod(&vm, "capture"));
        };
        QTest::newRow("package files of another property")
            << factory<ui::IntegrationDialogModel>() << QByteArray("packageFiles")
            << ScreenStep([capture](ui::ScreenViewModel& vm, ui::Store& s) {
                   s.switchPropertyAt(1);
                   capture(vm, s);
               })
            << capture << true;
        // The seed's confirmed booking (row 2), offered rooms before and after one of
        // them is taken by a walk-in check-in of the newest booking.
        const auto prepare = [](ui::ScreenViewModel& vm, ui::Store& s) {
            bool ok = false;
            QMetaObject::invokeMethod(&vm, "prepareCheckIn", Q_RETURN_ARG(bool, ok),
                                      Q_ARG(int, int(s.state().reservations()[2].id)));
            QVERIFY(ok);
        };
        QTest::newRow("check-in rooms after a room is taken")
            << factory<ui::ReservationsViewModel>() << QByteArray("checkInOptions")
            << ScreenStep([prepare](ui::ScreenViewModel& vm, ui::Store& s) {
                   prepare(vm, s);
                   s.addReservation(buildNewReservation(s.state(), {"Ines Calloway", "", "", 2, 1.0}));
                   s.checkIn(s.state().reservations().front().id,
                             s.state().units()[checkInCandidates(s.state()).front()].id);
                   prepare(vm, s);
               })
            << ScreenStep(prepare) << true;
    }
    void aViewsListFollowsTheStoreWithoutAReset()
    {
        QFETCH(ViewModelFactory, make);
        QFETCH(QByteArray, list);
        QFETCH(ScreenStep, step);
        QFETCH(ScreenStep, redo);
        QFETCH(bool, shows);
        const std::unique_ptr<ui::ScreenViewModel> vm = make();
        vm->setStore(m_store.get());
        QAbstractItemModel* model = listOf(*vm, list.constData());
        QVERIFY(model);
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QStringList before = rowsOf(model);
        ChangeLog log;
        log.watch(model, QStringLiteral("rows"));
        step(*vm, *m_store);
        QVERIFY2(!log.entries.contains(QStringLiteral("rows reset")), qPrintable(log.entries.join(',')));
        QCOMPARE(rowsOf(model) != before, shows);
        QCOMPARE(!log.entries.isEmpty(), shows);
        const std::unique_ptr<ui::ScreenViewModel> fresh = make();
        fresh->setStore(m_store.get());
        if (redo)
            redo(*fresh, *m_store);
        QCOMPARE(rowsOf(model), rowsOf(listOf(*fresh, list.constData())));
    }

    // On the screens: the delegate of the entry left and the one of the entry chosen
    // are the same objects after the choice, told their new state; the rail keeps the
    // entries a role switch leaves and drops the others.
    void aChoiceKeepsTheDelegates_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("opener");  // clicked first, to show the entries; or empty
        QTest::addColumn<QString>("kept");    // selected before the choice
        QTest::addColumn<QString>("chosen");  // clicked; empty when `step` chooses
        QTest::addColumn<StoreStep>("step");
        const StoreStep click;  // none: the chosen entry is clicked
        QTest::newRow("tape chart chips") << "views/TapeChartView.qml"
                                          << ""
                                          << "chip_all"
                                          << "chip_dirty" << click;
        QTest::newRow("booking website pills") << "views/BookingSiteView.qml"
                                               << ""
                                               << "pill_overview"
                                               << "pill_branding" << click;
        QTest::newRow("brand presets") << "views/BookingSiteView.qml"
                                       << "pill_branding"
                                       << "preset_Google Blue"
                                       << "preset_Luxury Gold" << click;
        QTest::newRow("settings tiles") << "views/SettingsView.qml"
                                        << ""
                                        << "category_api_booking"
                                        << "category_roles" << click;
        QTest::newRow("staff quick roles") << "views/StaffManagementView.qml"
                                           << ""
                                           << "quickRole_super_admin"
                                           << "quickRole_accountant" << click;
        QTest::newRow("rail after a role switch")
            << "shell/NavigationShell.qml"
            << ""
            << "railEntry_dashboard"
            << "" << StoreStep([](ui::Store& s) { s.setDemoRole(QStringLiteral("housekeeper")); });
    }
    void aChoiceKeepsTheDelegates()
    {
        QFETCH(QString, file);
        QFETCH(QString, opener);
        QFETCH(QString, kept);
        QFETCH(QString, chosen);
        QFETCH(StoreStep, step);
        WarningGuard* guard = new WarningGuard();
        {
            const LoadedView view = loadView(file, {{"store", QVariant::fromValue(m_store.get())}}, 1600, 1400);
            QVERIFY(view.item);
            if (!opener.isEmpty()) {
                QQuickItem* open = findItem(view.item, opener);
                QVERIFY2(open, qPrintable(opener));
                click(open);
            }
            QPointer<QQuickItem> keptItem;
            QTRY_VERIFY2((keptItem = findItem(view.item, kept)) != nullptr, qPrintable(kept));
            QVERIFY(keptItem->property("selected").toBool());
            if (step) {
                step(*m_store);
                QTRY_VERIFY(findItem(view.item, "railEntry_housekeeping"));
                QTRY_VERIFY(!findItem(view.item, "railEntry_tape_chart"));
            } else {
                const QPointer<QQuickItem> chosenItem = findItem(view.item, chosen);
                QVERIFY2(chosenItem, qPrintable(chosen));
                QVERIFY(!chosenItem->property("selected").toBool());
                click(chosenItem);
                QTRY_VERIFY(chosenItem && chosenItem->property("selected").toBool());
                QCOMPARE(findItem(view.item, chosen), chosenItem.data());
                QVERIFY(!keptItem.isNull());
                QVERIFY(!keptItem->property("selected").toBool());
            }
            // Events run, so a delegate the view had let go would be gone by now.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!keptItem.isNull());
            QCOMPARE(findItem(view.item, kept), keptItem.data());
        }
        expectNoWarnings(guard);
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
        ui::ShellModel shell;
        ui::StaffViewModel staff;
        ui::ProvisioningViewModel provisioning;
        ui::BookingSiteViewModel bookingSite;
        ui::IntegrationDialogModel integration;
        for (ui::ScreenViewModel* vm : std::initializer_list<ui::ScreenViewModel*>{
                 &reservations, &dashboard, &tapeChart, &housekeeping, &folio, &mall, &accounting, &settings, &shell,
                 &staff, &provisioning, &bookingSite, &integration})
            vm->setStore(&store);
        const std::pair<QObject*, const char*> views[] = {
            {&reservations, "reservations"},
            {&reservations, "statusOptions"},
            {&reservations, "checkInOptions"},
            {&reservations, "nightOptions"},
            {&dashboard, "bookings"},
            {&dashboard, "kpis"},
            {&dashboard, "breakdown"},
            {&dashboard, "propertyOptions"},
            {&dashboard, "roleOptions"},
            {&tapeChart, "units"},
            {&tapeChart, "chips"},
            {&tapeChart, "sheetActions"},
            {&housekeeping, "tasks"},
            {&folio, "lines"},
            {&folio, "chargeCategories"},
            {&folio, "paymentMethods"},
            {&mall, "leases"},
            {&accounting, "accounts"},
            {&accounting, "revenueLines"},
            {&accounting, "expenseLines"},
            {&settings, "staff"},
            {&settings, "categories"},
            {&shell, "visibleModules"},
            {&staff, "quickRoles"},
            {&staff, "roleOptions"},
            {&provisioning, "classifications"},
            {&bookingSite, "sections"},
            {&bookingSite, "brandPresets"},
            {&integration, "packageFiles"},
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
        // The choices a user makes on the screens.
        tapeChart.setProperty("unitFilter", QStringLiteral("dirty"));
        tapeChart.setProperty("unitFilter", QStringLiteral("all"));
        bookingSite.selectSection(QStringLiteral("branding"));
        bookingSite.selectBrandColor(QColor(0xC5, 0x9B, 0x27));
        bookingSite.selectBrandColor(QColor(0x12, 0x34, 0x56));
        settings.selectCategory(QStringLiteral("roles"));
        tapeChart.openSheet(int(store.state().units().front().id));
        QVERIFY(reservations.prepareCheckIn(int(store.state().reservations()[2].id)));
        readAll();
        reservations.setProperty("statusFilter", QStringLiteral("confirmed"));
        store.addReservation(buildNewReservation(store.state(), {"Ines Calloway", "", "", 2, 1.0}));
        store.checkOut(store.state().reservations()[1].id);
        store.updateHousekeepingStatus(store.state().housekeepingTasks()[0].id, "in_progress");
        store.addFolioCharge("spa", "Massage", 75.0);
        store.addFolioPayment("Cash", 20.0);
        store.createStaffCredential("ines@example.test", "Ines Calloway", "1", "front_desk");
        readAll();
        // Fewer modules and another quick role, a property more, other rooms and files.
        store.setDemoRole(QStringLiteral("housekeeper"));
        store.switchPropertyAt(kMallPropertyIndex);
        store.addMallLease({"G-20", "Atelier Nord", "Mara Lind", 85.0, 3500.0, 350.0, "2028-09-30", "active"});
        store.provisionProperty({99, "Harbour Lofts", "HARBOUR", "apartments", "USD", 8.0});
        integration.capture();
        QVERIFY(reservations.prepareCheckIn(int(store.state().reservations().front().id)));
        store.executeNightAudit();
        readAll();
        store.switchPropertyAt(1);
        store.setDemoRole(QStringLiteral("super_admin"));
        integration.capture();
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
