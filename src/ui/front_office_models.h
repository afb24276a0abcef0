#pragma once

// Lists of the front-office screens. Each is a proxy over one of the store's list
// models: rows follow the store in small steps, filters run in C++, and the texts a
// delegate shows (money, status words, composed lines) come as extra roles.

#include "derived_roles_model.h"
#include "role_table.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QIdentityProxyModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvel::ui {

// Reservations in store order, filtered by status and by a search in the guest
// name or booking reference. With no filter the rows are the store's own, with
// nothing to compute; a filter keeps the matching rows counted from the end of the
// store's list, which a new booking (added at the front) leaves as they are. Store
// changes arrive row by row and leave as row-level changes.
class ReservationRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum ExtraRole {
        InitialRole = kDerivedRoleBase,  // first character of the name
        TierTextRole,                    // "GOLD"; empty for none or "standard"
        DetailLineRole,                  // room type, unit, dates
        RefLineRole,                     // reference and the card's folio balance
        BalanceOwedRole,                 // that balance is owed (red)
        TotalTextRole,                   // "$1120.00"
        RateTextRole,                    // "$450/night"
        StatusTextRole,                  // "CHECKED_IN"
        CanCheckInRole,                  // confirmed and permitted
        CanCheckOutRole,                 // checked in and permitted
        BookingLineRole,                 // dashboard line: room type, unit or TBD, ref
        TotalShortRole,                  // dashboard total "$1120.00"
        HoldsFolioRole,                  // the guest holds the active folio: "Folio" opens it
        FolioNoteRole,                   // why "Folio" is not offered; empty when it is
        CardBalanceRole,                 // the balance the card shows, as a number
    };

    explicit ReservationRowsModel(Store* store, QObject* parent = nullptr);

    void setStatusFilter(const QString& status);
    void setSearchText(const QString& text);
    QString statusFilter() const { return m_statusFilter; }
    QString searchText() const { return m_searchText; }
    int count() const { return rowCount(); }
    // Store position of a shown row, or -1.
    int sourceRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    bool filtered() const { return m_statusFilter != QLatin1String("all") || !m_searchText.isEmpty(); }
    // The store's list as it is now; new bookings may be in it before they are
    // announced, always at the front, so a position from the end stays valid.
    int storeCount() const;
    int fromBackOf(int storeRow) const { return storeCount() - 1 - storeRow; }
    std::size_t storeRowOf(int fromBack) const { return static_cast<std::size_t>(storeCount() - 1 - fromBack); }
    bool accepts(std::size_t storeRow) const;
    void refilter();
    // Takes the filter just set into effect; `narrowShown` when only rows shown now
    // can still match.
    void applyFilter(bool narrowShown);
    std::vector<int> matchingRows() const;
    // Shown row of a store row counted from the end, or where it would go.
    std::size_t lowerBound(int fromBack) const;
    void sourceInserted(int first, int last);
    void sourceChanged(int first, int last);
    // A posting changed the active folio: its card's balance is told again, no row
    // is rebuilt. A reloaded folio (a property switch) may belong to other rows.
    void folioChanged();
    // Rows (counted from the end of the store's list) whose guest holds the active
    // folio, ascending; kept as rows come and change, so a posting looks at no other.
    void findFolioRows();
    void noteFolioRows(int first, int last);
    // Shown row of a store row counted from the end, or -1 when it is not shown.
    int shownRowOf(int fromBack) const;
    // Shows the store row `fromBack` (from the end) as row `at`.
    void insertShown(int at, int fromBack);
    const ReservationModel* reservationAt(int storeRow) const;
    QList<RoleTable::Role> roles();

    QPointer<Store> m_store;
    QPointer<RecordListModel> m_source;
    QString m_statusFilter = QStringLiteral("all");
    QString m_searchText;
    QString m_searchLower;
    std::string m_statusUtf8 = "all";
    std::string m_searchLowerUtf8;
    bool m_searchAscii = true;
    // Rows of the source announced so far.
    int m_sourceCount = 0;
    // Whether the filter in effect hides rows (then the rows are `m_fromBack`).
    bool m_filtered = false;
    // With a filter: the matching store rows as positions from the end of the list,
    // in store order (so from the largest down).
    std::vector<int> m_fromBack;
    std::vector<int> m_folioRows;
    std::optional<std::int64_t> m_folioId;
    RoleTable m_roles;
};

// Units of the selected property, all or those of one exact status.
class UnitRowsModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum ExtraRole {
        TitleRole = kDerivedRoleBase,  // "Unit 101"
        StatusTextRole,                // "OUT_OF_ORDER"
        LocationLineRole,              // "Floor 1 • East Wing"
        StatusLineRole,                // guest, "Awaiting Housekeeper" or the rate
        StatusKindRole,                // "occupied", "dirty" or "rate"
    };

    explicit UnitRowsModel(Store* store, QObject* parent = nullptr);

    void setUnitFilter(const QString& filter);
    QString unitFilter() const { return m_filter; }
    int count() const { return rowCount(); }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QList<RoleTable::Role> roles();

    QPointer<Store> m_store;
    QString m_filter = QStringLiteral("all");
    // Set while a new filter is applied: the count is told once, after.
    bool m_refiltering = false;
    RoleTable m_roles;
};

// Housekeeping tasks in store order with their texts and the next step.
class TaskRowsModel : public DerivedRolesModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum ExtraRole {
        TaskTitleRole = kDerivedRoleBase,  // "DEPARTURE CLEAN"
        PriorityTextRole,                  // "RUSH"
        PriorityToneRole,                  // Tone of the badge: Danger, Warning or Success
        StatusTextRole,                    // "IN_PROGRESS"
        NextLabelRole,                     // the button's label
        NextToneRole,                      // Tone of the button's fill
        ShowNextRole,                      // a step is left and the login may take it
    };

    explicit TaskRowsModel(Store* store, QObject* parent = nullptr);

private:
    static QList<RoleTable::Role> roles(Store* store);
};

}  // namespace corvel::ui
