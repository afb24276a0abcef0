/*
 * Feeds three front-office lists to the views: reservations, units and housekeeping tasks. Row
 * data stays in the store. Each model turns a shown row into a store row, and small reader
 * functions kept in a role table compute the composed texts from the store's current state on
 * request. The reservation model does its own filtering and names rows by their distance from the
 * end of the store's list, so filter, insert, change and folio handling must all use that
 * numbering. The unit model leaves filtering to Qt's sort/filter proxy, and the task model shows
 * its source with extra roles.
 */
#include "front_office_models.h"

#include "core/billing_rules.h"
#include "core/format.h"
#include "core/front_office_rules.h"
#include "core/status_words.h"
#include "qt_convert.h"
#include "theme/screen_texts.h"

#include <algorithm>
#include <functional>

namespace corvel::ui {
namespace {

const QString kBullet = QStringLiteral(" \u2022 ");

// Decides whether a search may use the byte comparison in asciiContainsLower. An empty text counts
// as ASCII.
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
    // The needle must already be lower case, since only the hay is folded here. An empty needle is
    // found in any ASCII hay, even an empty one.
    nonAscii = false;
    for (unsigned char c : hay) {
        // One such byte is enough to give up, even for a plain ASCII needle: the Kelvin sign, for
        // example, lowercases to an ordinary k, which a byte comparison would miss.
        if (c >= 0x80) {
            nonAscii = true;
            return false;
        }
    }
    if (needleLower.size() > hay.size())
        return false;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); };
    // Tries each start that leaves room for the whole needle. With hay "Anna" and needle "nn",
    // start 0 fails on the first letter and start 1 matches both, so the answer is true.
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
    // No role list is passed with the signal, which in Qt means any role may have changed. An
    // empty model is skipped because it has no first or last index to name.
    const int rows = model->rowCount();
    if (rows > 0)
        emit model->dataChanged(model->index(0, 0), model->index(rows - 1, 0));
}

