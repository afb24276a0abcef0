/*
 * Runs the reservations screen: it filters the booking rows, checks guests in and out, and makes
 * new bookings from a dialog. Search text and status filter are held here as well as in the row
 * model, because that model is deleted and rebuilt for each store and has to be given them again.
 * Check-in takes two calls: prepareCheckIn remembers the booking and fills m_checkInRows, then
 * confirmCheckIn takes an index into those rows, so the first must have succeeded for the booking
 * in question. The rate is read by readRate both while typing and on creation, and success
 * messages follow the store call.
 */
#include "reservations_view_model.h"

#include "core/front_office_rules.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"

namespace corvel::ui {
namespace {

// A label for the list and the status word the row filter is given for it.
struct StatusChoice {
    const char* text;
    const char* value;
};

// The order matters: statusIndex and chooseStatus use positions in this table, so index 2 stands
// for "checked_in" in both directions.
constexpr StatusChoice kStatuses[] = {
    {"All Statuses", "all"},
    {"Confirmed", "confirmed"},
    {"Checked In", "checked_in"},
    {"Checked Out", "checked_out"},
};

}  // namespace

// The option models hold no rows themselves; their lambdas read the choices whenever a view asks.
// m_checkInRows must therefore be changed through replaceRows, which announces each step; writing
// to it directly would leave views showing old rows. The unit id is passed as qlonglong, a type
// QVariant and QML know.
ReservationsViewModel::ReservationsViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_statusOptions(fixedChoices(kStatuses, this)),
      m_nightOptions(new RecordListModel(
          [] { return stayDurationChoices().size(); },
          {{ChoiceRole::Text, "text",
            [](int r) {
                return QVariant(QStringLiteral("%1 Nights").arg(stayDurationChoices()[static_cast<std::size_t>(r)]));
            }}},
          this)),
      m_checkInOptions(new RecordListModel(
          [this] { return m_checkInRows.size(); },
          {
              {CheckInOptionRole::Text, "text", [this](int r) { return QVariant(m_checkInRows[r].text); }},
              {CheckInOptionRole::UnitId, "unitId",
               [this](int r) { return QVariant::fromValue(static_cast<qlonglong>(m_checkInRows[r].unitId)); }},
              {CheckInOptionRole::Note, "note", [this](int r) { return QVariant(m_checkInRows[r].note); }},
              {CheckInOptionRole::HeldText, "heldText", [this](int r) { return QVariant(m_checkInRows[r].heldText); }},
          },
          this))
{
}

void ReservationsViewModel::storeSet()
{
    // Deleting the model drops its connections as well. The pointer is cleared because the count
    // and the filter setters test it, and without a store nothing replaces it.
    delete m_rows;
    m_rows = nullptr;
    if (m_store) {
        m_rows = new ReservationRowsModel(m_store, this);
        // Both filters go in before countChanged is connected, so setting up sends no signals of
        // its own; the single emit at the end covers the whole switch.
        m_rows->setStatusFilter(m_statusFilter);
        m_rows->setSearchText(m_searchText);
        connect(m_rows, &ReservationRowsModel::countChanged, this, &ReservationsViewModel::countChanged);
        watch(store(), &Store::currentUserChanged, this, &ReservationsViewModel::permissionsChanged);
    }
    emit countChanged();
    emit permissionsChanged();
}

void ReservationsViewModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    // Kept even when there is no row model yet; storeSet hands it over once a store arrives.
    m_searchText = text;
    if (m_rows)
        m_rows->setSearchText(text);
    emit filterChanged();
}

void ReservationsViewModel::setStatusFilter(const QString& status)
{
    // An empty status is ignored rather than taken as "no filter"; the "all" entry of the table
    // serves for that.
    if (status.isEmpty() || status == m_statusFilter)
        return;
    m_statusFilter = status;
    if (m_rows)
        m_rows->setStatusFilter(status);
    emit filterChanged();
}

// Gives -1 when the filter holds a word outside the table, which setStatusFilter accepts.
int ReservationsViewModel::statusIndex() const
{
    for (int i = 0; i < int(std::size(kStatuses)); ++i)
        if (m_statusFilter == QLatin1String(kStatuses[i].value))
            return i;
    return -1;
}

void ReservationsViewModel::chooseStatus(int index)
{
    // Ignores an index outside the table, such as the -1 a list reports when nothing is selected.
    if (index < 0 || index >= int(std::size(kStatuses)))
        return;
    setStatusFilter(QString::fromUtf8(kStatuses[index].value));
}

