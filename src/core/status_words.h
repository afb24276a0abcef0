#pragma once

// The words of the records' status and type fields. They are stored as text and
// compared exactly (case-sensitive); code that writes or tests one names it here.

namespace corvel::words {

// UnitModel::status
inline constexpr const char* kAvailable = "available";
inline constexpr const char* kOccupied = "occupied";
inline constexpr const char* kReserved = "reserved";
inline constexpr const char* kDirty = "dirty";
inline constexpr const char* kInspected = "inspected";  // also a task status

// ReservationModel::status
inline constexpr const char* kConfirmed = "confirmed";
inline constexpr const char* kCheckedIn = "checked_in";
inline constexpr const char* kCheckedOut = "checked_out";

// HousekeepingTaskModel::status, in the order a task walks them (then kInspected)
inline constexpr const char* kPending = "pending";
inline constexpr const char* kInProgress = "in_progress";
inline constexpr const char* kCompleted = "completed";

// HousekeepingTaskModel::priority; any other word ("medium") is an ordinary task
inline constexpr const char* kRush = "rush";
inline constexpr const char* kHigh = "high";

// FolioModel::status
inline constexpr const char* kOpen = "open";
inline constexpr const char* kSettled = "settled";

// FolioTransactionModel::type (and the category of a payment line)
inline constexpr const char* kCharge = "charge";
inline constexpr const char* kPayment = "payment";

// MallLeaseModel::status
inline constexpr const char* kActive = "active";

}  // namespace corvel::words
