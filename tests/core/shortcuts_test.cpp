// The shortcut sheet's list: what each login is offered, in groups, each key once.

#include "core/shortcuts.h"
#include "core/navigation.h"
#include "core/seed_data.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvel {
namespace {

using testing::caseName;
using testing::literal;

// Returns a pointer because null is a meaningful result here: it stands for nobody being logged
// in. The static list keeps the pointer valid after the call.
const UserModel* seedLogin(const std::string& role)
{
    if (role.empty())
        return nullptr;
    static const auto users = seed::staffUsers();
    for (const auto& u : users)
        if (u.role == role)
            return &u;
    throw std::runtime_error("no seed login with role " + role);
}

// Looks at every alternative of an entry, so "Ctrl+/" finds the same entry as "F1". The result
// points into the given list, which the caller has to keep alive while using it.
const ShortcutEntry* entryWith(const std::vector<ShortcutEntry>& list, const std::string& sequence)
{
    for (const auto& e : list)
        if (std::find(e.sequences.begin(), e.sequences.end(), sequence) != e.sequences.end())
            return &e;
    return nullptr;
}

struct RoleCase {
    const char* role;  // "" for no login
    std::vector<std::string> offered;
    // Checked separately because a list that offered everything would satisfy all the expectations
    // in offered.
    std::vector<std::string> withheld;
};

void PrintTo(const RoleCase& c, std::ostream* os)
{
    *os << "role=" << literal(c.role);
}

class ShortcutsOfARole : public ::testing::TestWithParam<RoleCase> {};

TEST_P(ShortcutsOfARole, OfferOnlyWhatTheLoginCanUse)
{
    const RoleCase& c = GetParam();
    // Kept in a local variable, since entryWith returns pointers into it.
    const auto list = shortcutsFor(seedLogin(c.role));
    for (const auto& sequence : c.offered)
        EXPECT_NE(entryWith(list, sequence), nullptr) << sequence << " missing";
    for (const auto& sequence : c.withheld)
        EXPECT_EQ(entryWith(list, sequence), nullptr) << sequence << " offered";
}

// The digits follow the rail positions, so "Ctrl+3" comes and goes with the third module. Without
// a login nothing is expected to be withheld, as for the super admin.
INSTANTIATE_TEST_SUITE_P(
    Roles, ShortcutsOfARole,
    ::testing::Values(
        RoleCase{
            "", {"Ctrl+1", "Ctrl+3", "Ctrl+9", "Ctrl+0", "Ctrl+F", "Ctrl+N", "Ctrl+C", "Menu", "F1", "Ctrl+/"}, {}},
        RoleCase{"super_admin", {"Ctrl+0", "Ctrl+F", "Ctrl+N", "Ctrl+C", "Shift+F10", "Ctrl+Shift+L"}, {}},
        RoleCase{"front_desk", {"Ctrl+3", "Ctrl+F", "Ctrl+N", "Ctrl+C"}, {"Ctrl+5", "Ctrl+7", "Ctrl+0"}},
        // Sees the reservations but may not create one.
        RoleCase{"night_auditor", {"Ctrl+3", "Ctrl+F", "Ctrl+C"}, {"Ctrl+N", "Ctrl+6"}},
        RoleCase{"accountant", {"Ctrl+4", "Ctrl+5", "Ctrl+C", "F1"}, {"Ctrl+3", "Ctrl+F", "Ctrl+N"}},
        RoleCase{"housekeeper",
                 {"Ctrl+1", "Ctrl+6", "Ctrl+C", "Shift+F10", "F1", "Ctrl+Shift+L"},
                 {"Ctrl+2", "Ctrl+3", "Ctrl+F", "Ctrl+N", "Ctrl+0"}},
        RoleCase{"mall_manager", {"Ctrl+4", "Ctrl+7", "Ctrl+C"}, {"Ctrl+F", "Ctrl+N", "Ctrl+8"}}),
    [](const auto& info) { return caseName(*info.param.role ? info.param.role : "nobody"); });

TEST(ShortcutList, OpensExactlyTheModulesTheRailShows)
{
    for (const auto& user : seed::staffUsers()) {
        std::vector<std::string> opened;
        for (const auto& e : shortcutsFor(&user)) {
            // at() throws on an entry without sequences instead of reading past the end.
            const std::string& keys = e.sequences.at(0);
            // Picks out exactly "Ctrl+" and one digit: "Ctrl+3" passes, "Ctrl+F" fails on its last
            // character and "Ctrl+Shift+L" on its length.
            if (keys.size() == 6 && keys.rfind("Ctrl+", 0) == 0 && keys[5] >= '0' && keys[5] <= '9')
                opened.push_back(keys + " " + e.action);
        }
        std::vector<std::string> rail;
        // Rebuilds the expected text from the navigation tables, so index 0 gives "Ctrl+1 Open "
        // and the first module's label. Comparing whole vectors then checks order, wording and
        // completeness together.
        for (std::size_t i : visibleModules(&user))
            rail.push_back(moduleShortcut(i) + " Open " + moduleTable()[i].label);
        EXPECT_EQ(opened, rail) << user.role;
    }
}

TEST(ShortcutList, GroupsFollowEachOtherAndNoKeyDoesTwoThings)
{
    // A null user gives the unrestricted list, so a clash between any two of its entries can show
    // up.
    const auto list = shortcutsFor(nullptr);
    ASSERT_FALSE(list.empty());
    // With < as the comparison, neighbours of equal group are fine, but a group that resumes after
    // a later one fails. The groups must also come in the order of their enumerators.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [](const ShortcutEntry& a, const ShortcutEntry& b) { return a.group < b.group; }));
    // Every group has entries: the sheet shows no empty heading.
    std::set<ShortcutGroup> groups;
    for (const auto& e : list)
        groups.insert(e.group);
    EXPECT_EQ(groups.size(), 4u);

    // A window shortcut bound twice would fire neither; every entry says something.
    std::set<std::string> bound;
    for (const auto& e : list) {
        EXPECT_FALSE(e.sequences.empty()) << e.action;
        EXPECT_FALSE(e.action.empty());
        // Entries with another kind of binding are skipped, so they may name a key that is used
        // elsewhere.
        if (e.binding != KeyBinding::Shortcut)
            continue;
        // Each alternative counts as a binding: an entry with two sequences adds both to the set.
        for (const auto& sequence : e.sequences)
            EXPECT_TRUE(bound.insert(sequence).second) << sequence << " bound twice";
    }
}

TEST(ShortcutList, KeysReadAsAlternatives)
{
    const auto list = shortcutsFor(nullptr);
    const ShortcutEntry* help = entryWith(list, "F1");
    ASSERT_NE(help, nullptr);
    // The alternatives are joined with "or" in their stored order; a single sequence, as for the
    // copy entry below, stands alone.
    EXPECT_EQ(shortcutKeysText(*help), "F1 or Ctrl+/");
    EXPECT_EQ(shortcutGroupTitle(help->group), "Screen");
    const ShortcutEntry* copy = entryWith(list, "Ctrl+C");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(shortcutKeysText(*copy), "Ctrl+C");
    EXPECT_EQ(shortcutGroupTitle(copy->group), "Tables");
}

}  // namespace
}  // namespace corvel