// Data changes are not forwarded, because a change that alters the number of rows also arrives as
// an insert or a removal. The model is sender and context at once, so the connections end with it.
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
    : QAbstractListModel(parent), m_store(store), m_source(store->reservations()), m_roles(kDerivedRoleBase, roles())
{
    // Without a filter, rowCount answers from this cached number and not from the source. When
    // rowsInserted arrives the source has already grown, yet views must still see the old count
    // until beginInsertRows has been called; so the number moves only between a begin and its end.
    m_sourceCount = m_source->rowCount();
    connect(m_source, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { sourceInserted(first, last); });
    connect(m_source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { sourceChanged(from.row(), to.row()); });
    // A property switch reloads the list. Removals and reorders, which the store
    // does not make today, are taken the same way.
    const auto begin = [this] { beginResetModel(); };
    // Runs between beginResetModel and endResetModel, so the lists can be rebuilt without row
    // signals. The count has to be read first, since refilter and findFolioRows both scan up to
    // m_sourceCount.
    const auto end = [this] {
        m_sourceCount = m_source->rowCount();
        refilter();
        findFolioRows();
        endResetModel();
        emit countChanged();
    };
    connect(m_source, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(m_source, &QAbstractItemModel::modelReset, this, end);
    connect(m_source, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(m_source, &QAbstractItemModel::rowsRemoved, this, end);
    connect(m_source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
    connect(m_source, &QAbstractItemModel::layoutChanged, this, end);
    // A login switch changes what the buttons allow on every row.
    connect(store, &Store::currentUserChanged, this, [this] { refreshAllRows(this); });
    connect(store, &Store::folioChanged, this, &ReservationRowsModel::folioChanged);
    // The folio rows need a first search here, but the filter does not: status "all" with an empty
    // search hides nothing, which agrees with m_filtered starting as false.
    findFolioRows();
}

// Rebuilds the folio rows from scratch and remembers which folio they belong to. With no active
// folio both the list and the id stay empty.
void ReservationRowsModel::findFolioRows()
{
    m_folioRows.clear();
    m_folioId.reset();
    if (!m_store || !m_store->state().activeFolio())
        return;
    m_folioId = m_store->state().activeFolio()->id;
    const auto& list = m_store->state().reservations();
    // Counting up from the end of the list leaves m_folioRows ascending, as the binary search in
    // noteFolioRows needs. A position past the store's list turns into a huge unsigned row and
    // fails the range test below.
    for (int fromBack = 0; fromBack < m_sourceCount; ++fromBack) {
        const std::size_t row = storeRowOf(fromBack);
        if (row < list.size() && list[row].folioId == *m_folioId)
            m_folioRows.push_back(fromBack);
    }
}

// Brings the folio list up to date for store rows first to last without scanning the others. The
// positions already listed must be in current numbering, so sourceInserted shifts them before it
// calls this.
void ReservationRowsModel::noteFolioRows(int first, int last)
{
    if (!m_store)
        return;
    const PmsState& state = m_store->state();
    for (int row = first; row <= last; ++row) {
        if (row < 0 || static_cast<std::size_t>(row) >= state.reservations().size())
            continue;
        const int fromBack = fromBackOf(row);
        // The place found serves both as the membership test and as the insertion point, which
        // keeps the list ascending and free of duplicates.
        const auto at = std::lower_bound(m_folioRows.begin(), m_folioRows.end(), fromBack);
        const bool listed = at != m_folioRows.end() && *at == fromBack;
        const bool holds = holdsActiveFolio(state, state.reservations()[static_cast<std::size_t>(row)]);
        if (holds && !listed)
            m_folioRows.insert(at, fromBack);
        else if (!holds && listed)
            m_folioRows.erase(at);
    }
}

int ReservationRowsModel::shownRowOf(int fromBack) const
{
    if (fromBack < 0 || fromBack >= m_sourceCount)
        return -1;
    // Unfiltered rows are in store order while fromBack runs the other way: with 10 announced
    // rows, fromBack 9 is row 0 and fromBack 0 is row 9.
    if (!m_filtered)
        return m_sourceCount - 1 - fromBack;
    const std::size_t at = lowerBound(fromBack);
    return at < m_fromBack.size() && m_fromBack[at] == fromBack ? static_cast<int>(at) : -1;
}

void ReservationRowsModel::folioChanged()
{
    if (!m_store)
        return;
    // The rows that held the folio until now are copied before findFolioRows can replace them.
    // When the active folio becomes another one, both the old and the new holders must be told, or
    // the old cards would go on showing it as theirs. A row in both groups is merely told twice.
    std::vector<int> told = m_folioRows;
    const auto& folio = m_store->state().activeFolio();
    if ((folio ? std::optional<std::int64_t>(folio->id) : std::nullopt) != m_folioId) {
        findFolioRows();
        told.insert(told.end(), m_folioRows.begin(), m_folioRows.end());
    }
    // These are the roles whose readers look at the active folio or the card balance. A new role
    // that depends on either belongs here too, or its text goes stale after a posting.
    const QList<int> roles{RefLineRole, BalanceOwedRole, HoldsFolioRole, FolioNoteRole, CardBalanceRole};
    for (int fromBack : told) {
        const int row = shownRowOf(fromBack);
        if (row >= 0)
            emit dataChanged(index(row), index(row), roles);
    }
}

void ReservationRowsModel::setStatusFilter(const QString& status)
{
    if (status == m_statusFilter)
        return;
    // Both forms of the status are set before applyFilter, because filtered() reads the QString
    // and the matching reads the UTF-8 copy. Another status can bring back hidden rows, so the
    // shown rows are no sufficient starting point.
    m_statusFilter = status;
    m_statusUtf8 = s(status);
    applyFilter(false);
}

void ReservationRowsModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    // A search that grows (a letter typed) can only narrow the rows shown now. Case
    // is folded one character at a time, so containment survives it.
    const QString lower = text.toLower();
    // Compares with the previous search, so it must run before m_searchLower is overwritten. Going
    // from "an" to "ann" narrows; going from "ann" to "an" does not and looks through the store
    // again. After an empty search the full path is taken as well.
    const bool narrows = m_filtered && !m_searchLower.isEmpty() && lower.contains(m_searchLower);
    m_searchText = text;
    m_searchLower = lower;
    m_searchAscii = isAscii(m_searchLower);
    m_searchLowerUtf8 = s(m_searchLower);
    applyFilter(narrows);
}

void ReservationRowsModel::applyFilter(bool narrowShown)
{
    // Rows are kept by position, so the view keeps its delegates and refills them:
    // the first rows take the new matches (their data changes), then the rows beyond
    // the new count go or the missing ones are added at the end.
    const int before = rowCount();
    // The new list is built on the side, while m_filtered and m_fromBack still describe the old
    // rows. filtered() already reflects the new settings, so the two may differ at this point.
    std::vector<int> next;
    const bool nextFiltered = filtered();
    if (nextFiltered && narrowShown) {
        for (int fromBack : m_fromBack)
            if (accepts(storeRowOf(fromBack)))
                next.push_back(fromBack);
    } else if (nextFiltered) {
        next = matchingRows();
    } else {
        next.reserve(static_cast<std::size_t>(m_sourceCount));
        for (int row = 0; row < m_sourceCount; ++row)
            next.push_back(fromBackOf(row));
    }
    const int after = static_cast<int>(next.size());
    const int kept = std::min(before, after);

    // First step: the kept rows show their new bookings; rows past them are as before.
    std::vector<int> step(next.begin(), next.begin() + kept);
    // Has to run before m_fromBack is replaced, since sourceRow reads the old rows. If 9, 8, 7, 6
    // were shown and 7, 3 match now, the step list is 7, 3, 7, 6: the old length, with the first
    // two rows already new.
    for (int row = kept; row < before; ++row)
        step.push_back(fromBackOf(sourceRow(row)));
    // Set even when the new filter hides nothing, so that rowCount and sourceRow read the step
    // list until finish. That list may hold duplicates and be out of order, so lowerBound cannot
    // be relied on until then.
    m_filtered = true;
    m_fromBack = std::move(step);
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));

    // Second step: the count.
    const auto finish = [&] {
        // Installs the final rows and must fall between a begin call and its end when the count
        // changes. It moves next away, so it may run only once; each branch below calls it a
        // single time.
        m_filtered = nextFiltered;
        m_fromBack = nextFiltered ? std::move(next) : std::vector<int>();
    };
    // In the example above, 4 rows become 2, so rows 2 to 3 are removed and 7, 3 remain. Growing
    // from 2 to 5 would insert rows 2 to 4 instead.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        finish();
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        finish();
        endInsertRows();
    } else {
        finish();
    }
    if (before != after)
        emit countChanged();
}

int ReservationRowsModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The list is flat, so a valid parent has no children.
    return m_filtered ? static_cast<int>(m_fromBack.size()) : m_sourceCount;
}

int ReservationRowsModel::storeCount() const
{
    return m_store ? static_cast<int>(m_store->state().reservations().size()) : 0;
}

// Everything that reads the store for a shown row needs this translation first. A row outside the
// model, or one whose position no longer falls inside the store's list, gives -1.
int ReservationRowsModel::sourceRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // Bookings the store holds but has not announced yet come before every shown row.
    const int storeRow = m_filtered ? static_cast<int>(storeRowOf(m_fromBack[static_cast<std::size_t>(row)]))
                                    : row + storeCount() - m_sourceCount;
    return storeRow >= 0 && storeRow < storeCount() ? storeRow : -1;
}

// The list runs from large to small, hence the reversed comparison. In 9, 6, 2 the value 6 gives
// place 1, 7 gives 1 as well, and 0 gives 3, the end. Callers must therefore compare the entry
// found before they treat the row as shown.
std::size_t ReservationRowsModel::lowerBound(int fromBack) const
{
    // Largest first: the first entry not above `fromBack`.
    return static_cast<std::size_t>(
        std::lower_bound(m_fromBack.begin(), m_fromBack.end(), fromBack, std::greater<int>()) - m_fromBack.begin());
}