QString ReservationsViewModel::countText() const
{
    return QStringLiteral("%1 Bookings Found").arg(m_rows ? m_rows->count() : 0);
}

bool ReservationsViewModel::isEmpty() const
{
    return !m_rows || m_rows->count() == 0;
}

bool ReservationsViewModel::canCreate() const
{
    return m_store && m_store->may(Permission::ReservationsCreate);
}

bool ReservationsViewModel::prepareCheckIn(int reservationId)
{
    if (!m_store)
        return false;
    const PmsState& state = m_store->state();
    // Points into the store's list, which is sound only because nothing below changes the store
    // before the method returns.
    const ReservationModel* found = nullptr;
    for (const auto& r : state.reservations()) {
        if (r.id == reservationId) {
            found = &r;
            break;
        }
    }
    // Leaves before any member is touched, so an unknown id keeps the previously prepared check-in
    // whole.
    if (!found)
        return false;
    m_checkInReservation = found->id;
    m_checkInGuest = q(found->guestName);
    m_checkInTitle = QStringLiteral("Check-in: ") + m_checkInGuest;
    m_checkInText = QStringLiteral("Assign an available clean room for this stay (%1 to %2):")
                        .arg(q(found->checkInDate), q(found->checkOutDate));
    // Built apart from m_checkInRows, because replaceRows compares the new rows with the old ones
    // to announce only the differences.
    std::vector<CheckInOption> options;
    // Both this and the loop's i are positions in state.units(), not unit ids. If the held
    // position is 4 and the suitable ones are 2, 4 and 7, only the second option gets the "held"
    // text.
    const auto held = heldUnitFor(state, found->id);
    for (std::size_t i : checkInUnitsFor(state, found->id)) {
        const UnitModel& u = state.units()[i];
        options.push_back(
            {QStringLiteral("Room %1 (%2) - Floor %3").arg(q(u.unitNumber), q(u.categoryName), q(u.floor)), u.id,
             q(u.unitNumber), q(categoryMismatchNote(*found, u)),
             held == i ? QStringLiteral("Room %1 is held for this booking.").arg(q(u.unitNumber)) : QString()});
    }
    m_checkInOptions->replaceRows(m_checkInRows, std::move(options));
    // Sent after the rows are in place, so a listener that asks for checkInNote or checkInHeldText
    // gets the new booking's texts. True is returned even when no unit is suitable and the list is
    // empty.
    emit checkInChanged();
    return true;
}

QString ReservationsViewModel::checkInNote(int index) const
{
    // Yields an empty text when no option is chosen, so the dialog can pass its current index
    // unchecked.
    if (index < 0 || static_cast<std::size_t>(index) >= m_checkInRows.size())
        return {};
    return m_checkInRows[static_cast<std::size_t>(index)].note;
}

QString ReservationsViewModel::checkInHeldText(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_checkInRows.size())
        return {};
    return m_checkInRows[static_cast<std::size_t>(index)].heldText;
}

bool ReservationsViewModel::confirmCheckIn(int index)
{
    if (!m_store || index < 0 || static_cast<std::size_t>(index) >= m_checkInRows.size())
        return false;
    // A copy: the store tells its listeners before checkIn returns.
    const CheckInOption chosen = m_checkInRows[static_cast<std::size_t>(index)];
    // The reservation is the one prepareCheckIn remembered, and the unit goes by id, not by list
    // position. The store can still refuse, and then no message is shown.
    if (!m_store->checkIn(m_checkInReservation, chosen.unitId))
        return false;
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Checked in %1 to Room %2!").arg(m_checkInGuest, chosen.unitNumber));
    return true;
}

void ReservationsViewModel::checkOut(int reservationId)
{
    if (!m_store)
        return;
    // Copied out before checkOut runs, so the message doesn't depend on a record the store may
    // change during the call.
    QString guest;
    // Kept apart from the name, since a booking whose guest name is empty still counts as found.
    bool found = false;
    for (const auto& r : m_store->state().reservations()) {
        if (r.id == reservationId) {
            guest = q(r.guestName);
            found = true;
            break;
        }
    }
    if (!found || !m_store->checkOut(reservationId))
        return;
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 %1 checked out successfully. Room marked Dirty for Housekeeping.").arg(guest));
}

