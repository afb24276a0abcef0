#pragma once

#include "derived_roles_model.h"
#include "screen_view_model.h"
#include "store.h"
#include "store_roles.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace corvel::ui {

// The retail leases screen and its new-lease dialog.
class MallViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool canAddLease READ canAddLease NOTIFY changed)
    Q_PROPERTY(QString storeCountText READ storeCountText NOTIFY changed)
    Q_PROPERTY(QString rentTotalText READ rentTotalText NOTIFY changed)
    Q_PROPERTY(QString camTotalText READ camTotalText NOTIFY changed)
    // Leases with their display texts and status badge colours.
    Q_PROPERTY(corvel::ui::DerivedRolesModel* leases READ leases CONSTANT)
    // The lease dialog: why the rent field's text is refused (told as it is typed, see
    // checkRent) and what an accepted one will do (an empty field's default, a
    // negative rent kept); why the trade name is refused, told when "Add Lease
    // Agreement" is pressed with an empty name, until the name changes.
    Q_PROPERTY(QString rentRefusal READ rentRefusal NOTIFY leaseDialogChanged)
    Q_PROPERTY(QString rentNote READ rentNote NOTIFY leaseDialogChanged)
    Q_PROPERTY(QString tradeNameRefusal READ tradeNameRefusal NOTIFY leaseDialogChanged)

public:
    // The computed roles of the rows, beside the store list's own roles.
    enum class LeaseRow {
        ContactLine = kDerivedRoleBase,  // "contactLine": "Contact: {contact person}"
        AreaText,                        // "areaText": the area with its unit
        RentText,                        // "rentText": the monthly rent
        CamText,                         // "camText": the CAM fee
        StatusLabel,                     // "statusLabel": the status in capitals
        StatusTone,                      // "statusTone": Tone of the status badge
    };

    explicit MallViewModel(QObject* parent = nullptr);

    static constexpr const char* kDefaultUnit = "G-15";
    static constexpr const char* kDefaultRent = "3500.00";

    bool canAddLease() const;
    QString storeCountText() const;
    QString rentTotalText() const;
    QString camTotalText() const;
    DerivedRolesModel* leases() const { return m_leases; }

    Q_INVOKABLE QString defaultUnit() const { return QString::fromUtf8(kDefaultUnit); }
    Q_INVOKABLE QString defaultRent() const { return QString::fromUtf8(kDefaultRent); }
    QString rentRefusal() const { return m_rentRefusal; }
    QString rentNote() const { return m_rentNote; }
    QString tradeNameRefusal() const { return m_tradeNameRefusal; }
    // Reads the rent as it is typed: `rentRefusal` and `rentNote`.
    Q_INVOKABLE void checkRent(const QString& rentText);
    // A new name is a new attempt: the last refusal of the name no longer applies.
    Q_INVOKABLE void clearTradeNameRefusal();
    // False (dialog stays open, nothing added) when the trade name is empty or the
    // rent refused, with the reasons in `tradeNameRefusal` and `rentRefusal`.
    Q_INVOKABLE bool addLease(const QString& tradeName, const QString& contactPerson, const QString& unitIdentifier,
                              const QString& rentText);
    // The leases as the table shows them, to the clipboard; area, rent and CAM as
    // plain numbers.
    Q_INVOKABLE void copyTable();
    // Confirms only: no folio, account, lease or notification is touched.
    Q_INVOKABLE void runTenantBilling();

signals:
    void changed();
    void leaseDialogChanged();

private:
    void storeSet() override;
    // Reads the rent into `rentRefusal` and `rentNote`; true when accepted.
    bool readRent(const QString& rentText);
    DerivedRolesModel* m_leases = nullptr;
    QString m_rentRefusal;
    QString m_rentNote;
    QString m_tradeNameRefusal;
};

}  // namespace corvel::ui
