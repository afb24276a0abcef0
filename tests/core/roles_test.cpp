/*
 * Checks who may do what: the permission test on a login, the role catalogue, and the store
 * operations that create and switch logins. expectedCatalog is a hand-written second copy of the
 * catalogue, and the shared catalogue is compared with it both before and after stores have used
 * it. The store tests rely on the seven seed logins having the ids 1 to 7 in catalogue order, so
 * the first created login gets id 8 at index 7. The last tests tie the Permission enumerators to
 * their text keys in both directions.
 */
#include "store_fixture.h"

#include "case_text.h"
#include "core/models.h"
#include "core/navigation.h"
#include "core/permissions.h"
#include "core/role_catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace corvel::testing {
namespace {

// --- hasPermission ---

struct PermissionCase {
    const char* name;
    std::string role;
    std::vector<std::string> permissions;
    std::string key;
    bool expected;
};

// The case name is left out, since it already appears in the name of the failing test.
void PrintTo(const PermissionCase& c, std::ostream* os)
{
    *os << "role=" << literal(c.role) << ", permissions={";
    // Empty before the first key and ", " from then on, so an empty list prints as {}.
    const char* separator = "";
    for (const auto& permission : c.permissions) {
        *os << separator << literal(permission);
        separator = ", ";
    }
    *os << "}, key=" << literal(c.key) << ", expected=" << (c.expected ? "true" : "false");
}

class HasPermission : public ::testing::TestWithParam<PermissionCase> {};

// Fills in a bare UserModel without consulting the catalogue, so the outcome depends on nothing
// but the role text and the login's own list.
TEST_P(HasPermission, FollowsRoleAndOwnList)
{
    const PermissionCase& c = GetParam();
    UserModel user;
    user.role = c.role;
    user.permissions = c.permissions;
    EXPECT_EQ(user.hasPermission(c.key), c.expected);
}

// Two rules are covered. The exact role "super_admin" passes any key, even an unknown or empty
// one, without looking at its list. Other roles, including differently capitalised spellings of
// it, need the whole key in their own list with the same case: "folio.view" grants neither "folio"
// nor "Folio.View".
INSTANTIATE_TEST_SUITE_P(
    Cases, HasPermission,
    ::testing::Values(
        PermissionCase{"SuperAdminWithEmptyListPassesUsersManage", "super_admin", {}, "users.manage", true},
        PermissionCase{"SuperAdminPassesAKeyNoRoleHolds", "super_admin", {}, "reactor.launch", true},
        PermissionCase{"SuperAdminPassesTheEmptyKey", "super_admin", {}, "", true},
        PermissionCase{"CapitalisedSuperAdminIsNotSuperAdmin", "Super_Admin", {}, "users.manage", false},
        PermissionCase{"CapitalisedSuperAdminUsesItsOwnList", "SUPER_ADMIN", {"folio.view"}, "folio.view", true},
        PermissionCase{"ListedKeyPasses", "front_desk", {"folio.view", "folio.charge"}, "folio.charge", true},
        PermissionCase{"UnlistedKeyFails", "front_desk", {"folio.view"}, "folio.payment", false},
        PermissionCase{"ComparisonIsCaseSensitive", "front_desk", {"folio.view"}, "Folio.View", false},
        PermissionCase{"NoPrefixMatch", "front_desk", {"folio.view"}, "folio", false},
        PermissionCase{"EmptyKeyFailsForOtherRoles", "general_manager", {"users.manage"}, "", false},
        PermissionCase{"EmptyRoleUsesItsList", "", {"units.view"}, "units.view", true}),
    [](const auto& info) { return caseName(info.param.name); });

// --- the catalogue ---

struct RoleRow {
    const char* key;
    std::int64_t roleId;
    const char* displayName;
    std::vector<std::string> permissions;
};

// The role catalogue as the product defines it: every role in its fixed order,
// each with its permission keys in their fixed order.
const std::vector<RoleRow>& expectedCatalog()
{
    // Written out by hand rather than derived from roleCatalog(), because a derived table would
    // agree with any mistake. A deliberate change to a role therefore has to be made here as well.
    static const std::vector<RoleRow> rows = {
        {"super_admin",
         1,
         "Super Administrator",
         {"properties.view",
          "properties.manage",
          "units.view",
          "units.manage",
          "reservations.view",
          "reservations.create",
          "reservations.checkin",
          "reservations.checkout",
          "folio.view",
          "folio.charge",
          "folio.payment",
          "folio.discount",
          "accounting.view",
          "accounting.journal_entry",
          "accounting.night_audit",
          "accounting.reports",
          "housekeeping.view",
          "housekeeping.update",
          "mall.manage_leases",
          "users.manage"}},
        {"general_manager",
         2,
         "General Manager",
         {"properties.view", "units.view", "reservations.view", "reservations.create", "reservations.checkin",
          "reservations.checkout", "folio.view", "folio.charge", "folio.payment", "accounting.view",
          "accounting.night_audit", "accounting.reports", "housekeeping.view", "mall.manage_leases", "users.manage"}},
        {"front_desk",
         3,
         "Front Desk Agent",
         {"properties.view", "units.view", "reservations.view", "reservations.create", "reservations.checkin",
          "reservations.checkout", "folio.view", "folio.charge", "folio.payment", "housekeeping.view"}},
        {"accountant",
         4,
         "Chief Accountant",
         {"properties.view", "folio.view", "accounting.view", "accounting.journal_entry", "accounting.night_audit",
          "accounting.reports"}},
        {"night_auditor",
         5,
         "Night Auditor",
         {"properties.view", "reservations.view", "folio.view", "accounting.view", "accounting.night_audit",
          "accounting.reports"}},
        {"housekeeper",
         6,
         "Housekeeping Supervisor",
         {"properties.view", "units.view", "housekeeping.view", "housekeeping.update"}},
        {"mall_manager",
         7,
         "Mall / Commercial Manager",
         {"properties.view", "units.view", "folio.view", "folio.charge", "folio.payment", "mall.manage_leases",
          "accounting.reports"}},
    };
    return rows;
}

// Returns void because ASSERT_EQ leaves the function with a plain return. That return ends this
// helper only, not the test that called it.
void expectCatalogMatchesTable(const std::vector<RoleEntry>& catalog)
{
    const auto& rows = expectedCatalog();
    // Stops on a size mismatch, since the loop indexes both lists by the same position.
    ASSERT_EQ(catalog.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adds the role key to failures inside the loop, which would otherwise show values without
        // saying which role they belong to.
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(catalog[i].key, rows[i].key);
        EXPECT_EQ(catalog[i].roleId, rows[i].roleId);
        EXPECT_EQ(catalog[i].displayName, rows[i].displayName);
        EXPECT_EQ(catalog[i].permissions, rows[i].permissions);
    }
}

TEST(RoleCatalog, HoldsEveryRoleInOrderWithItsPermissionsInOrder)
{
    expectCatalogMatchesTable(roleCatalog());
}

TEST(RoleCatalog, IsBuiltOnceAndSharedByEveryStore)
{
    // Taken before any store exists: later calls, lookups and stores must keep
    // using this very catalogue, not a copy and not a rebuilt one.
    const std::vector<RoleEntry>* first = &roleCatalog();
    // Looked up before the stores exist as well, so the comparison further down shows that the
    // entry has not moved.
    const RoleEntry* frontDesk = findRole("front_desk");

    PmsState one;
    PmsState two;
    // One login has a catalogue role and the other an unknown one, so both the direct lookup and
    // the fallback to the front desk entry are exercised.
    one.createStaffCredential("a@example.com", "Ann Archer", "+1 555 0001", "mall_manager");
    two.createStaffCredential("b@example.com", "Ben Boyle", "+1 555 0002", "valet");

    // Compares addresses, not contents: a rebuilt catalogue with equal entries would still fail
    // here.
    EXPECT_EQ(&roleCatalog(), first);
    // Has to hold before the elements 2 and 6 are used.
    ASSERT_EQ(first->size(), 7u);
    EXPECT_EQ(frontDesk, &(*first)[2]);  // lookups point into the shared catalogue
    EXPECT_EQ(findRole("front_desk"), frontDesk);
    EXPECT_EQ(findRole("mall_manager"), &(*first)[6]);
    // The shared catalogue is unchanged by the stores' use of it.
    expectCatalogMatchesTable(*first);
    // Both stores take their logins' lists from that one catalogue.
    EXPECT_EQ(one.staffUsers().back().permissions, (*first)[6].permissions);
    // "valet" is not in the catalogue, so this login must carry the front desk list.
    EXPECT_EQ(two.staffUsers().back().permissions, frontDesk->permissions);
}

TEST(RoleCatalog, FindRoleIsExact)
{
    // Asserted because the next line dereferences the result.
    ASSERT_NE(findRole("night_auditor"), nullptr);
    EXPECT_EQ(findRole("night_auditor")->roleId, 5);
    EXPECT_EQ(findRole("Night_Auditor"), nullptr);
    EXPECT_EQ(findRole(""), nullptr);
}

// --- setDemoRole ---

struct DemoRoleCase {
    const char* roleKey;
    // The id of the seed login with that role, or 1 when no login has it.
    std::int64_t expectedId;
};

void PrintTo(const DemoRoleCase& c, std::ostream* os)
{
    *os << "roleKey=" << literal(c.roleKey) << ", expectedId=" << c.expectedId;
}

// Combines the store fixture with a parameter, hence the two bases instead of TestWithParam.
class SetDemoRole : public StoreTest, public ::testing::WithParamInterface<DemoRoleCase> {};

TEST_P(SetDemoRole, PicksTheFirstLoginWithTheRoleOrTheFirstLogin)
{
    // Login 1 is current on a new store and is also the fallback. Without this step the
    // "concierge" case would expect 1 and pass even if setDemoRole did nothing; with it, the
    // current login has to move from 6 back to 1.
    store.setDemoRole("housekeeper");  // start away from the fallback
    // The set-up call has notified too and must not count towards the single notification expected
    // below.
    notifications = 0;
    store.setDemoRole(GetParam().roleKey);
    EXPECT_EQ(store.currentUser().id, GetParam().expectedId);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(store.lastChange().touches(StoreChange::CurrentUser));
}

// The seed ids follow the catalogue order, so "night_auditor" gives 5 and "mall_manager" 7.
// "concierge", "Front_Desk" and the empty key match no login exactly and fall back to login 1,
// which is the id "super_admin" finds by a real match.
INSTANTIATE_TEST_SUITE_P(Cases, SetDemoRole,
                         ::testing::Values(DemoRoleCase{"night_auditor", 5}, DemoRoleCase{"mall_manager", 7},
                                           DemoRoleCase{"super_admin", 1}, DemoRoleCase{"concierge", 1},
                                           DemoRoleCase{"Front_Desk", 1}, DemoRoleCase{"", 1}),
                         [](const auto& info) { return caseName(info.param.roleKey); });

// The new login is appended as id 8 with the same role as seed login 3. The search has to stop at
// the first match, so a later login never takes over a role's demo account.
TEST_F(StoreTest, SetDemoRoleKeepsTheSeedLoginWhenASecondOneHasTheRole)
{
    store.createStaffCredential("second.desk@example.com", "Second Desk", "+1 555 0199", "front_desk");
    store.setDemoRole("front_desk");
    EXPECT_EQ(store.currentUser().id, 3);
    EXPECT_EQ(store.currentUser().fullName, "Paula Renwick");
}

// The search goes through the logins, not the catalogue. "concierge" is no catalogue role, but the
// created login keeps that key as its role and is therefore found.
TEST_F(StoreTest, SetDemoRoleFindsALoginCreatedForARoleNoSeedLoginHas)
{
    store.createStaffCredential("c@example.com", "Cora Vane", "+1 555 0142", "concierge");
    store.setDemoRole("concierge");
    EXPECT_EQ(store.currentUser().id, 8);
}

// --- createStaffCredential ---

TEST_F(StoreTest, CreatedLoginsAreNumberedOnAndAppended)
{
    store.createStaffCredential("a@example.com", "Ann Archer", "+1 555 0001", "accountant");
    store.createStaffCredential("b@example.com", "Ben Boyle", "+1 555 0002", "housekeeper");

    EXPECT_EQ(notifications, 2);
    // Seven seed logins plus two; asserted because the indexes 7 and 8 are read next.
    ASSERT_EQ(store.staffUsers().size(), 9u);
    // The references are taken after both logins exist, since growing the list may move its
    // elements and leave earlier references dangling.
    const UserModel& ann = store.staffUsers()[7];
    const UserModel& ben = store.staffUsers()[8];
    EXPECT_EQ(ann.id, 8);
    EXPECT_EQ(ben.id, 9);
    EXPECT_EQ(ann.email, "a@example.com");
    EXPECT_EQ(ann.fullName, "Ann Archer");
    EXPECT_EQ(ann.phone, "+1 555 0001");
    EXPECT_EQ(ann.roleName, "Chief Accountant");
    // The list is the catalogue's in full and in the same order, because a vector comparison is
    // sensitive to order.
    EXPECT_EQ(ann.permissions, findRole("accountant")->permissions);
    EXPECT_TRUE(ann.isActive);
    EXPECT_EQ(ann.tenantDataId, "d101");
    EXPECT_EQ(store.currentUser().id, 1);  // creating a login does not switch to it

    const StoreChange& change = store.lastChange();
    // lastChange() describes the latest operation alone: after two creations it holds one inserted
    // row, Ben's at index 8, and nothing about Ann's at index 7.
    ASSERT_EQ(change.rows.size(), 1u);
    EXPECT_EQ(change.rows[0].list, StoreChange::StaffUsers);
    EXPECT_EQ(change.rows[0].kind, StoreChange::RowKind::Inserted);
    EXPECT_EQ(change.rows[0].index, 8u);
}

// A login with an unknown role must still be usable, so it borrows name and rights from the front
// desk. The key itself is stored unchanged, which is what lets setDemoRole find such a login
// later.
TEST_F(StoreTest, UnknownRoleKeyKeepsTheKeyButGetsFrontDeskNameAndPermissions)
{
    store.createStaffCredential("v@example.com", "Val Ode", "+1 555 0003", "valet");
    const UserModel& valet = store.staffUsers().back();
    EXPECT_EQ(valet.role, "valet");
    EXPECT_EQ(valet.roleName, "Front Desk Agent");
    // Ten is the length of the front_desk list in expectedCatalog.
    EXPECT_EQ(valet.permissions.size(), 10u);
    EXPECT_EQ(valet.permissions, findRole("front_desk")->permissions);
    EXPECT_TRUE(valet.hasPermission("reservations.checkin"));
    EXPECT_FALSE(valet.hasPermission("users.manage"));
}

TEST_F(StoreTest, EmptyTextsAndDuplicateEmailsAreStoredAsGiven)
{
    // A copy, not a reference, because adding a login may move the very element the address was
    // read from.
    const std::string taken = store.staffUsers()[0].email;
    store.createStaffCredential(taken, "", "", "housekeeper");
    const UserModel& twin = store.staffUsers().back();
    EXPECT_EQ(twin.email, taken);
    EXPECT_EQ(twin.fullName, "");
    EXPECT_EQ(twin.phone, "");
}

TEST_F(StoreTest, SwitchingToAnEditedLoginLeavesTheStoredLoginsAlone)
{
    // Each login owns its permission list (a value copied from the catalogue), so
    // a login handed to switchStaffUser is taken as given and not written back.
    store.createStaffCredential("a@example.com", "Ann Archer", "+1 555 0001", "front_desk");
    // Copied so that the comparison below uses the list as it was before the edit.
    const std::vector<std::string> frontDesk = findRole("front_desk")->permissions;

    // Editing this copy leaves the stored login alone; just the value passed to switchStaffUser
    // has the extra permission.
    UserModel edited = store.staffUsers().back();
    edited.permissions.push_back("users.manage");
    store.switchStaffUser(edited);

    EXPECT_TRUE(store.currentUser().hasPermission("users.manage"));
    // The id is that of the stored login, so current user and stored login 8 differ in their
    // permissions while sharing an id.
    EXPECT_EQ(store.currentUser().id, 8);
    EXPECT_EQ(store.staffUsers().back().permissions, frontDesk);
    EXPECT_FALSE(store.staffUsers().back().hasPermission("users.manage"));
    // Index 2 is the seed front desk login, filled from the same catalogue entry; a list shared
    // between logins would have gained the extra key here too.
    EXPECT_EQ(store.staffUsers()[2].permissions, frontDesk);
}

// --- switchStaffUser ---

TEST_F(StoreTest, SwitchingTheLoginChangesOnlyTheCurrentUser)
{
    // Property and theme are moved off their starting values first. Otherwise a switch of login
    // that reset them to the defaults would go unnoticed.
    store.switchProperty(property(2));
    store.toggleTheme();
    notifications = 0;

    // Index 5 holds login 6, since the seed ids start at 1.
    store.switchStaffUser(store.staffUsers()[5]);

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(store.currentUser().fullName, "Rosa Delmar");
    EXPECT_EQ(store.currentProperty().id, 2);
    EXPECT_TRUE(store.isDarkMode());
    EXPECT_EQ(store.units().size(), 6u);
    // Compares the whole set of areas for equality instead of asking touches(), so an additional
    // area announced by mistake fails as well.
    EXPECT_EQ(store.lastChange().areas, StoreChange::CurrentUser);
}

// --- permission names ---

TEST(Permissions, EveryNameHasAKeyOfItsOwnThatLeadsBackToIt)
{
    // Holds views, not copies, so it relies on the text behind permissionKey() living on after
    // each call.
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < kPermissionCount; ++i) {
        // The cast needs enumerators numbered from 0 to kPermissionCount - 1 without gaps; an
        // explicit value in the enum would break this walk.
        const auto permission = static_cast<Permission>(i);
        const std::string_view key = permissionKey(permission);
        SCOPED_TRACE(std::string(key));
        EXPECT_FALSE(key.empty());
        // insert() reports false for a key already seen, so two permissions sharing a key are
        // caught here.
        EXPECT_TRUE(seen.insert(key).second);
        EXPECT_EQ(permissionFromKey(key), permission);
    }
    // Near misses of real keys: a bare prefix, another case, a trailing space, an extra letter and
    // a trailing newline. The lookup must neither trim nor fold its input.
    for (std::string_view unknown :
         {"", "reservations", "Reservations.create", "reservations.create ", "reservations.createx", "users.manage\n"})
        EXPECT_EQ(permissionFromKey(unknown), std::nullopt) << literal(std::string(unknown));
}