void ReservationsViewModel::copyTable()
{
    if (!m_store || !m_rows)
        return;
    // Writes "Unassigned" for a booking with no unit number, where a plain text column would leave
    // the cell blank.
    const auto unit = [](const QModelIndex& row) {
        const QString number = row.data(int(ReservationRole::UnitNumber)).toString();
        return TextTable::text(number.isEmpty() ? "Unassigned" : s(number));
    };
    // Goes through the row model rather than the store's list, so the copy holds the rows that
    // pass the current search and status filter.
    copyTableToClipboard(tableOf(*m_rows,
                                 {
                                     textColumn("Booking Ref", ReservationRole::BookingRef),
                                     textColumn("Guest Name", ReservationRole::GuestName),
                                     textColumn("Loyalty Tier", ReservationRowsModel::TierTextRole),
                                     textColumn("Room Type", ReservationRole::RoomType),
                                     {"Unit", unit},
                                     textColumn("Check-In", ReservationRole::CheckInDate),
                                     textColumn("Check-Out", ReservationRole::CheckOutDate),
                                     textColumn("Status", ReservationRowsModel::StatusTextRole),
                                     numberColumn("Nightly Rate", ReservationRole::NightlyRate),
                                     numberColumn("Total", ReservationRole::TotalAmount),
                                     // The balance the card shows: the folio's own on its guest's row.
                                     numberColumn("Folio Balance", ReservationRowsModel::CardBalanceRole),
                                 }),
                         m_store);
}

// Looks the default up by value, so the list of durations can be reordered freely; -1 means it
// doesn't contain the default.
int ReservationsViewModel::defaultNightsIndex() const
{
    const auto& choices = stayDurationChoices();
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == kDefaultStayNights)
            return static_cast<int>(i);
    return -1;
}

namespace {

// Turns a list position into nights, with the default stay for any index out of range. A -1 from
// defaultNightsIndex thus still ends up as kDefaultStayNights.
int nightsAt(int nightsIndex)
{
    const auto& choices = stayDurationChoices();
    return nightsIndex >= 0 && nightsIndex < int(choices.size()) ? choices[static_cast<std::size_t>(nightsIndex)]
                                                                 : kDefaultStayNights;
}

}  // namespace

// The rate is judged together with the length of stay, so a changed stay calls for a new reading
// even if the rate text is the same. The result is empty when the rate is refused.
std::optional<double> ReservationsViewModel::readRate(const QString& rateText, int nights)
{
    const NumberFieldReading reading = readNightlyRate(s(rateText), nights);
    const QString refusal = q(reading.refusal);
    const QString note = q(reading.note);
    // Stays silent when both texts are unchanged, so typing doesn't refresh the dialog for
    // nothing.
    if (refusal != m_rateRefusal || note != m_rateNote) {
        m_rateRefusal = refusal;
        m_rateNote = note;
        emit newReservationChanged();
    }
    return reading.value;
}

void ReservationsViewModel::checkRate(const QString& rateText, int nightsIndex)
{
    readRate(rateText, nightsAt(nightsIndex));
}

void ReservationsViewModel::clearGuestNameRefusal()
{
    // Without a refusal there is nothing to tell, so ordinary typing in the name field sends no
    // signal.
    if (m_guestNameRefusal.isEmpty())
        return;
    m_guestNameRefusal.clear();
    emit newReservationChanged();
}

bool ReservationsViewModel::createReservation(const QString& guestName, const QString& guestEmail,
                                              const QString& guestPhone, int nightsIndex, const QString& rateText)
{
    if (!m_store)
        return false;
    const int nights = nightsAt(nightsIndex);
    // Read before the name is judged and without returning early, so one press shows the refusals
    // of both fields.
    const auto rate = readRate(rateText, nights);
    // Only an empty name is refused; a name of blanks is a name.
    const QString nameRefusal = q(corvel::guestNameRefusal(s(guestName)));
    if (nameRefusal != m_guestNameRefusal) {
        m_guestNameRefusal = nameRefusal;
        emit newReservationChanged();
    }
    if (!rate || !nameRefusal.isEmpty())
        return false;
    NewReservationInput input;
    input.guestName = s(guestName);
    input.guestEmail = s(guestEmail);
    input.guestPhone = s(guestPhone);
    input.nights = nights;
    // Holds a value here because the check above returned otherwise. The booking gets the very
    // number that was accepted, not a second reading of the text.
    input.nightlyRate = *rate;
    // Built from the store's present state and added straight after, with nothing changing the
    // store in between. The local copy supplies the booking reference for the message.
    const ReservationModel reservation = buildNewReservation(m_store->state(), input);
    m_store->addReservation(reservation);
    MessageService::instance()->showSuccess(
        QStringLiteral("\u2713 Reservation %1 created! Open folio generated.").arg(q(reservation.bookingRef)));
    return true;
}

}  // namespace corvel::ui
