// Texts built from the key and from names: the simulated JSON response, the masked
// key and the snippets.

#include "core/api_key.h"
#include "core/dashboard_metrics.h"
#include "core/deployment_settings.h"
#include "fuzz_support.h"
#include "theme/integration_texts.h"

#include <string>

using namespace corvel;
using namespace corvel::theme;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // First line: a DataID; the rest: a property name (any bytes a user could type).
    const std::string input(fuzz::asText(data, size));
    const auto cut = input.find('\n');
    const std::string dataId = input.substr(0, cut);
    const std::string name = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    DashboardMetrics metrics;
    metrics.set("available_units", static_cast<std::int64_t>(size));
    const std::string response = testApiResponse(dataId, name, metrics);
    FUZZ_CHECK(fuzz::JsonReader(response).valid(), "the simulated response is valid JSON");
    FUZZ_CHECK(fuzz::JsonReader("\"" + jsonEscaped(input) + "\"").valid(), "an escaped value is a JSON string");

    // A masked key is its first 12 characters, twenty bullets and its last 4 — nothing
    // of its middle; a key too short to keep both ends apart is bullets only.
    const std::string& key = input;
    std::string bullets;
    for (int i = 0; i < 20; ++i)
        bullets += "\xE2\x80\xA2";
    const std::string masked = maskApiKey(key);
    if (key.size() >= 16) {
        FUZZ_CHECK(masked == key.substr(0, 12) + bullets + key.substr(key.size() - 4),
                   "the masked key keeps only both ends");
    } else {
        FUZZ_CHECK(masked == bullets, "a short key is all bullets");
    }
    FUZZ_CHECK(shownApiKey(key, false) == masked, "the hidden key is the masked one");
    FUZZ_CHECK(shownApiKey(key, true) == key, "the revealed key is the key");

    // The snippets carry the key whole (they are copied, never shown masked).
    const std::string base = apiBaseUrlFor(kDefaultBackendOrigin);
    FUZZ_CHECK(fetchEmbedSnippet(base, key).find(key) != std::string::npos, "the fetch snippet holds the key");
    FUZZ_CHECK(curlRequestExample(base, key).find(key) != std::string::npos, "the cURL example holds the key");
    return 0;
}