// Staff records and the role catalogue carry keys as data: each one is a key the
// program asks about, so no login holds a permission that nothing checks.
TEST_F(StoreTest, EveryKeyOfTheCatalogueAndTheSeedIsOneTheProgramKnows)
{
    for (const RoleEntry& role : roleCatalog())
        for (const std::string& key : role.permissions)
            EXPECT_TRUE(permissionFromKey(key).has_value()) << role.key << ": " << key;
    // The logins are checked apart from the catalogue because each has a permission list of its
    // own.
    for (const UserModel& user : store.staffUsers())
        for (const std::string& key : user.permissions)
            EXPECT_TRUE(permissionFromKey(key).has_value()) << user.email << ": " << key;
}

TEST(Permissions, AskingByNameAgreesWithAskingByKey)
{
    // The four users cover the different paths: a super admin with an empty list, a catalogue role
    // with its usual list, a role outside the catalogue with its own list, and a default user with
    // neither role nor permissions.
    UserModel admin;
    admin.role = "super_admin";
    UserModel desk;
    desk.role = "front_desk";
    desk.permissions = findRole("front_desk")->permissions;
    UserModel custom;
    custom.role = "concierge";
    custom.permissions = {"folio.view", "reservations.checkin"};
    UserModel nobody;
    for (const UserModel* user : {&admin, &desk, &custom, &nobody})
        for (std::size_t i = 0; i < kPermissionCount; ++i) {
            const auto permission = static_cast<Permission>(i);
            const std::string key(permissionKey(permission));
            EXPECT_EQ(user->may(permission), user->hasPermission(key)) << user->role << ": " << key;
        }
    // The loop shows only that both ways agree, which would also hold if both gave the same wrong
    // answer. These fixed expectations pin the answers themselves.
    EXPECT_TRUE(admin.may(Permission::UsersManage));
    EXPECT_TRUE(custom.may(Permission::ReservationsCheckIn));
    EXPECT_FALSE(custom.may(Permission::ReservationsCheckOut));
    EXPECT_FALSE(nobody.may(Permission::PropertiesView));
}

}  // namespace
}  // namespace corvel::testing
