#pragma once

#include "choice_list.h"
#include "derived_roles_model.h"
#include "invoice_preview.h"
#include "screen_view_model.h"
#include "store.h"
#include "store_roles.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace corvel::ui {

// The guest folio screen and its charge and payment dialogs.
class FolioViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool hasFolio READ hasFolio NOTIFY changed)
    Q_PROPERTY(QString folioNumber READ folioNumber NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // Tones (Theme.Tone) of the status pill and the balance.
    Q_PROPERTY(int statusTone READ statusTone NOTIFY changed)
    Q_PROPERTY(QString detailLine READ detailLine NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(int balanceTone READ balanceTone NOTIFY changed)
    // The guest's credit, when the payments exceed the charges: "Guest credit $1005.60",
    // else empty. The balance then reads $0.00.
    Q_PROPERTY(QString creditText READ creditText NOTIFY changed)
    Q_PROPERTY(QString totalChargesText READ totalChargesText NOTIFY changed)
    Q_PROPERTY(QString totalPaymentsText READ totalPaymentsText NOTIFY changed)
    Q_PROPERTY(QString taxRateText READ taxRateText NOTIFY changed)
    Q_PROPERTY(bool canCharge READ canCharge NOTIFY changed)
    Q_PROPERTY(bool canPay READ canPay NOTIFY changed)
    // The folio's lines with their display texts and badge tones.
    Q_PROPERTY(corvel::ui::DerivedRolesModel* lines READ lines CONSTANT)
    // The tax invoice of the folio shown, laid out by prepareInvoice().
    Q_PROPERTY(corvel::ui::InvoicePreview* invoice READ invoice CONSTANT)
    // The charge dialog's categories and the payment dialog's methods (ChoiceRole).
    Q_PROPERTY(corvel::ui::RecordListModel* chargeCategories READ chargeCategories CONSTANT)
    Q_PROPERTY(corvel::ui::RecordListModel* paymentMethods READ paymentMethods CONSTANT)
    // Why the charge dialog's amount is refused, shown under the field: the text is
    // not an amount of the one form or not above 0 (told as it is typed, see
    // checkChargeAmount), or the charge would pass the balance ceiling (told when
    // posted). Empty while the amount may be posted.
    Q_PROPERTY(QString chargeRefusal READ chargeRefusal NOTIFY chargeRefusalChanged)
    // What an accepted charge amount will be posted as, when that is not what was typed.
    Q_PROPERTY(QString chargeNote READ chargeNote NOTIFY chargeRefusalChanged)
    // The same for the payment dialog (also payments adding up past what a folio can count).
    Q_PROPERTY(QString paymentRefusal READ paymentRefusal NOTIFY paymentRefusalChanged)
    Q_PROPERTY(QString paymentNote READ paymentNote NOTIFY paymentRefusalChanged)

public:
    // The computed roles of the rows, beside the store list's own roles.
    enum class LineRow {
        CategoryLabel = kDerivedRoleBase,  // "categoryLabel": the category badge text
        BadgeTone,                         // "badgeTone": Tone of the category badge
        TaxText,                           // "taxText": the tax cell
        AmountText,                        // "amountText": the signed amount cell
        IsPayment,                         // "isPayment": a payment line
    };

    explicit FolioViewModel(QObject* parent = nullptr);

    static constexpr const char* kDefaultDescription = "Restaurant Room Service";
    static constexpr const char* kDefaultChargeAmount = "75.00";

    bool hasFolio() const;
    QString folioNumber() const;
    QString statusText() const;
    int statusTone() const;
    QString detailLine() const;
    QString balanceText() const;
    int balanceTone() const;
    QString creditText() const;
    QString totalChargesText() const;
    QString totalPaymentsText() const;
    QString taxRateText() const;
    bool canCharge() const;
    bool canPay() const;
    DerivedRolesModel* lines() const { return m_lines; }
    RecordListModel* chargeCategories() const { return m_chargeCategories; }
    RecordListModel* paymentMethods() const { return m_paymentMethods; }

    Q_INVOKABLE QString defaultDescription() const { return QString::fromUtf8(kDefaultDescription); }
    Q_INVOKABLE QString defaultChargeAmount() const { return QString::fromUtf8(kDefaultChargeAmount); }
    // The key of a category entry; an index without an entry gives "food_beverage".
    Q_INVOKABLE QString categoryKeyAt(int index) const;
    // The value of a method entry; an index without an entry gives "Credit Card".
    Q_INVOKABLE QString methodValueAt(int index) const;
    // The balance as it stands now, two decimals: read when the dialog opens.
    Q_INVOKABLE QString paymentPrefill() const;
    // The payment dialog's line under the amount: how much of the typed amount would be
    // kept as guest credit ("$1005.60 will be kept as guest credit"); empty when none.
    Q_INVOKABLE QString paymentCreditNote(const QString& amountText) const;
    // The lines as the table shows them, to the clipboard: amounts signed (a payment
    // is negative) and as plain numbers.
    Q_INVOKABLE void copyTable();

    QString chargeRefusal() const { return m_chargeRefusal; }
    QString chargeNote() const { return m_chargeNote; }
    // Reads the amount as it is typed: `chargeRefusal` and `chargeNote` tell it.
    Q_INVOKABLE void checkChargeAmount(const QString& amountText);
    QString paymentRefusal() const { return m_paymentRefusal; }
    QString paymentNote() const { return m_paymentNote; }
    Q_INVOKABLE void checkPaymentAmount(const QString& amountText);

    // True when posted (the dialog closes); false leaves the dialog open with the
    // reason in `chargeRefusal` / `paymentRefusal`.
    Q_INVOKABLE bool postCharge(const QString& categoryKey, const QString& description, const QString& amountText);
    Q_INVOKABLE bool collectPayment(const QString& method, const QString& amountText);
    // Says that the invoice is being made; the screen then shows its preview.
    Q_INVOKABLE void printInvoice();
    // Lays out the folio as it is now as the invoice's document (the preview does, as
    // it opens).
    Q_INVOKABLE void prepareInvoice();
    InvoicePreview* invoice() const { return m_invoice; }

signals:
    void changed();
    void chargeRefusalChanged();
    void paymentRefusalChanged();

private:
    const FolioModel* folio() const;

    void storeSet() override;
    // Sets the reason and the note under one dialog's amount, told once when either changes.
    void setField(QString& refusal, QString& note, const QString& nextRefusal, const QString& nextNote,
                  void (FolioViewModel::*changed)());

    DerivedRolesModel* m_lines = nullptr;
    RecordListModel* m_chargeCategories;
    RecordListModel* m_paymentMethods;
    InvoicePreview* m_invoice = nullptr;
    QString m_chargeRefusal;
    QString m_chargeNote;
    QString m_paymentRefusal;
    QString m_paymentNote;
};

}  // namespace corvel::ui
