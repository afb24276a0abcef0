#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

class RandomSource;

// The two values that differ between deployments: the tenant's live API key and
// the secure origin of the tenant backend.
struct DeploymentSettings {
    std::string tenantApiKey;
    std::string backendOrigin;
};

inline constexpr std::string_view kDefaultBackendOrigin = "https://cloud.corvelpms.com";
inline constexpr std::string_view kTenantDataId = "d101";
inline constexpr std::string_view kApiBasePath = "/backend/index.php/api/v1/public";
inline constexpr std::string_view kSettingsFileName = "corvel_pms.conf";

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

// Reads `key = value` lines ('#' starts a comment) from `fileText` (absent when
// there is no file), then lets CORVEL_TENANT_API_KEY and CORVEL_BACKEND_ORIGIN
// override them. A missing or malformed key is replaced by a fresh random one and
// reported on `diagnostics` in one line that never contains the key; a missing
// origin falls back to the shipped default.
DeploymentSettings resolveDeploymentSettings(const std::optional<std::string>& fileText,
                                             const EnvironmentLookup& environment, RandomSource& random,
                                             std::ostream& diagnostics);

// The folder below the configuration folders that holds the settings file.
inline constexpr std::string_view kSettingsSubfolder = "corvel";

// Where the settings file may be, most specific first. With `xdg` (Linux and other
// freedesktop desktops): the user's folder $XDG_CONFIG_HOME (default $HOME/.config),
// then each folder of $XDG_CONFIG_DIRS (default /etc/xdg), each with
// "corvel/corvel_pms.conf"; folders that are not absolute paths are ignored, as the
// base-directory rules require. Last, in every case, the file in the program's own
// folder (a build tree, Windows).
std::vector<std::string> settingsFileCandidates(const EnvironmentLookup& environment, std::string_view programFolder,
                                                bool xdg);

// The same as resolveDeploymentSettings, with the text of the first candidate file
// that can be read. Nothing is mixed between files: a user's file replaces the system's.
DeploymentSettings loadDeploymentSettings(const std::vector<std::string>& candidates,
                                          const EnvironmentLookup& environment, RandomSource& random,
                                          std::ostream& diagnostics);

// Variables of the running process.
EnvironmentLookup processEnvironment();

// Settings for a store built without a deployment (tests, tools): a fresh random
// key and the default origin.
DeploymentSettings ephemeralDeploymentSettings(RandomSource& random);

// origin + "/backend/index.php/api/v1/public"
std::string apiBaseUrlFor(std::string_view backendOrigin);

}  // namespace corvel
