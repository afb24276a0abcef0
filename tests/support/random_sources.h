#pragma once

// Random sources for tests and fuzz targets (no test framework needed): one whose
// bytes are known in advance and one that has stopped delivering.

#include "core/random_source.h"

#include <cstdint>
#include <span>

namespace corvel::testing {

// Bytes 0, 1, 2, ... counting on across calls, so keys are known in advance.
class CountingRandomSource final : public RandomSource {
public:
    void fill(std::span<std::uint8_t> out) override
    {
        for (auto& b : out)
            b = m_next++;
    }

private:
    std::uint8_t m_next = 0;
};

// A system random source that has stopped delivering, as getrandom can.
class FailingRandomSource final : public RandomSource {
public:
    void fill(std::span<std::uint8_t>) override { throw RandomSourceFailure("random source unavailable"); }
};

}  // namespace corvel::testing
