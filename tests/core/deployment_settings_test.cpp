#include "store_fixture.h"

#include "core/api_key.h"
#include "core/deployment_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace corvel::testing {
namespace {

constexpr const char* kFileKey = "crv_key_d101_00112233445566778899aabbccddeeff0011223344556677";
constexpr const char* kEnvKey = "crv_key_d101_ffeeddccbbaa99887766554433221100ffeeddccbbaa9988";

std::string settingsFile(const std::string& key, const std::string& origin)
{
    return "# Deployment settings\n"
           "tenant_api_key = " + key + "\n"
           "\n"
           "backend_origin = " + origin + "\n";
}

class DeploymentSettingsTest : public ::testing::Test {
protected:
    DeploymentSettings resolve(const std::optional<std::string>& file)
    {
        const EnvironmentLookup lookup = [this](const std::string& name) -> std::optional<std::string> {
            const auto it = env.find(name);
            if (it == env.end())
                return std::nullopt;
            return it->second;
        };
        return resolveDeploymentSettings(file, lookup, random, diagnostics);
    }

    std::size_t diagnosticLines() const
    {
        const std::string text = diagnostics.str();
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    std::map<std::string, std::string> env;
    CountingRandomSource random;
    std::ostringstream diagnostics;
};

TEST_F(DeploymentSettingsTest, ReadsKeyAndOriginFromTheFileQuietly)
{
    const auto s = resolve(settingsFile(kFileKey, "https://pms.example.test"));
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test");
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(DeploymentSettingsTest, ToleratesCrLfCommentsSpacesAndAByteOrderMark)
{
    const std::string file = "\xEF\xBB\xBFtenant_api_key=" + std::string(kFileKey) +
                             "\r\n  # backend_origin = https://wrong.example.test\r\n"
                             "   backend_origin   =   https://pms.example.test/  \r\n"
                             "not a setting line\r\n";
    const auto s = resolve(file);
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test");  // trailing slash dropped
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(DeploymentSettingsTest, ALaterLineOverridesAnEarlierOne)
{
    const auto s = resolve(settingsFile(kEnvKey, "https://old.example.test") +
                           settingsFile(kFileKey, "https://pms.example.test"));
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test");
}

TEST_F(DeploymentSettingsTest, EnvironmentOverridesTheFile)
{
    env["CORVEL_TENANT_API_KEY"] = kEnvKey;
    env["CORVEL_BACKEND_ORIGIN"] = "https://staging.example.test";
    const auto s = resolve(settingsFile(kFileKey, "https://pms.example.test"));
    EXPECT_EQ(s.tenantApiKey, kEnvKey);
    EXPECT_EQ(s.backendOrigin, "https://staging.example.test");
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(DeploymentSettingsTest, EnvironmentAloneIsEnough)
{
    env["CORVEL_TENANT_API_KEY"] = std::string("  ") + kEnvKey + "\n";
    const auto s = resolve(std::nullopt);
    EXPECT_EQ(s.tenantApiKey, kEnvKey);
    EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
}

struct BadKeyCase {
    const char* name;
    std::optional<std::string> fileKey;  // absent: no key line at all
    std::optional<std::string> envKey;
};

class BadKey : public DeploymentSettingsTest, public ::testing::WithParamInterface<BadKeyCase> {};

TEST_P(BadKey, ReportsOneLineWithoutTheKeyAndUsesAFreshOne)
{
    const BadKeyCase& c = GetParam();
    std::string file = "backend_origin = https://pms.example.test\n";
    if (c.fileKey)
        file += "tenant_api_key = " + *c.fileKey + "\n";
    if (c.envKey)
        env["CORVEL_TENANT_API_KEY"] = *c.envKey;

    const auto s = resolve(file);

    EXPECT_EQ(diagnosticLines(), 1u);
    const std::string message = diagnostics.str();
    for (const auto* bad : {&c.fileKey, &c.envKey}) {
        if (*bad && !(*bad)->empty()) {
            EXPECT_EQ(message.find(**bad), std::string::npos) << message;
        }
    }
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
    EXPECT_EQ(s.tenantApiKey.size(), 61u);
    // Bytes 0, 1, 2 ... from the injected source.
    EXPECT_TRUE(s.tenantApiKey.starts_with("crv_key_d101_000102")) << s.tenantApiKey;
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadKey,
    ::testing::Values(
        BadKeyCase{"Missing", std::nullopt, std::nullopt},
        BadKeyCase{"Empty", std::string(""), std::nullopt},
        BadKeyCase{"WrongDataId", std::string("crv_key_d999_7f3a9c2e5b8d41f6a0c7e9b2"), std::nullopt},
        BadKeyCase{"NotHex", std::string("crv_key_d101_secretpassword"), std::nullopt},
        BadKeyCase{"Quoted", "\"" + std::string(kFileKey) + "\"", std::nullopt},
        BadKeyCase{"UpperCaseHex", std::string("crv_key_d101_ABCDEF0123"), std::nullopt},
        BadKeyCase{"ShortTail", std::string("crv_key_d101_18f2a3b4c5d"), std::nullopt},
        BadKeyCase{"LongTail", std::string(kFileKey) + "0", std::nullopt},
        BadKeyCase{"BadEnvOverGoodFile", std::string(kFileKey), std::string("sk_live_leakme123")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeploymentSettingsTest, NoFileAtAllGivesAFreshKeyAndTheDefaultOrigin)
{
    const auto s = resolve(std::nullopt);
    EXPECT_EQ(diagnosticLines(), 1u);
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
    EXPECT_EQ(s.backendOrigin, "https://cloud.corvelpms.com");
}

TEST_F(DeploymentSettingsTest, MissingOrEmptyOriginFallsBackSilently)
{
    for (const char* origin : {"", "   "}) {
        SCOPED_TRACE(origin);
        diagnostics.str("");
        const auto s = resolve("tenant_api_key = " + std::string(kFileKey) +
                               "\nbackend_origin =" + origin + "\n");
        EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
        EXPECT_EQ(diagnostics.str(), "");
    }
}

TEST_F(DeploymentSettingsTest, InsecureOrPathOriginFallsBackWithOneLine)
{
    for (const char* origin : {"http://pms.example.test", "https://pms.example.test/api", "https://"}) {
        SCOPED_TRACE(origin);
        diagnostics.str("");
        const auto s = resolve(settingsFile(kFileKey, origin));
        EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
        EXPECT_EQ(diagnosticLines(), 1u);
        EXPECT_EQ(s.tenantApiKey, kFileKey);
    }
}

struct OriginCase {
    const char* name;
    std::string origin;
    bool accepted;
};

class OriginAllowList : public DeploymentSettingsTest,
                        public ::testing::WithParamInterface<OriginCase> {};

// The origin ends up in shell commands users copy: only https, a host name and a
// port pass; everything else falls back to the default with the one-line message.
TEST_P(OriginAllowList, AcceptsOnlyHttpsHostAndPort)
{
    const OriginCase& c = GetParam();
    for (const bool fromEnvironment : {false, true}) {
        SCOPED_TRACE(fromEnvironment ? "environment" : "file");
        diagnostics.str("");
        env.clear();
        std::string file = "tenant_api_key = " + std::string(kFileKey) + "\n";
        if (fromEnvironment)
            env["CORVEL_BACKEND_ORIGIN"] = c.origin;
        else
            file += "backend_origin = " + c.origin + "\n";
        const auto s = resolve(file);
        if (c.accepted) {
            EXPECT_EQ(s.backendOrigin, c.origin);
            EXPECT_EQ(diagnostics.str(), "");
        } else {
            EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
            EXPECT_EQ(diagnosticLines(), 1u);
        }
        EXPECT_EQ(s.tenantApiKey, kFileKey);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OriginAllowList,
    ::testing::Values(
        OriginCase{"PlainHost", "https://pms.example.test", true},
        OriginCase{"HostWithPort", "https://pms.example.test:8443", true},
        OriginCase{"SingleLabelWithHyphen", "https://my-host", true},
        OriginCase{"Digits", "https://10.0.0.7:443", true},
        OriginCase{"UserInfo", "https://user:pw@pms.example.test", false},
        OriginCase{"Dollar", "https://$(id).example.test", false},
        OriginCase{"Backquote", "https://`id`.example.test", false},
        OriginCase{"Semicolon", "https://a.test;rm", false},
        OriginCase{"Pipe", "https://a.test|sh", false},
        OriginCase{"Ampersand", "https://a.test&x", false},
        OriginCase{"ControlCharacter", "https://a.\x01test", false},
        OriginCase{"Tab", "https://a.\ttest", false},
        OriginCase{"Path", "https://a.test/api", false},
        OriginCase{"Query", "https://a.test?x=1", false},
        OriginCase{"Space", "https://a test", false},
        OriginCase{"EmptyLabel", "https://a..test", false},
        OriginCase{"LeadingHyphen", "https://-a.test", false},
        OriginCase{"TrailingDot", "https://a.test.", false},
        OriginCase{"EmptyPort", "https://a.test:", false},
        OriginCase{"PortZero", "https://a.test:0", false},
        OriginCase{"PortTooLarge", "https://a.test:65536", false},
        OriginCase{"PortNotDigits", "https://a.test:80a", false},
        OriginCase{"TwoPorts", "https://a.test:80:81", false},
        OriginCase{"NoHost", "https://:443", false},
        OriginCase{"Unicode", "https://h\xC3\xB6tel.test", false},
        OriginCase{"Http", "http://a.test", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeploymentSettingsTest, HashAfterAValueStartsAComment)
{
    const auto s = resolve("tenant_api_key = " + std::string(kFileKey) + "  # live key\n" +
                           "backend_origin = https://pms.example.test:8443# staging\n");
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test:8443");
    EXPECT_EQ(diagnostics.str(), "");
}

TEST(ApiBaseUrl, AppendsThePublicApiPath)
{
    EXPECT_EQ(apiBaseUrlFor("https://pms.example.test"),
              "https://pms.example.test/backend/index.php/api/v1/public");
    EXPECT_EQ(apiBaseUrlFor(kDefaultBackendOrigin),
              "https://cloud.corvelpms.com/backend/index.php/api/v1/public");
}

TEST(LoadDeploymentSettings, ReadsTheFileBesideTheProgram)
{
    // A folder of its own, so builds running side by side do not share it.
    std::uint8_t tag[8];
    OsRandomSource().fill(tag);
    std::string name = "corvel_settings_";
    for (std::uint8_t b : tag)
        name += std::to_string(b);
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder / "corvel_pms.conf", std::ios::binary);
        out << settingsFile(kFileKey, "https://pms.example.test");
    }
    CountingRandomSource random;
    std::ostringstream diagnostics;
    const auto s = loadDeploymentSettings(folder.string(), random, diagnostics);
    std::filesystem::remove_all(folder);

    // The process environment may override these on a developer's machine.
    if (!std::getenv("CORVEL_TENANT_API_KEY")) {
        EXPECT_EQ(s.tenantApiKey, kFileKey);
    }
    if (!std::getenv("CORVEL_BACKEND_ORIGIN")) {
        EXPECT_EQ(s.backendOrigin, "https://pms.example.test");
    }
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
}

TEST(LoadDeploymentSettings, TheShippedFileHoldsAWellFormedSeedKey)
{
    // The repository's settings file is what an installation starts with.
    const std::filesystem::path shipped = std::filesystem::path(CORVEL_SOURCE_DIR) / "config";
    ASSERT_TRUE(std::filesystem::exists(shipped / "corvel_pms.conf")) << shipped;
    std::ifstream in(shipped / "corvel_pms.conf", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    CountingRandomSource random;
    std::ostringstream diagnostics;
    const auto s = resolveDeploymentSettings(
        text.str(), [](const std::string&) { return std::optional<std::string>{}; }, random, diagnostics);
    EXPECT_EQ(diagnostics.str(), "");
    EXPECT_EQ(s.tenantApiKey.size(), 61u);
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
    EXPECT_EQ(s.backendOrigin, "https://cloud.corvelpms.com");
}

TEST(StoreFromSettings, NeverShowsTheKeyInItsBaseUrl)
{
    PmsState store(DeploymentSettings{kSeedKey, kOrigin});
    EXPECT_EQ(store.apiBaseUrl().find("crv_key"), std::string::npos);
    EXPECT_EQ(store.backendOrigin(), kOrigin);
}

}  // namespace
}  // namespace corvel::testing
