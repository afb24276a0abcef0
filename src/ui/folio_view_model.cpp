/*
 * Turns the store's active folio into the texts, tones and flags that the folio screen binds to,
 * and passes charges and payments from its dialogs back to the store. The folio itself is not
 * cached here: each getter looks it up again through `folio()`, and a change in the store is
 * relayed as `changed` so that bindings read anew. Only the refusal and note under each dialog's
 * amount are kept as state, and `setField` writes them both while typing and on posting. The
 * invoice is a separate path that lays out the folio at the moment it is asked for.
 */
#include "folio_view_model.h"

#include "core/billing_rules.h"
#include "core/clock.h"
#include "core/format.h"
#include "core/invoice.h"
#include "core/status_words.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"

namespace corvel::ui {
namespace {

// One drop-down entry: the text that is shown and the value that code works with, which may
// differ.
struct Choice {
    const char* text;
    const char* value;
};

// The position in this table is the index `categoryKeyAt` takes, so reordering changes which key
// an index gives. Entry 0 is also the fallback.
constexpr Choice kCategories[] = {
    {"Food & Beverage / Bistro POS", "food_beverage"},
    {"Spa & Wellness Treatment", "spa"},
    {"Dry Cleaning & Laundry", "laundry"},
    {"Minibar Snacks & Drinks", "minibar"},
    {"Additional Room Rate", "room_rent"},
};

constexpr Choice kMethods[] = {
    {"Credit / Debit Card", "Credit Card"},
    {"Cash at Front Desk", "Cash"},
    {"Direct Bank Transfer", "Bank Transfer"},
    {"Corporate City Ledger AR", "City Ledger"},
};

}  // namespace

FolioViewModel::FolioViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_chargeCategories(fixedChoices(kCategories, this)),
      m_paymentMethods(fixedChoices(kMethods, this)),
      m_invoice(new InvoicePreview(this))
{
    // Rows are read through the folio the store holds at the time of the read.
    const auto line = [this](int row) -> const FolioTransactionModel* {
        // The folio is looked up on each read, because the active folio can change or vanish while
        // the model lives.
        const FolioModel* f = folio();
        if (!f || row < 0 || static_cast<std::size_t>(row) >= f->transactions.size())
            return nullptr;
        // This points into the folio's own list, so the readers below use it at once and never
        // keep it.
        return &f->transactions[static_cast<std::size_t>(row)];
    };
    // A row without a line is given the tone of an empty category, so the role still yields a
    // number.
    const auto tone = [line](int row) {
        const auto* l = line(row);
        return billing::categoryTone(l ? l->category : std::string());
    };
    // The readers copy `line`, which holds `this`; the model is a child of this object for that
    // reason too.
    m_lines = new DerivedRolesModel(
        {
            {LineRow::CategoryLabel, "categoryLabel",
             [line](int r) {
                 const auto* l = line(r);
                 return QVariant(l ? q(billing::categoryLabel(l->category)) : QString());
             }},
            {LineRow::BadgeTone, "badgeTone", [tone](int r) { return QVariant(int(tone(r))); }},
            {LineRow::TaxText, "taxText",
             [line](int r) {
                 const auto* l = line(r);
                 return QVariant(l ? q(billing::taxCellText(l->taxAmount)) : QString());
             }},
            {LineRow::AmountText, "amountText",
             [line](int r) {
                 const auto* l = line(r);
                 return QVariant(l ? q(billing::amountCellText(*l)) : QString());
             }},
            {LineRow::IsPayment, "isPayment",
             [line](int r) {
                 const auto* l = line(r);
                 // `copyTable` also reads this role to choose the sign of an amount.
                 return QVariant(l && l->type == words::kPayment);
             }},
        },
        this);
}

void FolioViewModel::storeSet()
{
    // Without a store the source is cleared, which leaves the table without rows.
    m_lines->setSourceModel(m_store ? m_store->folioTransactions() : nullptr);
    if (m_store)
        watch(store(), &Store::changed, this, &FolioViewModel::changed);
    // Emitted with or without a store, so that bindings drop what they showed before.
    emit changed();
}

const FolioModel* FolioViewModel::folio() const
{
    if (!m_store || !m_store->state().activeFolio())
        return nullptr;
    // The address of the folio in the store's state, not of a copy. A non-null result also proves
    // that `m_store` is set, which callers rely on when they use `m_store` after checking only
    // `folio()`.
    return &*m_store->state().activeFolio();
}

bool FolioViewModel::hasFolio() const
{
    return folio() != nullptr;
}

QString FolioViewModel::folioNumber() const
{
    return folio() ? q(folio()->folioNumber) : QString();
}

QString FolioViewModel::statusText() const
{
    return folio() ? q(toUpperAscii(folio()->status)) : QString();
}

int FolioViewModel::statusTone() const
{
    return int(billing::folioStatusTone(folio() ? folio()->status : std::string()));
}

QString FolioViewModel::detailLine() const
{
    if (!folio())
        return {};
    // The three values go into one `arg` call, which replaces all markers in a single pass; a
    // guest name containing "%2" is therefore shown as it is.
    return QStringLiteral("Guest: %1 \u2022 Room: %2 \u2022 Currency: %3")
        .arg(q(folio()->guestName), q(folio()->unitNumber), q(m_store->state().currentProperty().currency));
}

QString FolioViewModel::balanceText() const
{
    return folio() ? q(formatMoney(folio()->balance)) : QString();
}

int FolioViewModel::balanceTone() const
{
    return int(billing::folioBalanceTone(folio() ? folio()->balance : 0.0));
}

QString FolioViewModel::creditText() const
{
    if (!folio())
        return {};
    // Worked out from the two totals, not from the balance, which reads zero when the guest is in
    // credit.
    const double credit = billing::folioCredit(folio()->totalCharges, folio()->totalPayments);
    return credit > 0.0 ? q(billing::guestCreditText(credit)) : QString();
}

QString FolioViewModel::totalChargesText() const
{
    return folio() ? q(formatMoney(folio()->totalCharges)) : QString();
}

QString FolioViewModel::totalPaymentsText() const
{
    return folio() ? q(formatMoney(folio()->totalPayments)) : QString();
}

QString FolioViewModel::taxRateText() const
{
    // Needs a store but no folio, since the rate belongs to the current property.
    return m_store ? q(billing::taxRateText(m_store->state().currentProperty().taxRate)) : QString();
}

bool FolioViewModel::canCharge() const
{
    return m_store && m_store->may(Permission::FolioCharge);
}

bool FolioViewModel::canPay() const
{
    return m_store && m_store->may(Permission::FolioPayment);
}

QString FolioViewModel::categoryKeyAt(int index) const
{
    // The five entries have indexes 0 to 4, so both -1 (no selection) and 5 fall back to the first
    // key.
    if (index < 0 || index >= static_cast<int>(std::size(kCategories)))
        return QString::fromUtf8(kCategories[0].value);
    return QString::fromUtf8(kCategories[index].value);
}

QString FolioViewModel::methodValueAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(std::size(kMethods)))
        return QString::fromUtf8(kMethods[0].value);
    return QString::fromUtf8(kMethods[index].value);
}

