#pragma once

#include "core/dashboard_metrics.h"
#include "core/models.h"

#include <cstdint>
#include <vector>

// The demonstration records every store starts from and reloads on a property switch.
namespace corvel::seed {

std::vector<PropertyModel> properties();
std::vector<UnitModel> hotelUnits(std::int64_t propertyId);
std::vector<UnitModel> mallUnits();
std::vector<ReservationModel> reservations(std::int64_t propertyId);
std::vector<HousekeepingTaskModel> housekeepingTasks();
std::vector<MallLeaseModel> mallLeases();
std::vector<AccountModel> accounts();
FolioModel folio();
DashboardMetrics dashboardMetrics();
std::vector<UserModel> staffUsers();

}  // namespace corvel::seed
