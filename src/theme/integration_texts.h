#pragma once

// Texts of the booking website and settings screens that carry the tenant key, the
// API base address, the backend origin or store values. The program never calls
// the documented API and never writes the package; these are only texts to show
// and to copy.

#include "core/dashboard_metrics.h"

#include <array>
#include <string>
#include <string_view>

namespace corvel::theme {

// Fixed example values of the guides.
inline constexpr std::string_view kExampleBookingHost = "book.grandazurehotel.com";
inline constexpr std::string_view kExampleGuestEmail = "milo.hartwell@example.com";
// Shown when no login is current.
inline constexpr std::string_view kFallbackTenantDataId = "d101";
// Used when the metrics carry no "available_units" entry.
inline constexpr std::string_view kFallbackAvailableUnits = "4";

// The key as shown while hidden (see maskApiKey).
std::string maskedApiKey(std::string_view key);
// The whole key when revealed, the masked key otherwise.
std::string shownApiKey(std::string_view key, bool revealed);

// Host name of an origin such as "https://host:8443": "host".
std::string backendHostOf(std::string_view origin);

// The login's DataID as stored, or "d101" when there is none.
std::string tenantDataIdOrDefault(std::string_view tenantDataId);
// The same in capitals: "D101".
std::string tenantDataIdLabel(std::string_view tenantDataId);

// The value as the inside of a JSON string literal (quotes, backslashes and control
// characters escaped; other UTF-8 passes through).
std::string jsonEscaped(std::string_view value);

// "<iframe" ... "></iframe>": eight lines, no trailing line break.
std::string iframeEmbedSnippet(std::string_view backendOrigin, std::string_view key);
// The fetch example: nine lines.
std::string fetchEmbedSnippet(std::string_view apiBaseUrl, std::string_view key);
// The cURL request example of the settings screen: nine lines.
std::string curlRequestExample(std::string_view apiBaseUrl, std::string_view key);
// Lines 2 and 3 of the example alone: the availability request.
std::string curlAvailabilityCommand(std::string_view apiBaseUrl, std::string_view key);

// The two request lines above the simulated response.
std::string testRequestText(std::string_view key);
// The simulated response of the property endpoint: thirteen lines of JSON. The
// DataID and the property name are escaped so the text stays valid JSON whatever
// the property is called; `metrics` gives "available_units" (4 when absent).
std::string testApiResponse(std::string_view tenantDataId, std::string_view propertyName,
                            const DashboardMetrics& metrics);

struct PackageFile {
    std::string icon;  // Material icon name
    std::string name;
    std::string description;
};
// The five files the package dialog lists.
std::array<PackageFile, 5> packageFiles(std::string_view propertyName);
std::string packageKeyLine(std::string_view key);
std::string packageEndpointLine(std::string_view apiBaseUrl);
std::string packageReadyMessage(std::string_view key);

// Overview texts of the booking website screen.
std::string workflowGuestStepText();
std::string workflowApiStepText(std::string_view backendHost);
std::string keyCardPrefixLine(std::string_view tenantDataId);
std::string publishingStep2(std::string_view key);
std::string publishGuideStandaloneHeading();

// Settings screen.
std::string settingsTenantBadge(std::string_view tenantDataId);
std::string settingsEndpointLine(std::string_view apiBaseUrl);
std::string deployUploadStepText();
// "{email} • Role: {roleName}"
std::string staffRoleLine(std::string_view email, std::string_view roleName);

}  // namespace corvel::theme
