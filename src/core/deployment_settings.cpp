#include "core/deployment_settings.h"

#include "core/api_key.h"

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

namespace corvel {
namespace {

std::string trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

std::optional<std::string> lookupInFile(const std::string& text, std::string_view wanted)
{
    // Windows editors may start the file with a UTF-8 byte order mark.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(bom) ? text.substr(bom.size()) : text);
    std::string line;
    std::optional<std::string> found;
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        if (t.empty() || t.front() == '#')
            continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos)
            continue;
        if (trim(std::string_view(t).substr(0, eq)) == wanted)
            found = trim(std::string_view(t).substr(eq + 1));
    }
    return found;
}

bool isSecureOrigin(std::string_view origin)
{
    if (!origin.starts_with("https://") || origin.size() <= 8)
        return false;
    const auto host = origin.substr(8);
    for (char c : host)
        if (c == '/' || c == ' ' || c == '?' || c == '#' || c == '"' || c == '\'' || c == '\\' ||
            c == '<' || c == '>')
            return false;
    return true;
}

}  // namespace

DeploymentSettings resolveDeploymentSettings(const std::optional<std::string>& fileText,
                                             const EnvironmentLookup& environment,
                                             RandomSource& random, std::ostream& diagnostics)
{
    std::optional<std::string> key;
    std::optional<std::string> origin;
    if (fileText) {
        key = lookupInFile(*fileText, "tenant_api_key");
        origin = lookupInFile(*fileText, "backend_origin");
    }
    if (auto fromEnv = environment("CORVEL_TENANT_API_KEY"))
        key = trim(*fromEnv);
    if (auto fromEnv = environment("CORVEL_BACKEND_ORIGIN"))
        origin = trim(*fromEnv);

    DeploymentSettings settings;
    if (key && isWellFormedApiKey(*key, kTenantDataId)) {
        settings.tenantApiKey = *key;
    } else {
        diagnostics << (key ? "corvel_pms: the configured tenant API key is malformed"
                            : "corvel_pms: no tenant API key is configured")
                    << "; using a newly generated key for this run.\n";
        settings.tenantApiKey = generateTenantApiKey(kTenantDataId, random);
    }

    if (origin && !origin->empty()) {
        while (!origin->empty() && origin->back() == '/')
            origin->pop_back();
        if (isSecureOrigin(*origin)) {
            settings.backendOrigin = *origin;
        } else {
            diagnostics << "corvel_pms: the configured backend origin is not an https origin; "
                           "using the default.\n";
            settings.backendOrigin = std::string(kDefaultBackendOrigin);
        }
    } else {
        settings.backendOrigin = std::string(kDefaultBackendOrigin);
    }
    return settings;
}

DeploymentSettings loadDeploymentSettings(const std::string& folder, RandomSource& random,
                                          std::ostream& diagnostics)
{
    std::optional<std::string> text;
    std::ifstream in(folder + "/" + std::string(kSettingsFileName), std::ios::binary);
    if (in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    const EnvironmentLookup env = [](const std::string& name) -> std::optional<std::string> {
        if (const char* v = std::getenv(name.c_str()))
            return std::string(v);
        return std::nullopt;
    };
    return resolveDeploymentSettings(text, env, random, diagnostics);
}

DeploymentSettings ephemeralDeploymentSettings(RandomSource& random)
{
    return {generateTenantApiKey(kTenantDataId, random), std::string(kDefaultBackendOrigin)};
}

std::string apiBaseUrlFor(std::string_view backendOrigin)
{
    return std::string(backendOrigin) + std::string(kApiBasePath);
}

}  // namespace corvel
