#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace corvel {

// Source of the random bytes that become API keys.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void fill(std::span<std::uint8_t> out) = 0;
};

// The operating system's cryptographic random source (getrandom / BCryptGenRandom).
// Throws std::runtime_error if the system cannot deliver.
class OsRandomSource final : public RandomSource {
public:
    void fill(std::span<std::uint8_t> out) override;
};

std::shared_ptr<RandomSource> osRandomSource();

}  // namespace corvel