QString FolioViewModel::paymentPrefill() const
{
    return folio() ? q(billing::balancePrefill(folio()->balance)) : QString();
}

QString FolioViewModel::paymentCreditNote(const QString& amountText) const
{
    if (!folio())
        return {};
    // Text that cannot be read as an amount gives no value, and the note stays empty;
    // `checkPaymentAmount` is what tells the reason.
    const auto amount = billing::parsePostingAmount(s(amountText));
    return amount ? q(billing::creditKeptText(*folio(), *amount)) : QString();
}

void FolioViewModel::copyTable()
{
    if (!m_store)
        return;
    // The sign comes from the line's kind: a payment whose amount role holds 50 is copied as -50,
    // a charge of 50 as 50.
    const auto signedAmount = [](const QModelIndex& row) {
        const double amount = row.data(int(FolioLineRole::Amount)).toDouble();
        return TextTable::number(row.data(int(LineRow::IsPayment)).toBool() ? -amount : amount, 2);
    };
    // Roles of the store's list and computed roles can be mixed here because `m_lines` answers
    // both.
    copyTableToClipboard(tableOf(*m_lines,
                                 {
                                     textColumn("Date & Time", FolioLineRole::Timestamp),
                                     textColumn("Category", LineRow::CategoryLabel),
                                     textColumn("Description", FolioLineRole::Description),
                                     textColumn("Reference", FolioLineRole::Reference),
                                     numberColumn("Tax", FolioLineRole::TaxAmount),
                                     {"Amount", signedAmount},
                                 }),
                         m_store);
}

namespace {

// What the dialog tells when the store refuses a posting for its size; empty for the
// refusals the amount's own reading has already told.
QString sizeRefusalText(billing::PostingRefusal refusal, const char* posting, const char* totals)
{
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added refusal.
    switch (refusal) {
    case billing::PostingRefusal::TooLarge:
        return QStringLiteral("This %1 is too large: a folio balance cannot pass %2.")
            .arg(QLatin1String(posting), q(formatMoney(billing::kBalanceCeiling)));
    case billing::PostingRefusal::TotalTooLarge:
        return QStringLiteral("This %1 is too large: a folio's %2 cannot add up to more than %3.")
            .arg(QLatin1String(posting), QLatin1String(totals), q(formatMoney(billing::kTotalCeiling)));
    case billing::PostingRefusal::None:
    case billing::PostingRefusal::NoFolio:
    case billing::PostingRefusal::InvalidAmount: break;
    }
    return {};
}

}  // namespace

