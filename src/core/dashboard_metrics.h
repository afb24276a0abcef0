#pragma once

#include "core/format.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvel {

// Key figures by key, in insertion order; whole numbers and reals stay apart.
class DashboardMetrics {
public:
    using Entry = std::pair<std::string, MetricValue>;

    void set(const std::string& key, MetricValue value);
    [[nodiscard]] std::optional<MetricValue> get(const std::string& key) const;
    // The figure as a real (whole numbers converted), or nullopt when absent.
    [[nodiscard]] std::optional<double> number(const std::string& key) const;
    // Plain number text, or nullopt when the key is absent.
    [[nodiscard]] std::optional<std::string> text(const std::string& key) const;
    bool remove(const std::string& key);
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace corvel
