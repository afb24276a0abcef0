/*
 * Composes the texts of the booking website and settings screens from the values passed in, with
 * no state and no input or output. Multi-line texts are lists of lines put together by joinLines;
 * single-line ones are plain concatenations. An empty DataID is replaced in tenantDataIdOrDefault,
 * which the labels and the simulated response share, so they agree on the fallback. The simulated
 * response passes its DataID and property name through jsonEscaped, while the snippets insert the
 * key and addresses as given.
 */
#include "theme/integration_texts.h"

#include "core/api_key.h"
#include "core/format.h"

#include <cstdio>
#include <initializer_list>

namespace corvel::theme {
namespace {

// Puts a break between lines and none after the last. An empty element becomes a blank line, which
// curlRequestExample uses to part its two requests.
std::string joinLines(std::initializer_list<std::string> lines)
{
    std::string out;
    // A flag rather than a test for empty output: with {"", "a"} such a test would drop the first
    // break and give "a" instead of a blank line and "a".
    bool first = true;
    for (const auto& line : lines) {
        if (!first)
            out += '\n';
        out += line;
        first = false;
    }
    return out;
}

// Makes an owning copy, because the + used by the builders joins std::string with literals and
// other strings, not with a string_view.
std::string str(std::string_view v)
{
    return std::string(v);
}

}  // namespace

std::string maskedApiKey(std::string_view key)
{
    return maskApiKey(key);
}

std::string shownApiKey(std::string_view key, bool revealed)
{
    return revealed ? std::string(key) : maskApiKey(key);
}

std::string backendHostOf(std::string_view origin)
{
    std::string_view rest = origin;
    // Goes first because "://" contains slashes: the cut at the path below would otherwise leave
    // just "https:".
    if (const auto scheme = rest.find("://"); scheme != std::string_view::npos)
        rest.remove_prefix(scheme + 3);
    if (const auto end = rest.find_first_of("/?#"); end != std::string_view::npos)
        rest = rest.substr(0, end);
    // The last '@' ends the user part, so one inside that part does not split the host.
    if (const auto at = rest.rfind('@'); at != std::string_view::npos)
        rest.remove_prefix(at + 1);
    // A bracketed IPv6 literal keeps its colons; otherwise a colon starts the port.
    if (rest.starts_with('[')) {
        // "[::1]:8443" gives "[::1]", brackets included. With no closing bracket the rest is
        // returned whole, since no port can be told apart.
        if (const auto close = rest.find(']'); close != std::string_view::npos)
            return std::string(rest.substr(0, close + 1));
        return std::string(rest);
    }
    if (const auto colon = rest.find(':'); colon != std::string_view::npos)
        rest = rest.substr(0, colon);
    return std::string(rest);
}

std::string tenantDataIdOrDefault(std::string_view tenantDataId)
{
    return tenantDataId.empty() ? str(kFallbackTenantDataId) : str(tenantDataId);
}

std::string tenantDataIdLabel(std::string_view tenantDataId)
{
    // The fallback is applied before the capitals, so an empty DataID reads "D101" rather than
    // nothing.
    return toUpperAscii(tenantDataIdOrDefault(tenantDataId));
}

std::string jsonEscaped(std::string_view value)
{
    std::string out;
    // The input size is a lower bound, as escaping only lengthens the text.
    out.reserve(value.size());
    for (const char ch : value) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test for
        // values below 0x20; the cast keeps them out of the escape branch.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out;
}

// The origin is expected without a trailing slash, because the path added to it begins with one.
// The two adjacent style literals merge into a single line.
std::string iframeEmbedSnippet(std::string_view backendOrigin, std::string_view key)
{
    return joinLines({
        "<iframe",
        "  src=\"" + str(backendOrigin) + "/booking-site/?api_key=" + str(key) + "\"",
        "  width=\"100%\"",
        "  height=\"880\"",
        "  frameborder=\"0\"",
        "  style=\"border-radius: 12px; border: 1px solid #E0E0E0; box-shadow: 0 4px 20px "
        "rgba(0,0,0,0.08);\"",
        "  allow=\"payment\"",
        "></iframe>",
    });
}

std::string fetchEmbedSnippet(std::string_view apiBaseUrl, std::string_view key)
{
    return joinLines({
        "// Example: Query live room types from tenant website",
        "fetch(\"" + str(apiBaseUrl) + "/room-types\", {",
        "  headers: {",
        "    \"X-API-Key\": \"" + str(key) + "\",",
        "    \"Accept\": \"application/json\"",
        "  }",
        "})",
        ".then(res => res.json())",
        ".then(data => console.log(\"Room Catalog:\", data.data));",
    });
}

// The backslash ending the first line continues the shell command. The second has none, so the
// command can be copied alone or set inside curlRequestExample.
std::string curlAvailabilityCommand(std::string_view apiBaseUrl, std::string_view key)
{
    return joinLines({
        "curl -X GET \"" + str(apiBaseUrl) + "/availability?check_in=2026-10-15&check_out=2026-10-18\" \\",
        "  -H \"X-Tenant-Api-Key: " + str(key) + "\"",
    });
}

std::string curlRequestExample(std::string_view apiBaseUrl, std::string_view key)
{
    // The availability command brings two lines in one element, so eight elements make nine lines.
    // Single quotes around the request body let its JSON double quotes reach curl unchanged.
    return joinLines({
        "// Check availability with your API key:",
        curlAvailabilityCommand(apiBaseUrl, key),
        "",
        "// Create reservation:",
        "curl -X POST \"" + str(apiBaseUrl) + "/reservations\" \\",
        "  -H \"Content-Type: application/json\" \\",
        "  -H \"X-Tenant-Api-Key: " + str(key) + "\" \\",
        "  -d '{\"unit_type_id\":1,\"guest_name\":\"Milo Hartwell\",\"guest_email\":\"" + str(kExampleGuestEmail) +
            "\"}'",
    });
}

std::string testRequestText(std::string_view key)
{
    return joinLines({"Request: GET /api/v1/public/property", "X-API-Key: " + str(key)});
}

std::string testApiResponse(std::string_view tenantDataId, std::string_view propertyName,
                            const DashboardMetrics& metrics)
{
    // Inserted without quotes, so the metric's text has to be a JSON number by itself; the
    // fallback is kept as text for the same use.
    const std::string units = metrics.text("available_units").value_or(str(kFallbackAvailableUnits));
    return joinLines({
        "{",
        "  \"success\": true,",
        "  \"data\": {",
        "    \"tenant_dataid\": \"" + jsonEscaped(tenantDataIdOrDefault(tenantDataId)) + "\",",
        "    \"property_name\": \"" + jsonEscaped(propertyName) + "\",",
        "    \"star_rating\": 5,",
        "    \"currency\": \"USD\",",
        "    \"tax_rate\": 12.0,",
        "    \"check_in_time\": \"15:00\",",
        "    \"check_out_time\": \"11:00\",",
        "    \"available_units\": " + units,
        "  }",
        "}",
    });
}

// Only the first description depends on the property name. The outer braces belong to std::array,
// the inner ones to the array it holds.
std::array<PackageFile, 5> packageFiles(std::string_view propertyName)
{
    return {{
        {"web", "index.html", "Luxury responsive booking portal customized with " + str(propertyName) + "."},
        {"style", "css/booking.css", "Styling variables ready for your custom brand colors & typography."},
        {"javascript", "js/booking-engine.js", "Pre-populated with your tenant API Key & endpoints."},
        {"image", "assets/ & favicons", "Vector SVG & multi-resolution favicon suite."},
        {"menu_book", "README.md", "Hostinger & cPanel 1-click upload instructions."},
    }};
}

std::string packageKeyLine(std::string_view key)
{
    return "Pre-configured with your API Key: " + str(key);
}

std::string packageEndpointLine(std::string_view apiBaseUrl)
{
    return "API Endpoint: " + str(apiBaseUrl);
}

std::string packageReadyMessage(std::string_view key)
{
    return "\u2713 Package ready! API Key \"" + str(key) + "\" copied. Files located in `h:/pms/booking-site/`.";
}

std::string workflowGuestStepText()
{
    return "Guest visits your domain (e.g. " + str(kExampleBookingHost) + ") or WordPress page.";
}

std::string workflowApiStepText(std::string_view backendHost)
{
    // Wants a bare host, the form backendHostOf returns. "{dataid}" is shown literally; nothing
    // here fills it in.
    return "Browser calls " + str(backendHost) + " with your tenant key. Switches to your {dataid}_ tables.";
}

std::string keyCardPrefixLine(std::string_view tenantDataId)
{
    return "Mapped to dynamic tenant table prefix: " + tenantDataIdLabel(tenantDataId);
}

std::string publishingStep2(std::string_view key)
{
    // The first two literals merge, so the opening quote mark stands directly before the key.
    return "Step 2: In `js/booking-engine.js`, verify `PMS_CONFIG.apiKey` matches your key above: "
           "\"" +
           str(key) + "\".";
}

std::string publishGuideStandaloneHeading()
{
    return "1. Standalone Domain (e.g. " + str(kExampleBookingHost) + "):";
}

std::string settingsTenantBadge(std::string_view tenantDataId)
{
    // An empty DataID shows as "TENANT D101", in step with keyCardPrefixLine.
    return "TENANT " + tenantDataIdLabel(tenantDataId);
}

std::string settingsEndpointLine(std::string_view apiBaseUrl)
{
    return "Endpoint: " + str(apiBaseUrl);
}

std::string deployUploadStepText()
{
    return "Extract files directly into `public_html` or sub-domain `" + str(kExampleBookingHost) +
           "` on your hosting provider.";
}

std::string staffRoleLine(std::string_view email, std::string_view roleName)
{
    return str(email) + " \u2022 Role: " + str(roleName);
}

}  // namespace corvel::theme
