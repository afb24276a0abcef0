/*
 * Runs one store operation per case on a fresh store and compares how often the listener was
 * called with the expected count. The fixture attaches its counting listener once the store is
 * built, so the count covers the operation alone. Each operation listed must notify once, also
 * when it is given an unknown role, reservation or task; the exception is updating a unit whose id
 * is not in the list, which must stay silent.
 */
#include "store_fixture.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace corvel::testing {
namespace {

struct OperationCase {
    const char* name;
    // Receives the store as an argument because the cases are built when the tests are registered,
    // before a fixture with a store exists.
    std::function<void(PmsState&)> run;
    int expectedNotifications;
};

// The operation itself is code: its name is the test's name.
void PrintTo(const OperationCase& c, std::ostream* os)
{
    *os << "expectedNotifications=" << c.expectedNotifications;
}

// The parameter comes in through WithParamInterface rather than TestWithParam, since StoreTest
// already derives from ::testing::Test and a second such base would be ambiguous.
class EveryOperation : public StoreTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(EveryOperation, NotifiesTheExpectedNumberOfTimes)
{
    GetParam().run(store);
    EXPECT_EQ(notifications, GetParam().expectedNotifications);
}

// Returns a copy, so a case can edit the unit without touching the store's own record. An id that
// matches nothing gives a default-constructed unit.
UnitModel unitWithId(const PmsState& s, std::int64_t id)
{
    for (const auto& u : s.units())
        if (u.id == id)
            return u;
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EveryOperation,
    ::testing::Values(
        OperationCase{"SwitchToMall", [](PmsState& s) { s.switchProperty(s.properties()[2]); }, 1},
        OperationCase{"SwitchToSame", [](PmsState& s) { s.switchProperty(s.currentProperty()); }, 1},
        OperationCase{"Provision",
                      [](PmsState& s) {
                          // Provisioning appends the property, selects it and loads its lists, yet
                          // listeners must hear of it once, not once per step.
                          s.provisionProperty({4, "Tower", "TWR", "apartments", "USD", 10.0});
                      },
                      1},
        OperationCase{"ToggleTheme", [](PmsState& s) { s.toggleTheme(); }, 1},
        OperationCase{"SetDemoRole", [](PmsState& s) { s.setDemoRole("accountant"); }, 1},
        OperationCase{"SetDemoRoleUnknown", [](PmsState& s) { s.setDemoRole("nobody"); }, 1},
        OperationCase{"SwitchStaffUser", [](PmsState& s) { s.switchStaffUser(s.staffUsers()[3]); }, 1},
        OperationCase{"CreateStaffCredential",
                      [](PmsState& s) { s.createStaffCredential("e@x.test", "E", "1", "front_desk"); }, 1},
        OperationCase{"CheckIn", [](PmsState& s) { s.checkIn(3, 1); }, 1},
        OperationCase{"CheckInUnknownReservation", [](PmsState& s) { s.checkIn(99, 1); }, 1},
        OperationCase{"CheckOut", [](PmsState& s) { s.checkOut(1); }, 1},
        OperationCase{"CheckOutUnknownReservation", [](PmsState& s) { s.checkOut(99); }, 1},
        OperationCase{"AddReservation", [](PmsState& s) { s.addReservation({}); }, 1},
        OperationCase{"UpdateUnit", [](PmsState& s) { s.updateUnit(unitWithId(s, 3)); }, 1},
        OperationCase{"UpdateUnitUnknownId",
                      [](PmsState& s) {
                          UnitModel u = unitWithId(s, 3);
                          // The hotel's units have the ids 1 to 6, so 404 matches no row and there
                          // is no change to announce.
                          u.id = 404;
                          s.updateUnit(u);
                      },
                      0},
        OperationCase{"UpdateHousekeepingStatus", [](PmsState& s) { s.updateHousekeepingStatus(1, "completed"); }, 1},
        OperationCase{"UpdateHousekeepingStatusUnknownTask",
                      [](PmsState& s) { s.updateHousekeepingStatus(99, "completed"); }, 1},
        OperationCase{"AddFolioCharge", [](PmsState& s) { s.addFolioCharge("spa", "Spa", 10.0); }, 1},
        OperationCase{"AddFolioPayment", [](PmsState& s) { s.addFolioPayment("Cash", 10.0); }, 1},
        OperationCase{"ExecuteNightAudit", [](PmsState& s) { s.executeNightAudit(); }, 1},
        OperationCase{"AddMallLease", [](PmsState& s) { s.addMallLease({}); }, 1},
        OperationCase{"RegenerateTenantApiKey", [](PmsState& s) { s.regenerateTenantApiKey(); }, 1}),
    [](const auto& info) { return caseName(info.param.name); });

}  // namespace
}  // namespace corvel::testing
