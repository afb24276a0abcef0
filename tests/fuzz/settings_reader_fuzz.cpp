// The deployment settings: the file's text and the two environment values.

#include "core/api_key.h"
#include "core/deployment_settings.h"
#include "core/random_source.h"
#include "fuzz_support.h"
#include "support/random_sources.h"

#include <sstream>
#include <string>

using namespace corvel;

namespace {

bool allowedOriginCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Line 1: the key's environment value, line 2: the origin's (an empty line: none),
    // the rest: the settings file.
    const std::string input(fuzz::asText(data, size));
    const auto firstBreak = input.find('\n');
    const auto secondBreak = firstBreak == std::string::npos ? std::string::npos : input.find('\n', firstBreak + 1);
    const std::string envKey = input.substr(0, firstBreak);
    const std::string envOrigin =
        firstBreak == std::string::npos ? std::string() : input.substr(firstBreak + 1, secondBreak - firstBreak - 1);
    const std::string file = secondBreak == std::string::npos ? std::string() : input.substr(secondBreak + 1);

    const EnvironmentLookup env = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "CORVEL_TENANT_API_KEY" && !envKey.empty())
            return envKey;
        if (name == "CORVEL_BACKEND_ORIGIN" && !envOrigin.empty())
            return envOrigin;
        return std::nullopt;
    };
    testing::CountingRandomSource random;
    std::ostringstream diagnostics;
    const DeploymentSettings s = resolveDeploymentSettings(file, env, random, diagnostics);

    FUZZ_CHECK(isWellFormedApiKey(s.tenantApiKey, kTenantDataId), "the key is always well formed");
    FUZZ_CHECK(s.backendOrigin.starts_with("https://") && s.backendOrigin.size() > 8, "an https origin");
    for (char c : s.backendOrigin.substr(8))
        FUZZ_CHECK(allowedOriginCharacter(c), "the origin holds only host and port characters");

    // The diagnostics never repeat a configured key, and say at most two lines.
    const std::string said = diagnostics.str();
    std::size_t lines = 0;
    for (char c : said)
        lines += c == '\n';
    FUZZ_CHECK(lines <= 2, "at most two diagnostic lines");
    // The same settings with a harmless wrong key give the fixed wording; a configured
    // key may show in the message only where that wording has it anyway.
    if (!envKey.empty() && said.find(envKey) != std::string::npos) {
        const EnvironmentLookup harmless = [&](const std::string& name) -> std::optional<std::string> {
            if (name == "CORVEL_TENANT_API_KEY")
                return std::string("?");
            return env(name);
        };
        testing::CountingRandomSource again;
        std::ostringstream reference;
        resolveDeploymentSettings(file, harmless, again, reference);
        FUZZ_CHECK(reference.str().find(envKey) != std::string::npos, "the key is never written out");
    }

    // The same two lines as the configuration folders of the desktop: every place the
    // file is looked for is an absolute path to corvel/corvel_pms.conf, the program's
    // folder last.
    const EnvironmentLookup folders = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "XDG_CONFIG_HOME")
            return envKey;
        if (name == "XDG_CONFIG_DIRS")
            return envOrigin;
        return std::nullopt;
    };
    const auto candidates = settingsFileCandidates(folders, "/opt/corvel", true);
    FUZZ_CHECK(!candidates.empty() && candidates.back() == "/opt/corvel/corvel_pms.conf",
               "the program's folder comes last");
    std::size_t colons = 0;
    for (char c : envOrigin)
        colons += c == ':';
    FUZZ_CHECK(candidates.size() <= colons + 3, "one place per configured folder at most");
    for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
        FUZZ_CHECK(candidates[i].starts_with('/'), "only absolute folders");
        FUZZ_CHECK(candidates[i].ends_with("/corvel/corvel_pms.conf"), "always the settings file");
    }
    return 0;
}
