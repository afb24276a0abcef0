#include "front_office_models.h"

#include "core/format.h"
#include "core/front_office_rules.h"
#include "qt_convert.h"

#include <QColor>

namespace corvel::ui {
namespace {

const QString kBullet = QStringLiteral(" \u2022 ");

bool isAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Whether `hay` contains `needleLower` ignoring ASCII letter case. Sets `nonAscii`
// (and answers false) when `hay` has other characters, which need Unicode rules.
bool asciiContainsLower(std::string_view hay, std::string_view needleLower, bool& nonAscii)
{
    nonAscii = false;
    for (unsigned char c : hay) {
        if (c >= 0x80) {
            nonAscii = true;
            return false;
        }
    }
    if (needleLower.size() > hay.size())
        return false;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); };
    for (std::size_t i = 0; i + needleLower.size() <= hay.size(); ++i) {
        std::size_t j = 0;
        while (j < needleLower.size() && lower(static_cast<unsigned char>(hay[i + j])) == needleLower[j])
            ++j;
        if (j == needleLower.size())
            return true;
    }
    return false;
}

// Tells views that every row's derived roles may have changed (a login switch
// changes what the buttons allow).
void refreshAllRows(QAbstractItemModel* model)
{
    const int rows = model->rowCount();
    if (rows > 0)
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, 0));
}

void forwardCount(QAbstractItemModel* model, const std::function<void()>& emitCount)
{
    QObject::connect(model, &QAbstractItemModel::rowsInserted, model, emitCount);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, emitCount);
    QObject::connect(model, &QAbstractItemModel::modelReset, model, emitCount);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, model, emitCount);
}

}  // namespace

// --- reservations ---

ReservationRowsModel::ReservationRowsModel(Store* store, QObject* parent)
    : QSortFilterProxyModel(parent), m_store(store)
{
    // Rows change status in place (check-in, check-out); the status filter must see it.
    setDynamicSortFilter(true);
    setSourceModel(store->reservations());
    forwardCount(this, [this] { emit countChanged(); });
    connect(store, &Store::currentUserChanged, this, &ReservationRowsModel::permissionsChanged);
}

void ReservationRowsModel::permissionsChanged()
{
    refreshAllRows(this);
}

void ReservationRowsModel::setStatusFilter(const QString& status)
{
    if (status == m_statusFilter)
        return;
    m_statusFilter = status;
    invalidateRowsFilter();
}

void ReservationRowsModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    m_searchLower = text.toLower();
    m_searchAscii = isAscii(m_searchLower);
    m_searchLowerUtf8 = s(m_searchLower);
    invalidateRowsFilter();
}

int ReservationRowsModel::sourceRow(int row) const
{
    return mapToSource(index(row, 0)).row();
}

bool ReservationRowsModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!m_store)
        return false;
    const auto& list = m_store->state().reservations();
    if (sourceRow < 0 || static_cast<std::size_t>(sourceRow) >= list.size())
        return false;
    const ReservationModel& r = list[static_cast<std::size_t>(sourceRow)];
    if (!reservationStatusMatches(r, s(m_statusFilter)))
        return false;
    if (m_searchText.isEmpty())
        return true;
    // Used as typed: not trimmed, so one blank matches every name with a blank.
    // Phone and e-mail are not searched.
    const auto contains = [this](const std::string& field) {
        if (m_searchAscii) {
            // Fast path without allocations; Unicode rules only where they matter.
            bool nonAscii = false;
            const bool found = asciiContainsLower(field, m_searchLowerUtf8, nonAscii);
            if (!nonAscii)
                return found;
        }
        return q(field).toLower().contains(m_searchLower);
    };
    return contains(r.guestName) || contains(r.bookingRef);
}

QVariant ReservationRowsModel::data(const QModelIndex& index, int role) const
{
    if (role < InitialRole || !m_store)
        return QSortFilterProxyModel::data(index, role);
    const int row = mapToSource(index).row();
    const auto& list = m_store->state().reservations();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size())
        return {};
    const ReservationModel& r = list[static_cast<std::size_t>(row)];
    const UserModel& user = m_store->state().currentUser();

    switch (role) {
    case InitialRole:
        return initialOf(q(r.guestName));
    case TierTextRole:
        return r.loyaltyTier && *r.loyaltyTier != "standard" ? q(toUpperAscii(*r.loyaltyTier))
                                                              : QString();
    case DetailLineRole:
        return QStringLiteral("%1 (Unit %2)%3Dates: %4 \u2192 %5")
            .arg(q(r.roomType), q(r.unitNumber, QStringLiteral("Unassigned")), kBullet,
                 q(r.checkInDate), q(r.checkOutDate));
    case RefLineRole:
        return QStringLiteral("Ref: %1%2Folio Bal: %3")
            .arg(q(r.bookingRef), kBullet, q(formatMoney(r.balanceDue)));
    case BalanceOwedRole:
        return r.balanceDue > 0;
    case TotalTextRole:
    case TotalShortRole:
        return q(formatMoney(r.totalAmount));
    case RateTextRole:
        return q(formatMoneyWhole(r.nightlyRate)) + QStringLiteral("/night");
    case StatusTextRole:
        return q(toUpperAscii(r.status));
    case CanCheckInRole:
        return r.status == "confirmed" && user.hasPermission("reservations.checkin");
    case CanCheckOutRole:
        return r.status == "checked_in" && user.hasPermission("reservations.checkout");
    case BookingLineRole:
        return QStringLiteral("%1 (Unit %2)%3Ref: %4")
            .arg(q(r.roomType), q(r.unitNumber, QStringLiteral("TBD")), kBullet, q(r.bookingRef));
    default:
        return {};
    }
}

