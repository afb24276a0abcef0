/*
 * Checks how module positions, Ctrl+digit shortcuts and module keys map onto each other, and how a
 * login narrows what a digit opens. The parameterised cases turn a role into a seed login through
 * seedLogin, or into a null user for an empty role, and compare the result with an expected module
 * index. Digits 1 to 9 mean index digit - 1, and digit 0 means index 9. Numbers outside the ten
 * modules must give an empty result, not the nearest module.
 */
#include "core/navigation.h"
#include "core/seed_data.h"

#include "case_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace corvel {
namespace {

using testing::caseName;
using testing::literal;

// The list is a function-local static, so the address the test takes of the returned login stays
// valid. An unknown role throws, so a mistyped case fails instead of running as no login.
const UserModel& seedLogin(const std::string& role)
{
    static const auto users = seed::staffUsers();
    for (const auto& u : users)
        if (u.role == role)
            return u;
    throw std::runtime_error("no seed login with role " + role);
}

TEST(ModuleShortcuts, CtrlDigitsInRailOrderThenZero)
{
    const std::string expected[] = {"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+5",
                                    "Ctrl+6", "Ctrl+7", "Ctrl+8", "Ctrl+9", "Ctrl+0"};
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(moduleShortcut(i), expected[i]) << i;
    EXPECT_EQ(moduleShortcut(10), "");
}

struct ShortcutCase {
    const char* role;  // "" for no login
    int digit;
    // Empty when the digit opens nothing, either because it is out of range or because the login
    // may not see that module.
    std::optional<std::size_t> module;
};

void PrintTo(const ShortcutCase& c, std::ostream* os)
{
    *os << "role=" << literal(c.role) << ", digit=" << c.digit << ", module=";
    if (c.module)
        *os << *c.module;
    else
        *os << "none";
}

class ShortcutTarget : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutTarget, OpensOnlyModulesTheLoginMaySee)
{
    const ShortcutCase& c = GetParam();
    const UserModel* user = *c.role ? &seedLogin(c.role) : nullptr;
    EXPECT_EQ(moduleForShortcutDigit(c.digit, user), c.module);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortcutTarget,
                         ::testing::Values(ShortcutCase{"", 1, 0}, ShortcutCase{"", 9, 8}, ShortcutCase{"", 0, 9},
                                           ShortcutCase{"", -1, std::nullopt}, ShortcutCase{"", 10, std::nullopt},
                                           ShortcutCase{"super_admin", 5, 4}, ShortcutCase{"housekeeper", 1, 0},
                                           ShortcutCase{"housekeeper", 6, 5},
                                           ShortcutCase{"housekeeper", 3, std::nullopt},
                                           ShortcutCase{"housekeeper", 0, std::nullopt}),
                         [](const auto& info) {
                             const std::string role = *info.param.role ? info.param.role : "nobody";
                             const int digit = info.param.digit;
                             // The sign is spelled out, so digit -1 without a login becomes
                             // "nobody_minus1" and stays distinct from digit 1.
                             return caseName(role + "_" +
                                             (digit < 0 ? "minus" + std::to_string(-digit) : std::to_string(digit)));
                         });

TEST(ModuleIndex, OnlyZeroToNineNameAModule)
{
    EXPECT_EQ(moduleKeyAt(0), "dashboard");
    EXPECT_EQ(moduleKeyAt(9), "settings");
    // The smallest value is written as -max - 1 because its positive counterpart does not fit in a
    // long long. Cut down to 32 bits it would be 0 and wrongly name the dashboard, so these
    // extremes also catch a narrowing index.
    for (long long outside : {-1LL, 10LL, -9223372036854775807LL - 1, 9223372036854775807LL})
        EXPECT_EQ(moduleKeyAt(outside), std::nullopt) << outside;
}

}  // namespace
}  // namespace corvel