std::vector<int> ReservationRowsModel::matchingRows() const
{
    std::vector<int> rows;
    if (m_store && m_statusUtf8 != "all") {
        // The store keeps where each status is: only those reservations are looked
        // at, newest first, and only the announced ones (the oldest m_sourceCount).
        const auto& positions = m_store->state().reservationPositionsWithStatus(m_statusUtf8);
        // The positions count from the end and ascend, so a single search cuts off rows not
        // announced yet. With positions 0, 3, 7, 10 and 10 announced rows, the cut falls before 10
        // and the walk back yields 7, 3, 0, the descending order m_fromBack needs.
        const auto end = std::lower_bound(positions.begin(), positions.end(), static_cast<std::size_t>(m_sourceCount));
        rows.reserve(static_cast<std::size_t>(end - positions.begin()));
        for (auto it = end; it != positions.begin();) {
            const int fromBack = static_cast<int>(*--it);
            // The status is already settled by the position list, so with no search text the
            // reservation itself need not be read.
            if (m_searchText.isEmpty() || accepts(storeRowOf(fromBack)))
                rows.push_back(fromBack);
        }
        return rows;
    }
    for (int row = 0; row < m_sourceCount; ++row)
        if (accepts(static_cast<std::size_t>(row)))
            rows.push_back(fromBackOf(row));
    return rows;
}

// Sends no row signals, so it is usable only inside a model reset; a filter changed by the user
// goes through applyFilter.
void ReservationRowsModel::refilter()
{
    m_filtered = filtered();
    m_fromBack.clear();
    if (m_filtered)
        m_fromBack = matchingRows();
}

// Positions from the end change only for rows in front of the insertion. If 10 rows gain two at
// store rows 3 and 4, the old rows 0 to 2 had positions 9, 8, 7; these are at least 10 - 3 and
// become 11, 10, 9. An insertion at row 0 shifts nothing.
void ReservationRowsModel::sourceInserted(int first, int last)
{
    const int oldCount = m_sourceCount;
    // Rows before the new ones are further from the end now.
    if (first > 0)
        for (int& fromBack : m_folioRows)
            if (fromBack >= oldCount - first)
                fromBack += last - first + 1;
    noteFolioRows(first, last);
    if (!m_filtered) {
        // Without a filter, shown rows and source rows have the same numbers, so the range passes
        // on unchanged.
        beginInsertRows({}, first, last);
        m_sourceCount = m_source->rowCount();
        endInsertRows();
        emit countChanged();
        return;
    }
    m_sourceCount = m_source->rowCount();
    const int added = last - first + 1;
    // Rows before the new ones are now further from the end (none when the new
    // rows came first, as new bookings do).
    if (first > 0)
        for (int& fromBack : m_fromBack)
            if (fromBack >= oldCount - first)
                fromBack += added;
    bool any = false;
    for (int row = first; row <= last; ++row) {
        if (!accepts(static_cast<std::size_t>(row)))
            continue;
        const int fromBack = fromBackOf(row);
        // The place is looked up anew for each row, as earlier inserts in this loop have moved the
        // entries. The shift above must be done by now, or the search would compare old positions
        // with new ones.
        insertShown(static_cast<int>(lowerBound(fromBack)), fromBack);
        any = true;
    }
    if (any)
        emit countChanged();
}

// The place must come from lowerBound, so that the list stays in descending order. The count
// signal is left to the callers, which send one for the whole range.
void ReservationRowsModel::insertShown(int at, int fromBack)
{
    beginInsertRows({}, at, at);
    m_fromBack.insert(m_fromBack.begin() + at, fromBack);
    endInsertRows();
}