QHash<int, QByteArray> ReservationRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(InitialRole, "initial");
    names.insert(TierTextRole, "tierText");
    names.insert(DetailLineRole, "detailLine");
    names.insert(RefLineRole, "refLine");
    names.insert(BalanceOwedRole, "balanceOwed");
    names.insert(TotalTextRole, "totalText");
    names.insert(RateTextRole, "rateText");
    names.insert(StatusTextRole, "statusText");
    names.insert(CanCheckInRole, "canCheckIn");
    names.insert(CanCheckOutRole, "canCheckOut");
    names.insert(BookingLineRole, "bookingLine");
    names.insert(TotalShortRole, "totalShort");
    return names;
}

// --- units ---

UnitRowsModel::UnitRowsModel(Store* store, QObject* parent)
    : QSortFilterProxyModel(parent), m_store(store)
{
    setDynamicSortFilter(true);
    setSourceModel(store->units());
    forwardCount(this, [this] { emit countChanged(); });
}

void UnitRowsModel::setUnitFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateRowsFilter();
}

bool UnitRowsModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!m_store)
        return false;
    const auto& units = m_store->state().units();
    if (sourceRow < 0 || static_cast<std::size_t>(sourceRow) >= units.size())
        return false;
    return unitMatchesFilter(units[static_cast<std::size_t>(sourceRow)], s(m_filter));
}

QVariant UnitRowsModel::data(const QModelIndex& index, int role) const
{
    if (role < TitleRole || !m_store)
        return QSortFilterProxyModel::data(index, role);
    const int row = mapToSource(index).row();
    const auto& units = m_store->state().units();
    if (row < 0 || static_cast<std::size_t>(row) >= units.size())
        return {};
    const UnitModel& u = units[static_cast<std::size_t>(row)];

    switch (role) {
    case TitleRole:
        return QStringLiteral("Unit ") + q(u.unitNumber);
    case StatusTextRole:
        return q(toUpperAscii(u.status));
    case LocationLineRole:
        return QStringLiteral("Floor ") + q(u.floor) + kBullet + q(u.zone);
    case StatusLineRole:
        if (u.status == "occupied")
            return QStringLiteral("Guest: ") + q(u.occupantName, QStringLiteral("In-House"));
        if (u.status == "dirty")
            return QStringLiteral("Awaiting Housekeeper");
        return q(formatMoneyWhole(u.baseRate)) + QStringLiteral(" / night");
    case StatusKindRole:
        if (u.status == "occupied" || u.status == "dirty")
            return q(u.status);
        return QStringLiteral("rate");
    case SourceRowRole:
        return row;
    default:
        return {};
    }
}

QHash<int, QByteArray> UnitRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(TitleRole, "title");
    names.insert(StatusTextRole, "statusText");
    names.insert(LocationLineRole, "locationLine");
    names.insert(StatusLineRole, "statusLine");
    names.insert(StatusKindRole, "statusKind");
    names.insert(SourceRowRole, "sourceRow");
    return names;
}

// --- housekeeping tasks ---

TaskRowsModel::TaskRowsModel(Store* store, QObject* parent)
    : QIdentityProxyModel(parent), m_store(store)
{
    setSourceModel(store->tasks());
    connect(store, &Store::currentUserChanged, this, [this] { refreshAllRows(this); });
}

QVariant TaskRowsModel::data(const QModelIndex& index, int role) const
{
    if (role < TaskTitleRole || !m_store)
        return QIdentityProxyModel::data(index, role);
    const int row = mapToSource(index).row();
    const auto& tasks = m_store->state().housekeepingTasks();
    if (row < 0 || static_cast<std::size_t>(row) >= tasks.size())
        return {};
    const HousekeepingTaskModel& t = tasks[static_cast<std::size_t>(row)];
    const auto step = nextHousekeepingStep(t.status);

    switch (role) {
    case TaskTitleRole:
        return q(taskTypeTitle(t.taskType));
    case PriorityTextRole:
        return q(toUpperAscii(t.priority));
    case PriorityToneRole:
        switch (priorityTone(t.priority)) {
        case PriorityTone::Rush:
            return QStringLiteral("rush");
        case PriorityTone::High:
            return QStringLiteral("high");
        case PriorityTone::Normal:
            return QStringLiteral("normal");
        }
        return {};
    case StatusTextRole:
        return q(toUpperAscii(t.status));
    case NextLabelRole:
        return step ? q(step->label) : QString();
    case NextColorRole:
        return step ? argb(step->color) : QColor();
    case ShowNextRole:
        return step.has_value() &&
               m_store->state().currentUser().hasPermission("housekeeping.update");
    default:
        return {};
    }
}

QHash<int, QByteArray> TaskRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(TaskTitleRole, "taskTitle");
    names.insert(PriorityTextRole, "priorityText");
    names.insert(PriorityToneRole, "priorityTone");
    names.insert(StatusTextRole, "statusText");
    names.insert(NextLabelRole, "nextLabel");
    names.insert(NextColorRole, "nextColor");
    names.insert(ShowNextRole, "showNext");
    return names;
}

}  // namespace corvel::ui
