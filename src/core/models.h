#pragma once

// Records of the console. They are plain values: an operation that "changes" one
// builds a copy with the changed fields and puts it where the old one was.

#include "core/permissions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvel {

struct PropertyModel {
    std::int64_t id = 0;
    std::string name;
    std::string code;
    std::string type;      // "hotel", "apartments", "mall_commercial"
    std::string currency;  // ISO 4217, "USD" everywhere
    double taxRate = 0.0;  // percent: 12.0 means 12 %
};

struct UnitModel {
    std::int64_t id = 0;
    std::int64_t propertyId = 0;
    std::string unitNumber;
    std::string floor;
    std::string zone;
    std::string status;  // "available", "occupied", "reserved", "dirty", "inspected"
    std::string categoryName;
    std::string unitType;  // "hotel_room", "suite", "retail_shop", "kiosk", "anchor_store"
    double baseRate = 0.0;
    std::optional<std::string> occupantName;
    std::optional<std::int64_t> reservationId;
};

struct ReservationModel {
    std::int64_t id = 0;
    std::string bookingRef;
    std::int64_t propertyId = 0;
    std::optional<std::int64_t> unitId;
    std::optional<std::string> unitNumber;
    std::string roomType;
    std::string guestName;
    std::optional<std::string> guestEmail;
    std::optional<std::string> guestPhone;
    std::optional<std::string> loyaltyTier;  // "platinum", "gold", "silver", "standard"
    std::string checkInDate;                 // YYYY-MM-DD
    std::string checkOutDate;                // YYYY-MM-DD
    double nightlyRate = 0.0;
    double totalAmount = 0.0;
    std::string status;  // "confirmed", "checked_in", "checked_out"
    std::int64_t folioId = 0;
    double balanceDue = 0.0;
    // Category of the unit the guest was checked in to, kept with the stay (the unit
    // list is reloaded by a property switch while the guest stays in house); absent
    // until a check-in. `roomType` stays the category booked.
    std::optional<std::string> unitCategory;
};

struct FolioTransactionModel {
    std::string type;  // "charge" or "payment"
    std::string category;
    std::string description;
    double amount = 0.0;  // always positive; payments are shown with a minus sign
    double taxAmount = 0.0;
    std::string reference;
    std::string timestamp;  // YYYY-MM-DD HH:MM, local time
    // The percent the charge was taxed at when it was posted (12.0 means 12 %); 0 for
    // payments. The invoice prints this rate, whatever the selected property's is now.
    double taxRate = 0.0;
};

struct FolioModel {
    std::int64_t id = 0;
    std::string folioNumber;
    std::string guestName;
    std::string unitNumber;
    double totalCharges = 0.0;
    double totalPayments = 0.0;
    double balance = 0.0;
    std::string status;  // "open" or "settled"
    std::vector<FolioTransactionModel> transactions;
};

struct HousekeepingTaskModel {
    std::int64_t id = 0;
    std::int64_t unitId = 0;
    std::string unitNumber;
    std::string taskType;  // "departure_clean", "stayover_clean", "inspection"
    std::string status;    // "pending", "in_progress", "completed", "inspected"
    std::string priority;  // "rush", "high", "medium"
    std::string notes;
};

struct AccountModel {
    std::string code;
    std::string name;
    std::string type;  // "asset", "liability", "equity", "revenue", "expense"
    std::string group;
    double balance = 0.0;
};

struct MallLeaseModel {
    std::string unitNumber;
    std::string tenantName;
    std::string contactPerson;
    double areaSqm = 0.0;
    double monthlyRent = 0.0;
    double camFee = 0.0;
    std::string expiryDate;
    std::string status;  // "active"
};

struct UserModel {
    std::int64_t id = 0;
    std::string fullName;
    std::string email;
    std::string role;
    std::string roleName;
    std::vector<std::string> permissions;
    std::string phone;
    bool isActive = true;
    std::string tenantDataId;

    // The super administrator passes every test; everyone else exactly the keys
    // of their own list (case-sensitive).
    [[nodiscard]] bool hasPermission(const std::string& key) const;
    // The same test for a permission the program knows by name.
    [[nodiscard]] bool may(Permission permission) const;
};

}  // namespace corvel