void ReservationRowsModel::sourceChanged(int first, int last)
{
    if (first < 0 || last < first)
        return;
    // Done before any signal goes out, with or without a filter, since the folio list covers
    // hidden rows too.
    noteFolioRows(first, last);
    if (!m_filtered) {
        emit dataChanged(index(first), index(last));
        return;
    }
    // A check-in or check-out may take a row into the filter or out of it.
    bool counted = false;
    // Each row falls into one of four cases: still shown, gone, new, or hidden before and after,
    // which needs no signal. The place is searched again each time because a removal or insertion
    // shifts the rows behind it.
    for (int row = first; row <= last; ++row) {
        const int fromBack = fromBackOf(row);
        const std::size_t at = lowerBound(fromBack);
        const bool shown = at < m_fromBack.size() && m_fromBack[at] == fromBack;
        const bool wanted = accepts(static_cast<std::size_t>(row));
        const int r = static_cast<int>(at);
        if (shown && wanted) {
            emit dataChanged(index(r), index(r));
        } else if (shown) {
            beginRemoveRows({}, r, r);
            m_fromBack.erase(m_fromBack.begin() + r);
            endRemoveRows();
            counted = true;
        } else if (wanted) {
            insertShown(r, fromBack);
            counted = true;
        }
    }
    if (counted)
        emit countChanged();
}

