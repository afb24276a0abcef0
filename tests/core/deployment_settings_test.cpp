/*
 * Checks how the tenant key and the backend origin are chosen from settings text, the environment
 * and built-in defaults, and where the settings file is looked for. The first tests hand text and
 * a map-backed lookup straight to the resolver. Later ones compare the list of candidate paths,
 * and the last group writes real files to a temporary tree and loads them through that same list.
 * Most tests compare two results, the returned settings and the text left in a diagnostics stream,
 * because a usable configuration must print nothing and a refused value exactly one line.
 * Environment entries and files have to be in place before the call that resolves or loads, as
 * nothing is read again afterwards.
 */
#include "store_fixture.h"

#include "case_text.h"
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
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace corvel::testing {
namespace {

// Both keys are well formed: a prefix of 13 characters and 48 hex digits make 61. They differ from
// the first hex digit on, so a comparison tells which source won, and neither begins with the
// 000102 of a generated key.
constexpr const char* kFileKey = "crv_key_d101_00112233445566778899aabbccddeeff0011223344556677";
constexpr const char* kEnvKey = "crv_key_d101_ffeeddccbbaa99887766554433221100ffeeddccbbaa9988";

// The comment line and the blank line are there so that tests using this text also pass over lines
// that set nothing. The text ends in a newline, which lets two results be joined into one file.
std::string settingsFile(const std::string& key, const std::string& origin)
{
    return "# Deployment settings\n"
           "tenant_api_key = " +
           key +
           "\n"
           "\n"
           "backend_origin = " +
           origin + "\n";
}

// GoogleTest builds a new fixture object for each test, so a test starts with an empty
// environment, a byte source at its beginning and an empty diagnostics stream. Loops inside one
// test share these and must reset what they depend on.
class DeploymentSettingsTest : public ::testing::Test {
protected:
    // Passing nullopt means there is no settings file, which differs from a file with empty text.
    // The diagnostics stream is not cleared here, so a second call in the same test adds to the
    // output of the first.
    DeploymentSettings resolve(const std::optional<std::string>& file)
    {
        // Captures the fixture, not a copy of the map, so the lookup sees whatever the test put in
        // env before calling resolve.
        const EnvironmentLookup lookup = [this](const std::string& name) -> std::optional<std::string> {
            const auto it = env.find(name);
            // An unset variable gives nullopt, while one set to an empty text gives that empty
            // text, so the resolver can tell the two apart.
            if (it == env.end())
                return std::nullopt;
            return it->second;
        };
        return resolveDeploymentSettings(file, lookup, random, diagnostics);
    }

    // Counts newline characters, so a message is counted only once it is ended by a newline, and a
    // message broken over two lines counts as 2.
    std::size_t diagnosticLines() const
    {
        const std::string text = diagnostics.str();
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }

    // Stands in for the process environment, so variables set on the machine running the tests
    // cannot change a result.
    std::map<std::string, std::string> env;
    // Hands out the bytes 0, 1, 2 and so on, which makes a generated key predictable.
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
    // One text gathers several oddities: a byte order mark right before the first name, CR LF line
    // ends, an indented comment holding a wrong origin, spaces around the equals sign and a line
    // without one. The escape \xBF ends before the t only because t is no hex digit; a name
    // starting with a to f would be swallowed by it.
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
    // The earlier block carries the other key and another origin, so a resolver that kept the
    // first value would fail both comparisons.
    const auto s =
        resolve(settingsFile(kEnvKey, "https://old.example.test") + settingsFile(kFileKey, "https://pms.example.test"));
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test");
}

TEST_F(DeploymentSettingsTest, EnvironmentOverridesTheFile)
{
    // Both settings are present in both places with different values, which shows that each is
    // overridden and that doing so is not worth a message.
    env["CORVEL_TENANT_API_KEY"] = kEnvKey;
    env["CORVEL_BACKEND_ORIGIN"] = "https://staging.example.test";
    const auto s = resolve(settingsFile(kFileKey, "https://pms.example.test"));
    EXPECT_EQ(s.tenantApiKey, kEnvKey);
    EXPECT_EQ(s.backendOrigin, "https://staging.example.test");
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(DeploymentSettingsTest, EnvironmentAloneIsEnough)
{
    // Spaces before the key and a newline after it must be trimmed from an environment value too,
    // or the key would count as malformed and be replaced.
    env["CORVEL_TENANT_API_KEY"] = std::string("  ") + kEnvKey + "\n";
    const auto s = resolve(std::nullopt);
    EXPECT_EQ(s.tenantApiKey, kEnvKey);
    // The origin is set nowhere, so the default is expected here although the key came from the
    // environment.
    EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
}

// One way of configuring an unusable key. Where both fields are set, the environment's key is the
// one that gets judged.
struct BadKeyCase {
    const char* name;
    std::optional<std::string> fileKey;  // absent: no key line at all
    // Absent means that the variable is not set at all.
    std::optional<std::string> envKey;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadKeyCase.
void PrintTo(const BadKeyCase& c, std::ostream* os)
{
    *os << "fileKey=" << literalOrNone(c.fileKey) << ", envKey=" << literalOrNone(c.envKey);
}

// The base fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadKey : public DeploymentSettingsTest, public ::testing::WithParamInterface<BadKeyCase> {};

TEST_P(BadKey, ReportsOneLineWithoutTheKeyAndUsesAFreshOne)
{
    const BadKeyCase& c = GetParam();
    // The origin is good in each case, so the single diagnostic line can only be about the key.
    std::string file = "backend_origin = https://pms.example.test\n";
    if (c.fileKey)
        file += "tenant_api_key = " + *c.fileKey + "\n";
    if (c.envKey)
        env["CORVEL_TENANT_API_KEY"] = *c.envKey;

    const auto s = resolve(file);

    EXPECT_EQ(diagnosticLines(), 1u);
    const std::string message = diagnostics.str();
    // Walks over pointers to the two optionals: the first dereference gives the optional, the
    // second its text. Empty texts are skipped because find("") returns 0, never npos, and the
    // check would fail on the Empty case. The good file key of the last case must stay out of the
    // message as well.
    for (const auto* bad : {&c.fileKey, &c.envKey}) {
        if (*bad && !(*bad)->empty()) {
            EXPECT_EQ(message.find(**bad), std::string::npos) << message;
        }
    }
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
    // 13 characters of prefix, data id and underscores plus 48 hex digits. With two digits to a
    // byte, a fresh key takes 24 bytes from the source.
    EXPECT_EQ(s.tenantApiKey.size(), 61u);
    // Bytes 0, 1, 2 ... from the injected source.
    EXPECT_TRUE(s.tenantApiKey.starts_with("crv_key_d101_000102")) << s.tenantApiKey;
    // A refused key must not drag the origin from the same file down with it.
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test");
}

// The tails of ShortTail and LongTail have 11 and 49 digits, one too few by far and one just too
// long. Quoted shows that quotes are taken as part of the value and not stripped. In
// BadEnvOverGoodFile the bad variable still overrides the file: the test expects the generated
// key, not a return to the file's good one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadKey,
    ::testing::Values(BadKeyCase{"Missing", std::nullopt, std::nullopt},
                      BadKeyCase{"Empty", std::string(""), std::nullopt},
                      BadKeyCase{"WrongDataId", std::string("crv_key_d999_7f3a9c2e5b8d41f6a0c7e9b2"), std::nullopt},
                      BadKeyCase{"NotHex", std::string("crv_key_d101_secretpassword"), std::nullopt},
                      BadKeyCase{"Quoted", "\"" + std::string(kFileKey) + "\"", std::nullopt},
                      BadKeyCase{"UpperCaseHex", std::string("crv_key_d101_ABCDEF0123"), std::nullopt},
                      BadKeyCase{"ShortTail", std::string("crv_key_d101_18f2a3b4c5d"), std::nullopt},
                      BadKeyCase{"LongTail", std::string(kFileKey) + "0", std::nullopt},
                      BadKeyCase{"BadEnvOverGoodFile", std::string(kFileKey), std::string("sk_live_leakme123")}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(DeploymentSettingsTest, NoFileAtAllGivesAFreshKeyAndTheDefaultOrigin)
{
    const auto s = resolve(std::nullopt);
    // The one line is for the missing key; the missing origin adds none.
    EXPECT_EQ(diagnosticLines(), 1u);
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
    EXPECT_EQ(s.backendOrigin, "https://cloud.corvelpms.com");
}

TEST_F(DeploymentSettingsTest, MissingOrEmptyOriginFallsBackSilently)
{
    // With an empty text the line ends right after the equals sign, and with three spaces the
    // value is empty once trimmed. Both count as not set, hence no message.
    for (const char* origin : {"", "   "}) {
        SCOPED_TRACE(origin);
        // The stream is shared by the passes of the loop; without this, output of the first pass
        // would be blamed on the second.
        diagnostics.str("");
        const auto s = resolve("tenant_api_key = " + std::string(kFileKey) + "\nbackend_origin =" + origin + "\n");
        EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
        EXPECT_EQ(diagnostics.str(), "");
    }
}

TEST_F(DeploymentSettingsTest, InsecureOrPathOriginFallsBackWithOneLine)
{
    // Unlike a missing origin, one that is given but refused earns a line. The three values fail
    // for different reasons: the scheme, a path after the host, and no host at all.
    for (const char* origin : {"http://pms.example.test", "https://pms.example.test/api", "https://"}) {
        SCOPED_TRACE(origin);
        diagnostics.str("");
        const auto s = resolve(settingsFile(kFileKey, origin));
        EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
        EXPECT_EQ(diagnosticLines(), 1u);
        EXPECT_EQ(s.tenantApiKey, kFileKey);
    }
}

// An accepted origin must come back unchanged and quietly; a refused one gives the default origin
// and one line.
struct OriginCase {
    const char* name;
    std::string origin;
    bool accepted;
};

void PrintTo(const OriginCase& c, std::ostream* os)
{
    *os << "origin=" << literal(c.origin) << ", accepted=" << (c.accepted ? "true" : "false");
}

class OriginAllowList : public DeploymentSettingsTest, public ::testing::WithParamInterface<OriginCase> {};

// The origin ends up in shell commands users copy: only https, a host name and a
// port pass; everything else falls back to the default with the one-line message.
TEST_P(OriginAllowList, AcceptsOnlyHttpsHostAndPort)
{
    const OriginCase& c = GetParam();
    // Runs each case through both sources, so that an origin from the environment cannot slip past
    // the checks made on the file. No case holds a '#', since in the file that would cut the value
    // short before it is judged.
    for (const bool fromEnvironment : {false, true}) {
        SCOPED_TRACE(fromEnvironment ? "environment" : "file");
        diagnostics.str("");
        // Drops the variable of an earlier pass, which would otherwise override the origin in the
        // file and hide what the file alone gives.
        env.clear();
        std::string file = "tenant_api_key = " + std::string(kFileKey) + "\n";
        if (fromEnvironment)
            env["CORVEL_BACKEND_ORIGIN"] = c.origin;
        else
            file += "backend_origin = " + c.origin + "\n";
        const auto s = resolve(file);
        if (c.accepted) {
            // Compared with the input as it stands, so an origin with a trailing slash, which the
            // resolver drops, would not fit this table as accepted.
            EXPECT_EQ(s.backendOrigin, c.origin);
            EXPECT_EQ(diagnostics.str(), "");
        } else {
            EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
            EXPECT_EQ(diagnosticLines(), 1u);
        }
        EXPECT_EQ(s.tenantApiKey, kFileKey);
    }
}

// The port cases fence in 1 to 65535: 0 and 65536 are refused, 9 and 8443 pass. Upper case letters
// are kept as written, since RangeEnds has to come back unchanged. The names become test names
// through caseName and must stay distinct within the table.
INSTANTIATE_TEST_SUITE_P(
    Cases, OriginAllowList,
    ::testing::Values(
        OriginCase{"PlainHost", "https://pms.example.test", true},
        OriginCase{"HostWithPort", "https://pms.example.test:8443", true},
        OriginCase{"SingleLabelWithHyphen", "https://my-host", true},
        OriginCase{"Digits", "https://10.0.0.7:443", true},
        // The ends of each character range a host name may use.
        OriginCase{"RangeEnds", "https://z9.a0.Z-A.host9:9", true}, OriginCase{"Nines", "https://9.99.host9", true},
        OriginCase{"UserInfo", "https://user:pw@pms.example.test", false},
        OriginCase{"Dollar", "https://$(id).example.test", false},
        OriginCase{"Backquote", "https://`id`.example.test", false},
        OriginCase{"Semicolon", "https://a.test;rm", false}, OriginCase{"Pipe", "https://a.test|sh", false},
        OriginCase{"Ampersand", "https://a.test&x", false}, OriginCase{"ControlCharacter", "https://a.\x01test", false},
        OriginCase{"Tab", "https://a.\ttest", false}, OriginCase{"Path", "https://a.test/api", false},
        OriginCase{"Query", "https://a.test?x=1", false}, OriginCase{"Space", "https://a test", false},
        OriginCase{"EmptyLabel", "https://a..test", false}, OriginCase{"LeadingHyphen", "https://-a.test", false},
        OriginCase{"TrailingDot", "https://a.test.", false}, OriginCase{"EmptyPort", "https://a.test:", false},
        OriginCase{"PortZero", "https://a.test:0", false}, OriginCase{"PortTooLarge", "https://a.test:65536", false},
        OriginCase{"PortNotDigits", "https://a.test:80a", false}, OriginCase{"TwoPorts", "https://a.test:80:81", false},
        OriginCase{"NoHost", "https://:443", false}, OriginCase{"Unicode", "https://h\xC3\xB6tel.test", false},
        OriginCase{"Http", "http://a.test", false}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(DeploymentSettingsTest, HashAfterAValueStartsAComment)
{
    // The two lines cover a '#' after spaces and one directly after the value. In the first, the
    // spaces before the '#' must go too, or the key would not match.
    const auto s = resolve("tenant_api_key = " + std::string(kFileKey) + "  # live key\n" +
                           "backend_origin = https://pms.example.test:8443# staging\n");
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://pms.example.test:8443");
    EXPECT_EQ(diagnostics.str(), "");
}

// The expected texts have exactly one slash between origin and path, in keeping with the resolver
// dropping a trailing slash from the origin.
TEST(ApiBaseUrl, AppendsThePublicApiPath)
{
    EXPECT_EQ(apiBaseUrlFor("https://pms.example.test"), "https://pms.example.test/backend/index.php/api/v1/public");
    EXPECT_EQ(apiBaseUrlFor(kDefaultBackendOrigin), "https://cloud.corvelpms.com/backend/index.php/api/v1/public");
}

using Environment = std::map<std::string, std::string>;

EnvironmentLookup lookupIn(const Environment& env)
{
    // Captures a copy of the map, so the lookup stays valid after the caller's map is gone and
    // does not see later changes to it.
    return [env](const std::string& name) -> std::optional<std::string> {
        const auto it = env.find(name);
        if (it == env.end())
            return std::nullopt;
        return it->second;
    };
}

struct CandidateCase {
    const char* name;
    Environment env;
    // False leaves the folder of the program as the only candidate, even when HOME and
    // XDG_CONFIG_HOME are set.
    bool xdg;
    // In search order; comparing whole vectors checks the order and the number of paths, not just
    // their presence.
    std::vector<std::string> expected;
};

void PrintTo(const CandidateCase& c, std::ostream* os)
{
    *os << "env={";
    // Empty before the first entry and a comma afterwards, so the list has no comma at either end.
    // It is reset below for the second list.
    const char* separator = "";
    for (const auto& [name, value] : c.env) {
        *os << separator << name << "=" << literal(value);
        separator = ", ";
    }
    *os << "}, xdg=" << (c.xdg ? "true" : "false") << ", expected={";
    separator = "";
    for (const auto& path : c.expected) {
        *os << separator << literal(path);
        separator = ", ";
    }
    *os << "}";
}

class SettingsCandidates : public ::testing::TestWithParam<CandidateCase> {};

// Looks only at the computed paths; none of these folders is created for the test.
TEST_P(SettingsCandidates, UserThenSystemFoldersThenTheProgramFolder)
{
    const CandidateCase& c = GetParam();
    EXPECT_EQ(settingsFileCandidates(lookupIn(c.env), "/opt/corvel/bin", c.xdg), c.expected);
}

// The slash at the end of /srv/cfg/ must not be doubled in the result. The text ::etc:/etc/xdg
// splits into two empty entries, the relative etc and /etc/xdg, of which only the last survives.
// With XDG_CONFIG_DIRS unset, /etc/xdg is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsCandidates,
    ::testing::Values(
        CandidateCase{"Defaults",
                      {{"HOME", "/home/ana"}},
                      true,
                      {"/home/ana/.config/corvel/corvel_pms.conf", "/etc/xdg/corvel/corvel_pms.conf",
                       "/opt/corvel/bin/corvel_pms.conf"}},
        CandidateCase{
            "ConfigHomeOverHome",
            {{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "/srv/cfg/"}},
            true,
            {"/srv/cfg/corvel/corvel_pms.conf", "/etc/xdg/corvel/corvel_pms.conf", "/opt/corvel/bin/corvel_pms.conf"}},
        CandidateCase{"SystemFoldersInOrder",
                      {{"HOME", "/home/ana"}, {"XDG_CONFIG_DIRS", "/etc/site:/etc/xdg"}},
                      true,
                      {"/home/ana/.config/corvel/corvel_pms.conf", "/etc/site/corvel/corvel_pms.conf",
                       "/etc/xdg/corvel/corvel_pms.conf", "/opt/corvel/bin/corvel_pms.conf"}},
        // Relative or empty entries would make the program read a file named after
        // whatever folder it was started in: they are skipped.
        CandidateCase{"RelativeAndEmptyFoldersIgnored",
                      {{"HOME", "home/ana"}, {"XDG_CONFIG_HOME", "cfg"}, {"XDG_CONFIG_DIRS", "::etc:/etc/xdg"}},
                      true,
                      {"/etc/xdg/corvel/corvel_pms.conf", "/opt/corvel/bin/corvel_pms.conf"}},
        CandidateCase{"NoHomeAtAll", {}, true, {"/etc/xdg/corvel/corvel_pms.conf", "/opt/corvel/bin/corvel_pms.conf"}},
        CandidateCase{"ProgramFolderOnlyWithoutXdg",
                      {{"HOME", "/home/ana"}, {"XDG_CONFIG_HOME", "/srv/cfg"}},
                      false,
                      {"/opt/corvel/bin/corvel_pms.conf"}}),
    [](const auto& info) { return caseName(info.param.name); });

// A folder tree of its own under the temporary folder, so builds running side by
// side do not share it: home/, system/ and program/.
class LoadDeploymentSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::uint8_t tag[8];
        // Uses the system's random source and not the counting one, which would give the same
        // folder name on each run.
        OsRandomSource().fill(tag);
        std::string name = "corvel_settings_";
        for (std::uint8_t b : tag)
            name += std::to_string(b);
        root = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(root);
        // Setting both variables keeps the search inside the tree, away from /etc/xdg and the home
        // folder of whoever runs the tests. The folders themselves appear only when write puts a
        // file in them.
        env = {{"XDG_CONFIG_HOME", (root / "home").string()}, {"XDG_CONFIG_DIRS", (root / "system").string()}};
    }
    // GoogleTest calls this even when an assertion in the test body failed, so the tree does not
    // stay behind.
    void TearDown() override { std::filesystem::remove_all(root); }

    // Creates the folders on the way to the file. Binary mode keeps the line ends as written on
    // each platform, and the stream closes on return, so the text is on disk before load reads it.
    void write(const std::filesystem::path& file, const std::string& key, const std::string& origin)
    {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << settingsFile(key, origin);
    }
    // These three paths must match what settingsFileCandidates builds from env and the program
    // folder. The user and system files sit in a corvel subfolder, the program's file does not.
    std::filesystem::path userFile() const { return root / "home/corvel/corvel_pms.conf"; }
    std::filesystem::path systemFile() const { return root / "system/corvel/corvel_pms.conf"; }
    std::filesystem::path programFile() const { return root / "program/corvel_pms.conf"; }

    DeploymentSettings load()
    {
        // One snapshot of env serves both to find the folders and to override values, so a test
        // has to change env before calling load.
        const auto lookup = lookupIn(env);
        return loadDeploymentSettings(settingsFileCandidates(lookup, (root / "program").string(), true), lookup, random,
                                      diagnostics);
    }

    std::filesystem::path root;
    Environment env;
    CountingRandomSource random;
    std::ostringstream diagnostics;
};

TEST_F(LoadDeploymentSettings, TheUserFileWinsOverTheSystemFileAndTheProgramFolder)
{
    // Only the file expected to win holds kFileKey; the other two hold kEnvKey and origins of
    // their own, so a mix of files would show.
    write(userFile(), kFileKey, "https://user.example.test");
    write(systemFile(), kEnvKey, "https://system.example.test");
    write(programFile(), kEnvKey, "https://program.example.test");
    const auto s = load();
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://user.example.test");
    EXPECT_EQ(diagnostics.str(), "");
}

TEST_F(LoadDeploymentSettings, TheSystemFileServesEveryUserWithoutAFileOfTheirOwn)
{
    // With no user file written, the first candidate does not exist and must be passed over
    // without ending the search.
    write(systemFile(), kFileKey, "https://system.example.test");
    write(programFile(), kEnvKey, "https://program.example.test");
    const auto s = load();
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://system.example.test");
}

TEST_F(LoadDeploymentSettings, TheFileBesideTheProgramIsTheLastResort)
{
    write(programFile(), kFileKey, "https://program.example.test");
    const auto s = load();
    EXPECT_EQ(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, "https://program.example.test");
}

TEST_F(LoadDeploymentSettings, TheEnvironmentStillOverridesTheChosenFile)
{
    write(systemFile(), kFileKey, "https://system.example.test");
    // Only the key is set, which shows that overriding works setting by setting: the origin still
    // comes from the file.
    env["CORVEL_TENANT_API_KEY"] = kEnvKey;
    const auto s = load();
    EXPECT_EQ(s.tenantApiKey, kEnvKey);
    EXPECT_EQ(s.backendOrigin, "https://system.example.test");
}

TEST_F(LoadDeploymentSettings, NoFileAnywhereGivesAFreshKeyAndSaysSoOnce)
{
    const auto s = load();
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
    EXPECT_NE(s.tenantApiKey, kFileKey);
    EXPECT_EQ(s.backendOrigin, std::string(kDefaultBackendOrigin));
    // Compares the whole output, so a second line, a changed wording or a lost newline at the end
    // fails the test.
    EXPECT_EQ(diagnostics.str(),
              "corvel_pms: no tenant API key is configured; using a newly generated key for this run.\n");
}

TEST(ShippedSettings, HoldAWellFormedSeedKey)
{
    // The repository's settings file is what an installation starts with.
    const std::filesystem::path shipped = std::filesystem::path(CORVEL_SOURCE_DIR) / "config";
    // Stops here if the file is gone; otherwise the read below would give an empty text and the
    // failures would point at the key.
    ASSERT_TRUE(std::filesystem::exists(shipped / "corvel_pms.conf")) << shipped;
    std::ifstream in(shipped / "corvel_pms.conf", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    CountingRandomSource random;
    std::ostringstream diagnostics;
    // The lookup finds nothing, so variables on the build machine cannot cover up a fault in the
    // file.
    const auto s = resolveDeploymentSettings(
        text.str(), [](const std::string&) { return std::optional<std::string>{}; }, random, diagnostics);
    // Silence is what shows that the key was read from the file: a generated one is well formed
    // too, but comes with a line of output.
    EXPECT_EQ(diagnostics.str(), "");
    EXPECT_EQ(s.tenantApiKey.size(), 61u);
    EXPECT_TRUE(isWellFormedApiKey(s.tenantApiKey, "d101"));
    EXPECT_EQ(s.backendOrigin, "https://cloud.corvelpms.com");
}

TEST(StoreFromSettings, NeverShowsTheKeyInItsBaseUrl)
{
    PmsState store(DeploymentSettings{kSeedKey, kOrigin});
    // Searches for the start of a key and not the whole of it, so a shortened key in the address
    // would be caught as well.
    EXPECT_EQ(store.apiBaseUrl().find("crv_key"), std::string::npos);
    EXPECT_EQ(store.backendOrigin(), kOrigin);
}

}  // namespace
}  // namespace corvel::testing
