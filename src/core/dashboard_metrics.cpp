/*
 * Keeps the figures in a plain vector and finds a key by linear scan, which preserves insertion
 * order. The typed readers go through get, which hands out a copy.
 */
#include "core/dashboard_metrics.h"

#include <algorithm>

namespace corvel {

void DashboardMetrics::set(const std::string& key, MetricValue value)
{
    for (auto& [k, v] : m_entries) {
        if (k == key) {
            // Overwriting in place keeps the entry's position and keys unique, so the other
            // methods can stop at the first match.
            v = value;
            return;
        }
    }
    m_entries.emplace_back(key, value);
}

std::optional<MetricValue> DashboardMetrics::get(const std::string& key) const
{
    for (const auto& [k, v] : m_entries)
        if (k == key)
            return v;
    return std::nullopt;
}

std::optional<double> DashboardMetrics::number(const std::string& key) const
{
    const auto v = get(key);
    if (!v)
        return std::nullopt;
    if (const auto* whole = std::get_if<std::int64_t>(&*v))
        return static_cast<double>(*whole);
    // std::get throws if the value is neither a whole number nor a double.
    return std::get<double>(*v);
}

std::optional<std::string> DashboardMetrics::text(const std::string& key) const
{
    const auto v = get(key);
    if (!v)
        return std::nullopt;
    return formatMetric(*v);
}

bool DashboardMetrics::remove(const std::string& key)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == key; });
    if (it == m_entries.end())
        return false;
    // Later entries move up one place, so their order stays but references into entries() no
    // longer hold.
    m_entries.erase(it);
    return true;
}

}  // namespace corvel
