/*
 * Settles which API key and backend origin a run uses. The candidate paths are listed first, the
 * first file that opens supplies the text, and environment values then replace what that text
 * gave. Both results are checked after this merging, so a value from either source meets the same
 * rules. A value that fails is replaced and reported, so the caller gets a filled-in result
 * instead of an error.
 */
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
    // Left in place, the mark would become part of the first line's key, and that key would never
    // match.
    std::istringstream in(text.starts_with(bom) ? text.substr(bom.size()) : text);
    std::string line;
    std::optional<std::string> found;
    while (std::getline(in, line)) {
        // '#' starts a comment, also after a value; neither a key nor an origin has one.
        const std::string t = trim(std::string_view(line).substr(0, line.find('#')));
        if (t.empty())
            continue;
        const auto eq = t.find('=');
        if (eq == std::string::npos)
            continue;
        // Later lines overwrite earlier ones, so the last duplicate wins. Splitting at the first
        // '=' leaves further ones in the value: "k = a=b" gives "a=b". A key with nothing after
        // '=' yields an empty string, which differs from an absent key.
        if (trim(std::string_view(t).substr(0, eq)) == wanted)
            found = trim(std::string_view(t).substr(eq + 1));
    }
    return found;
}

bool isAsciiAlnum(char c)
{
    // Explicit ranges keep the test independent of the locale and refuse bytes outside ASCII.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Users paste the origin into shell commands and browsers, so only an allow-listed
// form passes: "https://", a host of dot-separated labels (letters, digits, inner
// hyphens) and an optional ":port" (1-65535). No user info, path, query or anything
// a shell would read.
bool isSecureOrigin(std::string_view origin)
{
    constexpr std::string_view scheme = "https://";
    if (!origin.starts_with(scheme))
        return false;
    std::string_view host = origin.substr(scheme.size());
    // The first colon ends the host, so a second one lands in the port and fails the digit test.
    if (const auto colon = host.find(':'); colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5)
            return false;
        unsigned value = 0;
        for (char c : port) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (value == 0 || value > 65535)
            return false;
        host = host.substr(0, colon);
    }
    if (host.empty() || host.size() > 253)
        return false;
    std::size_t labelStart = 0;
    // The comparison includes the end, so a trailing dot is caught: in "ab." the next label starts
    // at 3, equal to the size, and is refused as empty.
    while (labelStart <= host.size()) {
        const auto dot = host.find('.', labelStart);
        const std::string_view label =
            host.substr(labelStart, dot == std::string_view::npos ? std::string_view::npos : dot - labelStart);
        if (label.empty() || label.size() > 63 || !isAsciiAlnum(label.front()) || !isAsciiAlnum(label.back()))
            return false;
        for (char c : label)
            if (!isAsciiAlnum(c) && c != '-')
                return false;
        if (dot == std::string_view::npos)
            break;
        labelStart = dot + 1;
    }
    return true;
}

}  // namespace

DeploymentSettings resolveDeploymentSettings(const std::optional<std::string>& fileText,
                                             const EnvironmentLookup& environment, RandomSource& random,
                                             std::ostream& diagnostics)
{
    std::optional<std::string> key;
    std::optional<std::string> origin;
    if (fileText) {
        key = lookupInFile(*fileText, "tenant_api_key");
        origin = lookupInFile(*fileText, "backend_origin");
    }
    // A variable that is set but empty still replaces the file's value, because the test is for
    // presence, not content.
    if (auto fromEnv = environment("CORVEL_TENANT_API_KEY"))
        key = trim(*fromEnv);
    if (auto fromEnv = environment("CORVEL_BACKEND_ORIGIN"))
        origin = trim(*fromEnv);

    DeploymentSettings settings;
    if (key && isWellFormedApiKey(*key, kTenantDataId)) {
        settings.tenantApiKey = *key;
    } else {
        // Made before the report: when it cannot be made, the caller's line is the only one.
        settings.tenantApiKey = generateTenantApiKey(kTenantDataId, random);
        diagnostics << (key ? "corvel_pms: the configured tenant API key is malformed"
                            : "corvel_pms: no tenant API key is configured")
                    << "; using a newly generated key for this run.\n";
    }

    // An absent or empty origin takes the default without a report; only a non-empty one that
    // fails the check is reported.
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

std::vector<std::string> settingsFileCandidates(const EnvironmentLookup& environment, std::string_view programFolder,
                                                bool xdg)
{
    const std::string relative = std::string(kSettingsSubfolder) + "/" + std::string(kSettingsFileName);
    std::vector<std::string> candidates;
    const auto addFolder = [&](std::string folder) {
        if (folder.empty() || folder.front() != '/')
            return;
        // Trailing slashes go, but the root keeps its single one: "/etc/xdg//" leads to
        // "/etc/xdg/corvel/corvel_pms.conf" and "/" to "/corvel/corvel_pms.conf".
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        candidates.push_back(folder + (folder == "/" ? "" : "/") + relative);
    };
    if (xdg) {
        const auto value = [&](const char* name) {
            auto v = environment(name);
            return v ? *v : std::string();
        };
        const std::string configHome = value("XDG_CONFIG_HOME");
        // A relative value is dropped by addFolder without falling back to HOME; the fallback is
        // for an unset or empty variable.
        if (!configHome.empty()) {
            addFolder(configHome);
        } else {
            const std::string home = value("HOME");
            // An empty HOME would otherwise turn into "/.config", which is absolute and would pass
            // addFolder's test.
            if (!home.empty() && home.front() == '/')
                addFolder(home + "/.config");
        }
        std::string configDirs = value("XDG_CONFIG_DIRS");
        if (configDirs.empty())
            configDirs = "/etc/xdg";
        std::string_view rest = configDirs;
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            // Without a colon the count is npos and the whole remainder is taken. Empty elements,
            // as in "/a::/b", are dropped by addFolder.
            addFolder(std::string(rest.substr(0, colon)));
            if (colon == std::string_view::npos)
                break;
            rest.remove_prefix(colon + 1);
        }
    }
    // This path bypasses addFolder, so the program's folder may be relative and the file sits
    // directly in it, without the subfolder.
    if (!programFolder.empty())
        candidates.push_back(std::string(programFolder) + "/" + std::string(kSettingsFileName));
    return candidates;
}

DeploymentSettings loadDeploymentSettings(const std::vector<std::string>& candidates,
                                          const EnvironmentLookup& environment, RandomSource& random,
                                          std::ostream& diagnostics)
{
    std::optional<std::string> text;
    for (const std::string& path : candidates) {
        // Binary mode leaves carriage returns in the text; trim removes them from keys and values
        // later.
        std::ifstream in(path, std::ios::binary);
        if (!in)
            continue;
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
        // The search ends at the first file that opens, even an empty one, so later candidates do
        // not fill in keys it lacks.
        break;
    }
    return resolveDeploymentSettings(text, environment, random, diagnostics);
}

EnvironmentLookup processEnvironment()
{
    return [](const std::string& name) -> std::optional<std::string> {
        // The text is copied at once, since the pointer from getenv may not outlive a later change
        // to the environment.
        if (const char* v = std::getenv(name.c_str()))
            return std::string(v);
        return std::nullopt;
    };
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
