// Texts of the booking website and settings screens built from the store's values.

#include "store_fixture.h"

#include "case_text.h"
#include "theme/integration_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace corvel::testing {

using namespace corvel::theme;
namespace {

// Compares key masks, embed snippets, curl commands, a sample API response and guide lines with
// the exact strings expected. Tests on StoreTest feed the text functions with the store's origin,
// base URL, key, user, property and metrics, so after a regenerated key or a switched property
// those values are read from the store again before the next text is built. The remaining tests
// pass literals and need no store. Multi-line texts are compared whole or cut up by linesOf, which
// gives a line count or a single line to check.
const std::string kBullets =
    "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"
    "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";

// std::getline drops the line ends, and a final newline adds no extra element: "a\nb" and "a\nb\n"
// both give two lines. Tests that care how a text ends therefore look at back() as well. A blank
// line inside the text is kept as an empty string and counts.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Masks are compared as booleans so a failure never prints a whole key.
TEST_F(StoreTest, MaskShowsPrefixDataIdTwentyBulletsAndLastFourOfSeedAndNewKey)
{
    const std::string seedMask = maskedApiKey(store.tenantApiKey());
    EXPECT_TRUE(seedMask == "crv_key_d101" + kBullets + "e4b7") << seedMask;
    // The flag chooses between the mask (false) and the whole key (true).
    EXPECT_TRUE(shownApiKey(store.tenantApiKey(), false) == seedMask);
    EXPECT_TRUE(shownApiKey(store.tenantApiKey(), true) == kSeedKey);

    // The key changes inside the store, so the next mask must be built from a fresh tenantApiKey()
    // call; seedMask still describes the old key.
    store.regenerateTenantApiKey();
    // Counting random bytes 0..23: the new key ends in "...1617".
    const std::string newMask = maskedApiKey(store.tenantApiKey());
    EXPECT_TRUE(newMask == "crv_key_d101" + kBullets + "1617") << newMask;
    // Bytes 0 to 4 of the counted sequence print as 0001020304. Their absence shows that the start
    // of the random part is hidden and only its last four digits remain.
    EXPECT_TRUE(newMask.find("0001020304") == std::string::npos);
}

// One row of the host table. The name becomes the suffix of the generated test, so it has to
// differ from the other rows' names.
struct HostCase {
    const char* name;
    const char* origin;
    const char* host;
};

// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside HostCase.
// Without it a failing case would be printed as the raw bytes of three pointers.
void PrintTo(const HostCase& c, std::ostream* os)
{
    *os << "origin=" << literal(c.origin) << ", host=" << literal(c.host);
}

class BackendHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(BackendHostTest, TakesTheHostNameAlone)
{
    EXPECT_EQ(backendHostOf(GetParam().origin), GetParam().host);
}

// Scheme, user part, port and trailing slash are dropped. In the IPv6 row the brackets stay and
// only ":8443" goes, so the colons inside the brackets must not be taken for the start of a port.
INSTANTIATE_TEST_SUITE_P(Origins, BackendHostTest,
                         ::testing::Values(HostCase{"PlainHost", "https://cloud.corvelpms.com", "cloud.corvelpms.com"},
                                           HostCase{"Port", "https://pms.example.test:8443", "pms.example.test"},
                                           HostCase{"TrailingSlash", "https://pms.example.test/", "pms.example.test"},
                                           HostCase{"UserInfo", "https://user@pms.example.test", "pms.example.test"},
                                           HostCase{"BracketedIpv6", "https://[::1]:8443", "[::1]"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(TenantLabelTest, CapitalisesTheDataIdAndFallsBackToD101)
{
    // The label functions take the data id in lower case and capitalise it for display;
    // tenantDataIdOrDefault leaves the case alone. An empty id becomes d101 in both forms, while a
    // filled one such as d_mirage passes through unchanged.
    EXPECT_EQ(tenantDataIdLabel("d101"), "D101");
    EXPECT_EQ(tenantDataIdLabel(""), "D101");
    EXPECT_EQ(tenantDataIdOrDefault(""), "d101");
    EXPECT_EQ(tenantDataIdOrDefault("d_mirage"), "d_mirage");
    EXPECT_EQ(settingsTenantBadge("d101"), "TENANT D101");
    EXPECT_EQ(keyCardPrefixLine("d101"), "Mapped to dynamic tenant table prefix: D101");
}

TEST_F(StoreTest, IframeSnippetHasEightLinesWithOriginAndKey)
{
    const std::string snippet = iframeEmbedSnippet(store.backendOrigin(), store.tenantApiKey());
    // The style attribute is split over two literals here but is one line of the snippet, which is
    // why the count below is eight.
    const std::string expected =
        "<iframe\n"
        "  src=\"https://pms.example.test/booking-site/?api_key=" +
        std::string(kSeedKey) +
        "\"\n"
        "  width=\"100%\"\n"
        "  height=\"880\"\n"
        "  frameborder=\"0\"\n"
        "  style=\"border-radius: 12px; border: 1px solid #E0E0E0; box-shadow: 0 4px 20px "
        "rgba(0,0,0,0.08);\"\n"
        "  allow=\"payment\"\n"
        "></iframe>";
    EXPECT_TRUE(snippet == expected);
    EXPECT_EQ(linesOf(snippet).size(), 8u);
    // linesOf would also report eight lines if the text ended in a newline, so the missing final
    // newline needs its own check.
    EXPECT_NE(snippet.back(), '\n');
}

TEST_F(StoreTest, FetchSnippetHasNineLinesWithBaseUrlAndKey)
{
    const std::string snippet = fetchEmbedSnippet(store.apiBaseUrl(), store.tenantApiKey());
    // The base URL already ends in the API version, and the snippet appends only
    // "/public/room-types" to it.
    const std::string expected =
        "// Example: Query live room types from tenant website\n"
        "fetch(\"https://pms.example.test/backend/index.php/api/v1/public/room-types\", {\n"
        "  headers: {\n"
        "    \"X-API-Key\": \"" +
        std::string(kSeedKey) +
        "\",\n"
        "    \"Accept\": \"application/json\"\n"
        "  }\n"
        "})\n"
        ".then(res => res.json())\n"
        ".then(data => console.log(\"Room Catalog:\", data.data));";
    EXPECT_TRUE(snippet == expected);
    EXPECT_EQ(linesOf(snippet).size(), 9u);
}

TEST_F(StoreTest, CurlExampleHasNineLinesAndTheCopyIsLinesTwoAndThree)
{
    const std::string base = store.apiBaseUrl();
    const std::string key = store.tenantApiKey();
    const std::string example = curlRequestExample(base, key);
    // The empty line between the two commands counts: two comment lines, two lines for the GET,
    // one blank and four for the POST make nine.
    const std::string expected =
        "// Check availability with your API key:\n"
        "curl -X GET \"https://pms.example.test/backend/index.php/api/v1/public/availability"
        "?check_in=2026-10-15&check_out=2026-10-18\" \\\n"
        "  -H \"X-Tenant-Api-Key: " +
        key +
        "\"\n"
        "\n"
        "// Create reservation:\n"
        "curl -X POST \"https://pms.example.test/backend/index.php/api/v1/public/reservations\" \\\n"
        "  -H \"Content-Type: application/json\" \\\n"
        "  -H \"X-Tenant-Api-Key: " +
        key +
        "\" \\\n"
        "  -d '{\"unit_type_id\":1,\"guest_name\":\"Milo Hartwell\",\"guest_email\":\"" +
        std::string(kExampleGuestEmail) + "\"}'";
    EXPECT_TRUE(example == expected);
    const auto lines = linesOf(example);
    // Stops the test here on a wrong count, because lines[1] and lines[2] are read below.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_NE(example.back(), '\n');

    const std::string copy = curlAvailabilityCommand(base, key);
    // The copied command leaves out the comment line above it. linesOf removed the line ends, so
    // the one between the two lines is put back by hand and none follows the second.
    EXPECT_TRUE(copy == lines[1] + "\n" + lines[2]);
    EXPECT_NE(copy.back(), '\n');
}

TEST_F(StoreTest, RegeneratedKeyReachesEverySnippet)
{
    store.regenerateTenantApiKey();
    const std::string key = store.tenantApiKey();
    // Must hold before the loop: if the key had not changed, a text could not both contain the new
    // key and lack the seed key.
    ASSERT_FALSE(key == kSeedKey);
    // The texts are built once into a temporary list that lives until the loop ends, so the
    // reference stays valid. Finding the new key and not the old one shows that a text uses its
    // argument instead of a fixed key.
    for (const std::string& text :
         {iframeEmbedSnippet(store.backendOrigin(), key), fetchEmbedSnippet(store.apiBaseUrl(), key),
          curlAvailabilityCommand(store.apiBaseUrl(), key), publishingStep2(key), packageKeyLine(key),
          packageReadyMessage(key), testRequestText(key)}) {
        EXPECT_TRUE(text.find(key) != std::string::npos);
        EXPECT_TRUE(text.find(kSeedKey) == std::string::npos);
    }
}

// Builds the expected 13-line response, in which only the data id, the property name and the unit
// count vary. Units arrive as text and go in without quotes, since the JSON value is a number.
// Nothing is escaped here, so callers pass names that need no escaping.
std::string responseFor(const std::string& dataId, const std::string& name, const std::string& units)
{
    return "{\n"
           "  \"success\": true,\n"
           "  \"data\": {\n"
           "    \"tenant_dataid\": \"" +
           dataId +
           "\",\n"
           "    \"property_name\": \"" +
           name +
           "\",\n"
           "    \"star_rating\": 5,\n"
           "    \"currency\": \"USD\",\n"
           "    \"tax_rate\": 12.0,\n"
           "    \"check_in_time\": \"15:00\",\n"
           "    \"check_out_time\": \"11:00\",\n"
           "    \"available_units\": " +
           units +
           "\n"
           "  }\n"
           "}";
}

TEST_F(StoreTest, TestResponseWithSeedData)
{
    const std::string response =
        testApiResponse(store.currentUser().tenantDataId, store.currentProperty().name, store.dashboardMetrics());
    EXPECT_EQ(response, responseFor("d101", "The Grand Azure Luxury Hotel", "4"));
    EXPECT_EQ(linesOf(response).size(), 13u);
}

TEST_F(StoreTest, TestResponseKeepsUsdAndTwelvePercentForTheApartments)
{
    // A copy, so the model handed to switchProperty does not depend on the store's own list while
    // the store changes.
    const PropertyModel apartments = store.properties().at(1);
    ASSERT_EQ(apartments.type, "apartments");
    // Gives the test its meaning: with a property rate other than 12.0, the 12.0 in the response
    // can't have come from the property.
    ASSERT_NE(apartments.taxRate, 12.0);
    store.switchProperty(apartments);
    const std::string response =
        testApiResponse(store.currentUser().tenantDataId, store.currentProperty().name, store.dashboardMetrics());
    // The expected count is read after the switch, from the same metrics the response uses. The
    // dereference requires the metric to be present.
    EXPECT_EQ(response, responseFor("d101", "Azure Horizon Serviced Apartments",
                                    *store.dashboardMetrics().text("available_units")));
}

TEST(TestResponseTest, AvailableUnitsFollowsTheMetricAndFallsBackToFour)
{
    DashboardMetrics metrics;
    // 17 differs from the fallback of 4, so a match shows that the metric was read. Index 10 is
    // the eleventh line of the response, the last one inside "data".
    metrics.set("available_units", std::int64_t{17});
    EXPECT_EQ(linesOf(testApiResponse("d101", "H", metrics))[10], "    \"available_units\": 17");
    // A real value keeps its fraction and is not rounded to a whole number of units.
    metrics.set("available_units", 6.5);
    EXPECT_EQ(linesOf(testApiResponse("d101", "H", metrics))[10], "    \"available_units\": 6.5");
    // The fallback applies only once the metric is gone; with it still set, the next line would
    // read 6.5.
    ASSERT_TRUE(metrics.remove("available_units"));
    EXPECT_EQ(linesOf(testApiResponse("d101", "H", metrics))[10], "    \"available_units\": 4");
    EXPECT_EQ(linesOf(testApiResponse("", "H", metrics))[3], "    \"tenant_dataid\": \"d101\",");
}

// One row for the escaping table: the text as typed, and the same text as it must stand between
// JSON quotes.
struct EscapeCase {
    const char* name;
    const char* raw;
    const char* escaped;
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << "raw=" << literal(c.raw) << ", escaped=" << literal(c.escaped);
}

// Runs each row twice over: through jsonEscaped alone, and through a complete response that has
// the raw text inserted.
class JsonEscapeTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscapeTest, InsertedValuesStayInsideTheirString)
{
    const auto& c = GetParam();
    EXPECT_EQ(jsonEscaped(c.raw), c.escaped);
    // The raw text serves as both data id and property name. A newline left unescaped would
    // therefore add two lines, giving 15 instead of 13 and moving the name away from index 4.
    const auto lines = linesOf(testApiResponse(c.raw, c.raw, DashboardMetrics{}));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[4], std::string("    \"property_name\": \"") + c.escaped + "\",");
}

INSTANTIATE_TEST_SUITE_P(Names, JsonEscapeTest,
                         ::testing::Values(EscapeCase{"Plain", "The Grand Azure Luxury Hotel",
                                                      "The Grand Azure Luxury Hotel"},
                                           EscapeCase{"Quotes", "The \"Azure\" Inn", "The \\\"Azure\\\" Inn"},
                                           EscapeCase{"Backslashes", "C:\\Suites\\", "C:\\\\Suites\\\\"},
                                           EscapeCase{"NewlineAndTab", "Two\nLines\tTab", "Two\\nLines\\tTab"},
                                           EscapeCase{"ControlCharacter", "Bell\x07", "Bell\\u0007"},
                                           EscapeCase{"NonAscii", "Caf\u00e9 \u2022", "Caf\u00e9 \u2022"}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST(PackageTextsTest, FiveFilesInOrderWithThePropertyName)
{
    const auto files = packageFiles("Azure Horizon Serviced Apartments");
    // Gathering the names into one vector checks their order in a single comparison, and a failure
    // prints the full list.
    const std::vector<std::string> names = {files[0].name, files[1].name, files[2].name, files[3].name, files[4].name};
    EXPECT_EQ(names, (std::vector<std::string>{"index.html", "css/booking.css", "js/booking-engine.js",
                                               "assets/ & favicons", "README.md"}));
    EXPECT_EQ(files[0].description,
              "Luxury responsive booking portal customized with Azure Horizon Serviced Apartments.");
    EXPECT_EQ(files[4].description, "Hostinger & cPanel 1-click upload instructions.");
}

TEST(PackageTextsTest, ReadyMessageNamesTheKeyInQuotes)
{
    EXPECT_EQ(packageReadyMessage("K1"),
              "\u2713 Package ready! API Key \"K1\" copied. Files located in `h:/pms/booking-site/`.");
    EXPECT_EQ(packageKeyLine("K1"), "Pre-configured with your API Key: K1");
    EXPECT_EQ(packageEndpointLine("https://h/x"), "API Endpoint: https://h/x");
    EXPECT_EQ(settingsEndpointLine("https://h/x"), "Endpoint: https://h/x");
}

TEST(GuideTextsTest, HostsAndBackquotesAreInserted)
{
    // The host is filled in, but {dataid}_ is meant to reach the screen literally, braces
    // included.
    EXPECT_EQ(workflowApiStepText("pms.example.test"),
              "Browser calls pms.example.test with your tenant key. Switches to your {dataid}_ "
              "tables.");
    EXPECT_EQ(workflowGuestStepText(),
              "Guest visits your domain (e.g. " + std::string(kExampleBookingHost) + ") or WordPress page.");
    EXPECT_EQ(publishingStep2("K1"),
              "Step 2: In `js/booking-engine.js`, verify `PMS_CONFIG.apiKey` matches your key "
              "above: \"K1\".");
    EXPECT_EQ(deployUploadStepText(), "Extract files directly into `public_html` or sub-domain `" +
                                          std::string(kExampleBookingHost) + "` on your hosting provider.");
    EXPECT_EQ(staffRoleLine("a@b.c", "Front Desk Agent"), "a@b.c \u2022 Role: Front Desk Agent");
}

}  // namespace
}  // namespace corvel::testing
