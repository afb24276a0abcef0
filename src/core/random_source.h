#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace corvel {

// The system could not deliver random bytes; no key can be made.
class RandomSourceFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Source of the random bytes that become API keys.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void fill(std::span<std::uint8_t> out) = 0;
};

// The operating system's cryptographic random source (getrandom / BCryptGenRandom).
// Throws RandomSourceFailure if the system cannot deliver.
class OsRandomSource final : public RandomSource {
public:
    void fill(std::span<std::uint8_t> out) override;
};

std::shared_ptr<RandomSource> osRandomSource();

}  // namespace corvel
