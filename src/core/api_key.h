#pragma once

#include <string>
#include <string_view>

namespace corvel {

class RandomSource;

// Every tenant API key starts with this live-key prefix.
inline constexpr std::string_view kApiKeyPrefix = "crv_key_";
// Hex digits in the random tail of a key.
inline constexpr std::size_t kApiKeyHexDigits = 48;

// A fresh key: prefix, DataID, "_" and 48 lower-case hex digits from `random`.
std::string generateTenantApiKey(std::string_view dataId, RandomSource& random);

// True for prefix + dataId + "_" + exactly 48 lower-case hex digits.
bool isWellFormedApiKey(std::string_view key, std::string_view dataId);

// First 12 characters, twenty bullets, last 4 characters. Keys shorter than 16
// characters are masked whole, so no part of them shows twice or leaks.
std::string maskApiKey(std::string_view key);

}  // namespace corvel