// The single test for whether a store row passes the filter, used by full scans, narrowing and row
// changes alike. The status is compared first, which spares the text search for rows it rejects.
bool ReservationRowsModel::accepts(std::size_t storeRow) const
{
    if (!m_store)
        return false;
    const auto& list = m_store->state().reservations();
    if (storeRow >= list.size())
        return false;
    const ReservationModel& r = list[storeRow];
    if (!reservationStatusMatches(r, m_statusUtf8))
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

// The pointer refers into the store's own list, so it is for immediate use and must not be kept
// across a change of the store. A null result makes the role readers answer with an empty
// QVariant.
const ReservationModel* ReservationRowsModel::reservationAt(int storeRow) const
{
    if (!m_store)
        return nullptr;
    const auto& list = m_store->state().reservations();
    return storeRow >= 0 && static_cast<std::size_t>(storeRow) < list.size() ? &list[static_cast<std::size_t>(storeRow)]
                                                                             : nullptr;
}

QList<RoleTable::Role> ReservationRowsModel::roles()
{
    // Each reader gets the store row and reads the reservation as it is now.
    const auto text = [this](auto read) {
        return [this, read](int row) {
            const ReservationModel* r = reservationAt(row);
            return r ? QVariant(read(*r)) : QVariant();
        };
    };
    // Dereferences m_store without a test of its own. That holds because a reader runs only after
    // reservationAt has found a reservation, which it cannot do without a store.
    const auto user = [this]() -> const UserModel& { return m_store->state().currentUser(); };
    return {
        {InitialRole, "initial", text([](const ReservationModel& r) { return initialOf(q(r.guestName)); })},
        {TierTextRole, "tierText", text([](const ReservationModel& r) {
             return r.loyaltyTier && *r.loyaltyTier != "standard" ? q(toUpperAscii(*r.loyaltyTier)) : QString();
         })},
        {DetailLineRole, "detailLine", text([](const ReservationModel& r) {
             return QStringLiteral("%1%2Dates: %3 \u2192 %4")
                 .arg(q(roomText(r, "Unassigned")), kBullet, q(r.checkInDate), q(r.checkOutDate));
         })},
        {RefLineRole, "refLine", text([this](const ReservationModel& r) {
             const CardBalance b = cardBalance(m_store->state(), r);
             QString line =
                 QStringLiteral("Ref: %1%2Folio Bal: %3").arg(q(r.bookingRef), kBullet, q(formatMoney(b.balance)));
             // A settled balance may stand for the guest's money: told beside it.
             if (b.credit > 0.0)
                 line += kBullet + q(billing::guestCreditText(b.credit));
             return line;
         })},
        {BalanceOwedRole, "balanceOwed",
         text([this](const ReservationModel& r) { return cardBalance(m_store->state(), r).owed; })},
        {TotalTextRole, "totalText", text([](const ReservationModel& r) { return q(formatMoney(r.totalAmount)); })},
        {RateTextRole, "rateText",
         text([](const ReservationModel& r) { return q(formatMoneyWhole(r.nightlyRate)) + QStringLiteral("/night"); })},
        {StatusTextRole, "statusText", text([](const ReservationModel& r) { return q(toUpperAscii(r.status)); })},
        {CanCheckInRole, "canCheckIn", text([user](const ReservationModel& r) {
             return r.status == words::kConfirmed && user().may(Permission::ReservationsCheckIn);
         })},
        {CanCheckOutRole, "canCheckOut", text([user](const ReservationModel& r) {
             return r.status == words::kCheckedIn && user().may(Permission::ReservationsCheckOut);
         })},
        {BookingLineRole, "bookingLine", text([](const ReservationModel& r) {
             return QStringLiteral("%1%2Ref: %3").arg(q(roomText(r, "TBD")), kBullet, q(r.bookingRef));
         })},
        {TotalShortRole, "totalShort", text([](const ReservationModel& r) { return q(formatMoney(r.totalAmount)); })},
        {HoldsFolioRole, "holdsFolio",
         text([this](const ReservationModel& r) { return holdsActiveFolio(m_store->state(), r); })},
        {FolioNoteRole, "folioNote", text([this](const ReservationModel& r) {
             return holdsActiveFolio(m_store->state(), r) ? QString() : q(std::string(theme::kNoOpenFolioText));
         })},
        {CardBalanceRole, "cardBalance",
         text([this](const ReservationModel& r) { return cardBalance(m_store->state(), r).balance; })},
    };
}

// Derived roles and plain source roles are both read by store row, never by shown row, so the
// translation comes before either.
QVariant ReservationRowsModel::data(const QModelIndex& index, int role) const
{
    if (!m_store || !m_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = sourceRow(index.row());
    if (row < 0)
        return {};
    // The booking reference names a row for generic views and model checks.
    if (role == Qt::DisplayRole)
        role = static_cast<int>(ReservationRole::BookingRef);
    // Derived roles are answered from the table and the rest go to the source. The display role
    // was replaced by a source role above, so it takes the second path.
    if (m_roles.has(role))
        return m_roles.value(row, role);
    return m_source->value(static_cast<std::size_t>(row), role);
}

QHash<int, QByteArray> ReservationRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = m_source ? m_source->roleNames() : QHash<int, QByteArray>();
    m_roles.addNames(names);
    return names;
}

// --- units ---

UnitRowsModel::UnitRowsModel(Store* store, QObject* parent)
    : QSortFilterProxyModel(parent), m_store(store), m_roles(kDerivedRoleBase, roles())
{
    // Makes the proxy test a unit again when its data changes, so a unit whose status no longer
    // fits leaves a filtered list by itself.
    setDynamicSortFilter(true);
    setSourceModel(store->units());
    forwardCount(this, [this] {
        if (!m_refiltering)
            emit countChanged();
    });
}

void UnitRowsModel::setUnitFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The proxy removes and inserts the rows range by range (every fifth unit is a
    // thousand ranges in a large property); the count is told once, when it is known.
    const int before = rowCount();
    // The row signals are sent while invalidateRowsFilter runs, so the flag has to surround that
    // call. A switch from three units to three different ones sends no countChanged, since the
    // number is the same.
    m_refiltering = true;
    invalidateRowsFilter();
    m_refiltering = false;
    if (rowCount() != before)
        emit countChanged();
}

// Reads the unit from the store's state and not through the source model, so it relies on both
// having the same row order.
bool UnitRowsModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (!m_store)
        return false;
    const auto& units = m_store->state().units();
    if (sourceRow < 0 || static_cast<std::size_t>(sourceRow) >= units.size())
        return false;
    return unitMatchesFilter(units[static_cast<std::size_t>(sourceRow)], s(m_filter));
}

