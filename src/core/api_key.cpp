/*
 * Builds, checks and masks tenant API keys; generateTenantApiKey and isWellFormedApiKey each spell
 * out the same layout, so a change to one must be made in the other.
 */
#include "core/api_key.h"

#include "core/random_source.h"

#include <array>
#include <cstdint>

namespace corvel {

std::string generateTenantApiKey(std::string_view dataId, RandomSource& random)
{
    std::array<std::uint8_t, kApiKeyHexDigits / 2> bytes{};
    random.fill(bytes);
    static constexpr char digits[] = "0123456789abcdef";
    std::string key;
    key.reserve(kApiKeyPrefix.size() + dataId.size() + 1 + kApiKeyHexDigits);
    key.append(kApiKeyPrefix).append(dataId).push_back('_');
    for (std::uint8_t b : bytes) {
        // High nibble first, so the byte 0x3f becomes "3f"; two digits per byte is why the array
        // holds half of kApiKeyHexDigits.
        key.push_back(digits[b >> 4]);
        key.push_back(digits[b & 0x0f]);
    }
    return key;
}

bool isWellFormedApiKey(std::string_view key, std::string_view dataId)
{
    // Counts the underscore too, so key[head - 1] is the separator; the exact size test runs first
    // and keeps that index in range.
    const std::size_t head = kApiKeyPrefix.size() + dataId.size() + 1;
    if (key.size() != head + kApiKeyHexDigits || !key.starts_with(kApiKeyPrefix))
        return false;
    if (key.substr(kApiKeyPrefix.size(), dataId.size()) != dataId || key[head - 1] != '_')
        return false;
    for (char c : key.substr(head))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

std::string maskApiKey(std::string_view key)
{
    std::string bullets;
    for (int i = 0; i < 20; ++i)
        bullets += "\u2022";
    if (key.size() < 16)
        return bullets;
    return std::string(key.substr(0, 12)) + bullets + std::string(key.substr(key.size() - 4));
}

}  // namespace corvel
