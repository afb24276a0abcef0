#pragma once

#include <Qt>

namespace corvel::ui {

// The roles of the store's lists, one enum per list, numbered from Qt::UserRole in the
// order of the list model's table. QML reads them by the name given in brackets;
// C++ reads them with RecordListModel::value(row, role). Computed roles of a view
// (display texts, tones) start at kDerivedRoleBase, above all of these.

enum class StaffRole {
    UserId = Qt::UserRole,  // "userId", int
    FullName,               // "fullName"
    Email,                  // "email"
    Role,                   // "role", the role key ("front_desk")
    RoleName,               // "roleName", its display name
    Phone,                  // "phone"
    Initial,                // "initial", first character of the name
    IsCurrent,              // "isCurrent", the login in use
    EmailAndRole,           // "emailAndRole", "{email} • {roleName}"
};

enum class PropertyRole {
    PropertyId = Qt::UserRole,  // "propertyId", int
    Name,                       // "name"
    Code,                       // "code"
    Type,                       // "type": "hotel", "apartment" or "mall"
    Currency,                   // "currency"
    TaxRate,                    // "taxRate", a fraction
};

enum class UnitRole {
    UnitId = Qt::UserRole,  // "unitId", int
    UnitNumber,             // "unitNumber"
    Floor,                  // "floor"
    Zone,                   // "zone"
    Status,                 // "status", a status word
    CategoryName,           // "categoryName"
    UnitType,               // "unitType"
    BaseRate,               // "baseRate"
    OccupantName,           // "occupantName", empty for none
    HasOccupant,            // "hasOccupant"
    ReservationId,          // "reservationId", -1 for none
};

enum class ReservationRole {
    ReservationId = Qt::UserRole,  // "reservationId", int
    BookingRef,                    // "bookingRef"
    GuestName,                     // "guestName"
    GuestEmail,                    // "guestEmail"
    GuestPhone,                    // "guestPhone"
    RoomType,                      // "roomType"
    UnitId,                        // "unitId", -1 while unassigned
    UnitNumber,                    // "unitNumber", empty while unassigned
    HasUnit,                       // "hasUnit"
    LoyaltyTier,                   // "loyaltyTier"
    CheckInDate,                   // "checkInDate", YYYY-MM-DD
    CheckOutDate,                  // "checkOutDate", YYYY-MM-DD
    NightlyRate,                   // "nightlyRate"
    TotalAmount,                   // "totalAmount"
    Status,                        // "status", a status word
    FolioId,                       // "folioId", int
    BalanceDue,                    // "balanceDue"
};

enum class TaskRole {
    TaskId = Qt::UserRole,  // "taskId", int
    UnitId,                 // "unitId", int
    UnitNumber,             // "unitNumber"
    TaskType,               // "taskType"
    Status,                 // "status", a status word
    Priority,               // "priority", a priority word
    Notes,                  // "notes"
};

enum class AccountRole {
    Code = Qt::UserRole,  // "code"
    Name,                 // "name"
    Type,                 // "type": asset, liability, equity, revenue or expense
    Group,                // "group"
    Balance,              // "balance"
};

enum class LeaseRole {
    UnitNumber = Qt::UserRole,  // "unitNumber"
    TenantName,                 // "tenantName"
    ContactPerson,              // "contactPerson"
    AreaSqm,                    // "areaSqm"
    MonthlyRent,                // "monthlyRent"
    CamFee,                     // "camFee"
    ExpiryDate,                 // "expiryDate", YYYY-MM-DD
    Status,                     // "status"
};

enum class FolioLineRole {
    Type = Qt::UserRole,  // "type": "charge" or "payment"
    Category,             // "category", a category key
    Description,          // "description"
    Amount,               // "amount"
    TaxAmount,            // "taxAmount"
    Reference,            // "reference"
    Timestamp,            // "timestamp"
};

// The first computed role of a view over a store list.
inline constexpr int kDerivedRoleBase = Qt::UserRole + 1000;

}  // namespace corvel::ui