void FolioViewModel::setField(QString& refusal, QString& note, const QString& nextRefusal, const QString& nextNote,
                              void (FolioViewModel::*changed)())
{
    // Typing often leaves both texts as they were; returning here spares the bindings a needless
    // signal.
    if (nextRefusal == refusal && nextNote == note)
        return;
    refusal = nextRefusal;
    note = nextNote;
    // Both texts are stored before the signal, so a listener never sees a new refusal beside an
    // old note. `changed` here is the parameter, which hides the signal of that name.
    emit(this->*changed)();
}

// Uses the same reader as `postCharge`, so the form of an amount is judged alike while typing and
// on posting. The store is not asked, so size limits come up only on posting.
void FolioViewModel::checkChargeAmount(const QString& amountText)
{
    const NumberFieldReading reading = billing::readPostingAmount(s(amountText));
    setField(m_chargeRefusal, m_chargeNote, q(reading.refusal), q(reading.note), &FolioViewModel::chargeRefusalChanged);
}

void FolioViewModel::checkPaymentAmount(const QString& amountText)
{
    const NumberFieldReading reading = billing::readPostingAmount(s(amountText));
    setField(m_paymentRefusal, m_paymentNote, q(reading.refusal), q(reading.note),
             &FolioViewModel::paymentRefusalChanged);
}

bool FolioViewModel::postCharge(const QString& categoryKey, const QString& description, const QString& amountText)
{
    // With no folio nothing is posted, and the texts under the field stay as they were.
    if (!folio())
        return false;
    const NumberFieldReading reading = billing::readPostingAmount(s(amountText));
    // The store is asked only for an amount the field accepts; its refusal, for the
    // charge's size, is told where the field's own would be.
    const auto refusal = reading.value ? m_store->addFolioCharge(s(categoryKey), s(description), *reading.value)
                                       : billing::PostingRefusal::InvalidAmount;
    // Unreadable text shows the reader's own reason, and a readable amount shows the store's size
    // refusal. After a successful posting that text is empty, which clears any earlier refusal.
    setField(m_chargeRefusal, m_chargeNote,
             reading.value ? sizeRefusalText(refusal, "charge", "charges") : q(reading.refusal), q(reading.note),
             &FolioViewModel::chargeRefusalChanged);
    if (refusal != billing::PostingRefusal::None)
        return false;
    MessageService::instance()->showSuccess(QStringLiteral("\u2713 Charge posted to guest folio!"));
    return true;
}

bool FolioViewModel::collectPayment(const QString& method, const QString& amountText)
{
    if (!folio())
        return false;
    const NumberFieldReading reading = billing::readPostingAmount(s(amountText));
    // Converted once, as both the store and the success message need it.
    const std::string methodValue = s(method);
    const auto refusal =
        reading.value ? m_store->addFolioPayment(methodValue, *reading.value) : billing::PostingRefusal::InvalidAmount;
    setField(m_paymentRefusal, m_paymentNote,
             reading.value ? sizeRefusalText(refusal, "payment", "payments") : q(reading.refusal), q(reading.note),
             &FolioViewModel::paymentRefusalChanged);
    if (refusal != billing::PostingRefusal::None)
        return false;
    // The value can be dereferenced here: an amount without one was given `InvalidAmount` above
    // and has already returned.
    MessageService::instance()->showSuccess(q(billing::paymentMessage(*reading.value, methodValue)));
    return true;
}

void FolioViewModel::printInvoice()
{
    // Only shows the message; the document is built by `prepareInvoice`.
    MessageService::instance()->showInfo(QStringLiteral("\u2713 Generating PDF Guest Folio Invoice..."));
}

void FolioViewModel::prepareInvoice()
{
    // Without a folio the preview keeps the document it had.
    if (!folio())
        return;
    const PmsState& state = m_store->state();
    // The date is taken from the state's clock, and the number is built from the folio's number
    // and the sequence the store gives.
    m_invoice->setDocument(
        invoice::makeDocument(state.currentProperty(), *folio(), invoice::profileContacts(),
                              formatDate(state.clock().localNow()),
                              invoice::invoiceNumber(folio()->folioNumber, m_store->nextInvoiceSequence())),
        InvoicePreview::systemPaper());
    m_invoice->refreshPrinters();
}

}  // namespace corvel::ui