QList<RoleTable::Role> UnitRowsModel::roles()
{
    // Each reader gets the store row and reads the unit as it is now.
    const auto text = [this](auto read) {
        return [this, read](int row) {
            if (!m_store)
                return QVariant();
            const auto& units = m_store->state().units();
            if (row < 0 || static_cast<std::size_t>(row) >= units.size())
                return QVariant();
            return QVariant(read(units[static_cast<std::size_t>(row)]));
        };
    };
    return {
        {TitleRole, "title", text([](const UnitModel& u) { return QStringLiteral("Unit ") + q(u.unitNumber); })},
        {StatusTextRole, "statusText", text([](const UnitModel& u) { return q(toUpperAscii(u.status)); })},
        {LocationLineRole, "locationLine",
         text([](const UnitModel& u) { return QStringLiteral("Floor ") + q(u.floor) + kBullet + q(u.zone); })},
        {StatusLineRole, "statusLine", text([](const UnitModel& u) {
             // Occupied and dirty units have a line of their own; any other status shows the
             // nightly rate. The statusKind reader below splits the cases the same way, and the
             // two must change together.
             if (u.status == words::kOccupied)
                 return QStringLiteral("Guest: ") + q(u.occupantName, QStringLiteral("In-House"));
             if (u.status == words::kDirty)
                 return QStringLiteral("Awaiting Housekeeper");
             return q(formatMoneyWhole(u.baseRate)) + QStringLiteral(" / night");
         })},
        {StatusKindRole, "statusKind", text([](const UnitModel& u) {
             if (u.status == words::kOccupied || u.status == words::kDirty)
                 return q(u.status);
             return QStringLiteral("rate");
         })},
    };
}

QVariant UnitRowsModel::data(const QModelIndex& index, int role) const
{
    if (!m_roles.has(role))
        return QSortFilterProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The readers index the store's units, so the proxy row has to be mapped first. If a filter
    // shows source rows 4 and 9, proxy row 1 must read unit row 9.
    return m_roles.value(mapToSource(index).row(), role);
}

QHash<int, QByteArray> UnitRowsModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    m_roles.addNames(names);
    return names;
}

// --- housekeeping tasks ---

TaskRowsModel::TaskRowsModel(Store* store, QObject* parent) : DerivedRolesModel(roles(store), parent)
{
    // The base class has received the role readers by now. A login switch must refresh the rows
    // because showNext depends on what the current user may do.
    setSourceModel(store->tasks());
    connect(store, &Store::currentUserChanged, this, [this] { refreshAllRows(this); });
}

// Static because the constructor calls it for the base class's argument, before this object's own
// part exists; the readers therefore capture the store and not the model.
QList<RoleTable::Role> TaskRowsModel::roles(Store* store)
{
    // Each reader gets the store row and reads the task as it is now.
    const QPointer<Store> guarded(store);
    const auto text = [guarded](auto read) {
        return [guarded, read](int row) {
            // Every reader holds a copy of the QPointer, which turns null when the store is
            // destroyed; rows then give empty values.
            if (!guarded)
                return QVariant();
            const auto& tasks = guarded->state().housekeepingTasks();
            if (row < 0 || static_cast<std::size_t>(row) >= tasks.size())
                return QVariant();
            return QVariant(read(tasks[static_cast<std::size_t>(row)], *guarded));
        };
    };
    using Task = HousekeepingTaskModel;
    return {
        {TaskTitleRole, "taskTitle", text([](const Task& t, const Store&) { return q(taskTypeTitle(t.taskType)); })},
        {PriorityTextRole, "priorityText",
         text([](const Task& t, const Store&) { return q(toUpperAscii(t.priority)); })},
        {PriorityToneRole, "priorityTone",
         text([](const Task& t, const Store&) { return int(priorityTone(t.priority)); })},
        {StatusTextRole, "statusText", text([](const Task& t, const Store&) { return q(toUpperAscii(t.status)); })},
        {NextLabelRole, "nextLabel", text([](const Task& t, const Store&) {
             // The label, the tone and the visibility of the button each ask for the next step
             // anew, so they agree for a given status. With no step left they give an empty label,
             // the neutral tone and false.
             const auto step = nextHousekeepingStep(t.status);
             return step ? q(std::string(theme::housekeepingStepLabel(step->nextStatus))) : QString();
         })},
        {NextToneRole, "nextTone", text([](const Task& t, const Store&) {
             const auto step = nextHousekeepingStep(t.status);
             return int(step ? step->tone : Tone::Neutral);
         })},
        {ShowNextRole, "showNext", text([](const Task& t, const Store& s) {
             return nextHousekeepingStep(t.status).has_value() && s.may(Permission::HousekeepingUpdate);
         })},
    };
}

}  // namespace corvel::ui
