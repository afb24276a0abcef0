#pragma once

#include "choice_list.h"
#include "front_office_models.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace corvel::ui {

// The reservations screen: search and status filter, check-in, check-out and the
// new-reservation dialog.
class ReservationsViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filterChanged)
    Q_PROPERTY(QString statusFilter READ statusFilter WRITE setStatusFilter NOTIFY filterChanged)
    // The status drop-down's entries (ChoiceRole) and the entry showing `statusFilter`.
    Q_PROPERTY(corvel::ui::RecordListModel* statusOptions READ statusOptions CONSTANT)
    Q_PROPERTY(int statusIndex READ statusIndex NOTIFY filterChanged)
    Q_PROPERTY(corvel::ui::ReservationRowsModel* reservations READ reservations NOTIFY storeChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY permissionsChanged)

    // The check-in dialog, as taken when it opened.
    Q_PROPERTY(QString checkInTitle READ checkInTitle NOTIFY checkInChanged)
    Q_PROPERTY(QString checkInText READ checkInText NOTIFY checkInChanged)
    // The units offered (roles of CheckInOptionRole): the room held for the booking
    // first, then the available ones.
    Q_PROPERTY(corvel::ui::RecordListModel* checkInOptions READ checkInOptions CONSTANT)
    Q_PROPERTY(int checkInPreselected READ checkInPreselected NOTIFY checkInChanged)

    // The new-reservation dialog.
    // The stay lengths (ChoiceRole).
    Q_PROPERTY(corvel::ui::RecordListModel* nightOptions READ nightOptions CONSTANT)
    Q_PROPERTY(int defaultNightsIndex READ defaultNightsIndex CONSTANT)
    Q_PROPERTY(QString defaultRateText READ defaultRateText CONSTANT)
    // Why the rate field's text is refused (told as it is typed, see checkRate), and
    // what an accepted one will do (an empty field's default, a negative rate kept).
    Q_PROPERTY(QString rateRefusal READ rateRefusal NOTIFY newReservationChanged)
    Q_PROPERTY(QString rateNote READ rateNote NOTIFY newReservationChanged)
    // Why the booking waits on the guest name: told when "Create Booking" is pressed
    // with an empty name, until the name changes.
    Q_PROPERTY(QString guestNameRefusal READ guestNameRefusal NOTIFY newReservationChanged)

public:
    // A unit of the check-in dialog: "text" ("Room 101 (Deluxe Ocean King) - Floor 1"),
    // "unitId", "note" (what the dialog says when the unit's category is not the one
    // booked, else empty) and "heldText" ("Room 202 is held for this booking." for the
    // room held for it, else empty).
    enum class CheckInOptionRole { Text = Qt::UserRole, UnitId, Note, HeldText };

    explicit ReservationsViewModel(QObject* parent = nullptr);

    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    QString statusFilter() const { return m_statusFilter; }
    void setStatusFilter(const QString& status);
    RecordListModel* statusOptions() const { return m_statusOptions; }
    int statusIndex() const;
    ReservationRowsModel* reservations() const { return m_rows; }
    QString countText() const;
    bool isEmpty() const;
    bool canCreate() const;

    QString checkInTitle() const { return m_checkInTitle; }
    QString checkInText() const { return m_checkInText; }
    RecordListModel* checkInOptions() const { return m_checkInOptions; }
    int checkInPreselected() const { return m_checkInRows.empty() ? -1 : 0; }

    RecordListModel* nightOptions() const { return m_nightOptions; }
    int defaultNightsIndex() const;
    QString defaultRateText() const { return QStringLiteral("280.0"); }

    // Chooses a status entry by position; an empty choice (-1) is ignored.
    Q_INVOKABLE void chooseStatus(int index);
    // Takes the reservation and the rooms it may take for the check-in dialog.
    Q_INVOKABLE bool prepareCheckIn(int reservationId);
    // The note of the unit offered at `index` (empty when its category is the one
    // booked, or there is no such unit).
    Q_INVOKABLE QString checkInNote(int index) const;
    // "Room 202 is held for this booking." when the unit at `index` is the room held
    // for it, else empty.
    Q_INVOKABLE QString checkInHeldText(int index) const;
    // Checks the prepared reservation in to the candidate at `index`; false (and
    // nothing changes) when there is none.
    Q_INVOKABLE bool confirmCheckIn(int index);
    Q_INVOKABLE void checkOut(int reservationId);
    // The reservations the search and filter show, in their order, to the clipboard;
    // rates and amounts as plain numbers.
    Q_INVOKABLE void copyTable();
    QString rateRefusal() const { return m_rateRefusal; }
    QString rateNote() const { return m_rateNote; }
    QString guestNameRefusal() const { return m_guestNameRefusal; }
    // Reads the rate as it is typed, for the stay chosen: `rateRefusal` and `rateNote`.
    Q_INVOKABLE void checkRate(const QString& rateText, int nightsIndex);
    // A new name is a new attempt: the last refusal of the name no longer applies.
    Q_INVOKABLE void clearGuestNameRefusal();
    // False and nothing created when the name is empty or the rate refused; the
    // dialog stays open with the reasons in `guestNameRefusal` and `rateRefusal`.
    Q_INVOKABLE bool createReservation(const QString& guestName, const QString& guestEmail, const QString& guestPhone,
                                       int nightsIndex, const QString& rateText);

signals:
    void filterChanged();
    void countChanged();
    void permissionsChanged();
    void checkInChanged();
    void newReservationChanged();

private:
    struct CheckInOption {
        QString text;
        std::int64_t unitId = 0;
        QString unitNumber;
        QString note;
        QString heldText;
        bool operator==(const CheckInOption&) const = default;
    };
    void storeSet() override;
    // Reads the rate into `rateRefusal` and `rateNote`; the rate when accepted.
    std::optional<double> readRate(const QString& rateText, int nights);
    ReservationRowsModel* m_rows = nullptr;
    RecordListModel* m_statusOptions;
    RecordListModel* m_nightOptions;
    QString m_searchText;
    QString m_statusFilter = QStringLiteral("all");

    std::int64_t m_checkInReservation = 0;
    QString m_checkInGuest;
    QString m_checkInTitle;
    QString m_checkInText;
    std::vector<CheckInOption> m_checkInRows;
    RecordListModel* m_checkInOptions;

    QString m_rateRefusal;
    QString m_rateNote;
    QString m_guestNameRefusal;
};

}  // namespace corvel::ui
