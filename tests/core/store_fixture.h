/*
 * Gives each test its own store together with the means to observe it. The fixture hands its clock
 * and random source to the store and keeps shared ownership of both, then attaches a listener that
 * counts notifications. Lookups by id read the store's current lists and throw when nothing
 * matches, so a wrong id fails the test with a message.
 */
#pragma once

// Shared pieces of the core tests: a store on a fixed clock with a known key, a
// deterministic random source and a notification counter.

#include "core/clock.h"
#include "core/deployment_settings.h"
#include "core/pms_state.h"
#include "core/random_source.h"
#include "support/random_sources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

namespace corvel::testing {

// 2026-10-14 21:47:31.234 UTC.
inline constexpr std::int64_t kFixedNowMs = 1792014451234;
inline constexpr const char* kSeedKey = "crv_key_d101_7f3a9c2e5b8d41f6a0c7e9b2d4f8a1c3e6b9d2f5a8c1e4b7";
inline constexpr const char* kOrigin = "https://pms.example.test";

class StoreTest : public ::testing::Test {
protected:
    StoreTest()
        : clock(std::make_shared<FixedClock>(kFixedNowMs)),
          random(std::make_shared<CountingRandomSource>()),
          store(DeploymentSettings{kSeedKey, kOrigin}, clock, random)
    {
        // Added in the constructor body, when the counter is already initialised. Capturing this
        // is fine because the store is a member and goes away with the fixture.
        store.addListener([this] { ++notifications; });
    }

    // The reference points into the store's list. Look the unit up again after a switch of
    // property, which reloads that list.
    const UnitModel& unit(std::int64_t id) const
    {
        for (const auto& u : store.units())
            if (u.id == id)
                return u;
        throw std::out_of_range("no unit " + std::to_string(id));
    }
    const ReservationModel& reservation(std::int64_t id) const
    {
        for (const auto& r : store.reservations())
            if (r.id == id)
                return r;
        throw std::out_of_range("no reservation " + std::to_string(id));
    }
    const HousekeepingTaskModel& task(std::int64_t id) const
    {
        for (const auto& t : store.housekeepingTasks())
            if (t.id == id)
                return t;
        throw std::out_of_range("no task " + std::to_string(id));
    }
    const PropertyModel& property(std::int64_t id) const
    {
        for (const auto& p : store.properties())
            if (p.id == id)
                return p;
        throw std::out_of_range("no property " + std::to_string(id));
    }
    // Needs the metric to exist and to hold a double; std::get throws if it holds a whole number.
    double revenue() const { return std::get<double>(*store.dashboardMetrics().get("today_room_revenue")); }

    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<CountingRandomSource> random;
    // Declared after clock and random because members are initialised in declaration order and the
    // store is built from both.
    PmsState store;
    int notifications = 0;
};

}  // namespace corvel::testing
