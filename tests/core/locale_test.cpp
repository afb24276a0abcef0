// Number texts under a locale whose decimal mark is a comma. The toolkit applies
// the user's locale to the C library at start-up, so every text built while it is
// active must still use "." and no grouping, and must read back.

#include "core/billing_rules.h"
#include "core/dashboard_metrics.h"
#include "core/format.h"
#include "core/front_office_rules.h"
#include "core/text_table.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace corvel {
namespace {

class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::setlocale(LC_ALL, nullptr);
        // The test command generates this locale; without it the test would prove nothing.
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "locale de_DE.UTF-8 is not installed (scripts/deps.sh generates it)";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.2f", 1.5);
        ASSERT_STREQ(probe, "1,50") << "the C library does not format with a comma here";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

TEST_F(CommaDecimalLocale, MoneyPercentAndFiguresUseAPoint)
{
    EXPECT_EQ(formatMoney(120.0), "$120.00");
    EXPECT_EQ(formatMoney(1234567.891), "$1234567.89");
    EXPECT_EQ(formatMoneyWhole(1250.5), "$1251");
    EXPECT_EQ(billing::taxRateText(12.0), "12.0%");
    EXPECT_EQ(billing::taxRateText(7.25), "7.3%");
    EXPECT_EQ(formatReal(78.5), "78.5");
    EXPECT_EQ(formatMetric(310.0), "310.0");
    EXPECT_EQ(billing::monthlyFigureText(18700.0), "$18700 / mo");
    EXPECT_EQ(billing::areaText(120.0), "120.0 m\u00B2");
}

TEST_F(CommaDecimalLocale, PrefilledBalanceReadsBackAsTheAmount)
{
    // The payment dialog offers the balance; posting it unchanged must be accepted.
    for (const double balance : {120.0, 0.5, 1.005, 9999999.0}) {
        const std::string prefill = billing::balancePrefill(balance);
        const auto read = billing::parsePostingAmount(prefill);
        ASSERT_TRUE(read.has_value()) << prefill;
        EXPECT_EQ(formatMoney(*read), "$" + prefill);
    }
    EXPECT_EQ(readNightlyRate("450.5", 3).value, 450.5);
    EXPECT_EQ(billing::readLeaseRent("4200.75").value, 4200.75);
    // A comma is not a decimal mark anywhere in the program.
    EXPECT_FALSE(billing::parsePostingAmount("120,00").has_value());
}

TEST_F(CommaDecimalLocale, CopiedTablesWriteNumbersWithAPoint)
{
    TextTable table({"Amount", "Area"});
    table.addRow({TextTable::number(-1234567.891, 2), TextTable::number(120.5, 1)});
    EXPECT_EQ(table.tsv(), "Amount\tArea\n-1234567.89\t120.5\n");
    EXPECT_NE(table.html().find("<td>-1234567.89</td><td>120.5</td>"), std::string::npos) << table.html();
}

}  // namespace
}  // namespace corvel
