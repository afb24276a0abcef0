// Billing and finance screens: the folio, the general ledger and the mall leases,
// through their view-models and through the real QML with its dialogs.

#include "ui_test_support.h"

#include "accounting_view_model.h"
#include "core/format.h"
#include "folio_view_model.h"
#include "mall_view_model.h"
#include "theme/tokens.h"

#include <QAccessible>
#include <QColor>
#include <QFile>
#include <QMetaObject>
#include <QMetaProperty>

#include <QQuickItem>
#include <QSignalSpy>
#include <cmath>
#include <functional>

using namespace corvel;
using namespace corvel::test;

namespace {

// Position of the seeded property that holds the three mall leases, as switchPropertyAt counts
// them. Position 0 holds the seed folio, so a test that needs leases must switch here before it
// makes its view. The data tables below use -1 for "stay on the property the store starts with".
constexpr int kMallPropertyIndex = 2;

// Reads one role of one row as text. QVariant gives an empty string for a value it cannot turn
// into text, so a check against an empty text is weaker than one against words: pair it with a row
// count or another role of the same row.
QString roleText(ui::DerivedRolesModel* model, int row, const char* role)
{
    return model->get(row, QString::fromLatin1(role)).toString();
}

// The colours a screen draws for a tone a view-model hands out.
theme::ToneColours toneOf(int tone)
{
    // View-models hand a tone out as a plain int because QML reads it. The cast back to the
    // enumeration checks no range, so pass only a number that came from a view-model or a tone
    // role.
    return theme::toneColours(Tone(tone));
}
// Goes from a row's role to the colours the screen would use: the role holds the tone's number,
// and toneOf turns that into colour pairs. Tests can then pin real colours instead of the numbers
// behind them.
theme::ToneColours roleTone(ui::DerivedRolesModel* model, int row, const char* role)
{
    return toneOf(model->get(row, QString::fromLatin1(role)).toInt());
}
// A token keeps its colour as one number with the alpha in the top byte. fromRgba keeps that byte,
// while QColor's constructor from the same number would make every colour opaque, and see-through
// fills such as 0x2610B981 (alpha 0x26, 38 of 255) could no longer be told from solid ones.
QColor lightOf(const theme::TokenPair& pair)
{
    return QColor::fromRgba(pair.light);
}
QColor darkOf(const theme::TokenPair& pair)
{
    return QColor::fromRgba(pair.dark);
}

// Tells whether an action raised a message, by comparing the message service's serial with the one
// read when the probe was made. Declare it after the set-up and directly before the action. The
// service is one shared instance, and text() and colour() read whatever it holds now, so after an
// action that raised nothing they can still give an older message; raised() is the check for
// silence.
struct MessageProbe {
    // Read when the probe is constructed, so the place of the declaration in a test is the
    // "before" of the comparison. A probe declared after the action would report that nothing was
    // raised.
    int serial = ui::MessageService::instance()->serial();
    bool raised() const { return ui::MessageService::instance()->serial() != serial; }
    QString text() const { return ui::MessageService::instance()->text(); }
    QColor colour() const { return ui::MessageService::instance()->color(); }
};

}  // namespace

// Each test function, and each row of a data-driven one, gets a store of its own from init(), so
// seed figures such as a balance of $194.40 hold at the start of each and no charge or lease leaks
// into the next. Views and view-models are locals of the tests: they are gone before cleanup()
// drops the store they point to.
class BillingTest : public QObject {
    Q_OBJECT

private:
    // Owned here and lent as a raw pointer to view-models and to QML. It has to outlive them, so a
    // test that swaps the store does so before it loads a view.
    std::unique_ptr<ui::Store> m_store;
    // Made in init() and handed to expectNoWarnings() in cleanup(), one for each run of a test.
    WarningGuard* m_guard = nullptr;

    // A missing field gives a marker text instead of an empty one. Without it, a check that a
    // field is empty, as for the journal's narration, would pass even if the field had been
    // renamed or removed.
    QString fieldText(QQuickItem* root, const char* fieldName)
    {
        QQuickItem* field = findItem(root, QString::fromLatin1(fieldName));
        return field ? field->property("text").toString() : QString("<no field>");
    }
    // Picks an entry as a user would, without opening the list. The QVERIFY2 inside returns only
    // from this helper: the test is marked failed, but its caller runs on with the old choice.
    void choose(QQuickItem* root, const char* boxName, int index)
    {
        QQuickItem* box = findItem(root, QString::fromLatin1(boxName));
        QVERIFY2(box, boxName);
        box->setProperty("currentIndex", index);
        // Setting currentIndex from code does not emit activated, which a combo box keeps for
        // choices made by a user. Invoking the signal by name lets handlers that listen to it run
        // as well.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
    }

    // Opens the dialog with `openButton`, types `amount` and confirms: true when the
    // dialog is still open afterwards and no message was raised (a refused amount).
    bool staysOpenOn(QQuickItem* root, const char* openButton, const char* dialog, const char* field,
                     const char* amount, const char* confirmButton)
    {
        // Every outcome other than "refused without a message" gives false: the dialog did not
        // open, it closed after the confirmation, or a message appeared. Callers wrap the call in
        // QVERIFY and then look at the reason drawn in the dialog, which is still open.
        click(findItem(root, openButton));
        // At rest means no longer opening or closing, and a closed dialog is at rest too. That is
        // why both questions are asked: first wait for the movement to end, then see on which side
        // it ended.
        if (!QTest::qWaitFor([&] { return popupAtRest(root, dialog); }) || !popupVisible(root, dialog))
            return false;
        typeInto(root, field, amount);
        // Taken after the typing and before the confirming click, so a message left over from an
        // earlier step does not count.
        const MessageProbe refused;
        click(findItem(root, confirmButton));
        // A dialog that is closing can still be visible for some frames. Waiting for rest before
        // asking for visibility keeps an accepted amount from passing as a refused one.
        return QTest::qWaitFor([&] { return popupAtRest(root, dialog); }) && popupVisible(root, dialog) &&
               !refused.raised();
    }

private slots:
    // Qt Test calls this before every test function and every data row. The guard comes first so
    // that it already stands while the store is being made.
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
    }
    // The store goes first and the warnings are judged after it, so that a warning given while the
    // store is torn down still counts against the test that just ran.
    void cleanup()
    {
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    // --- folio view-model ---

    void seedFolioShowsItsFiguresAndLines()
    {
        // The view-model is used without QML here; setStore() alone is enough to fill its figures
        // and lines.
        ui::FolioViewModel vm;
        vm.setStore(m_store.get());
        QVERIFY(vm.hasFolio());
        QCOMPARE(vm.folioNumber(), QString("FOL-2026-1001"));
        QCOMPARE(vm.statusText(), QString("OPEN"));
        QCOMPARE(lightOf(toneOf(vm.statusTone()).text), QColor(0xB4, 0x53, 0x09));
        QCOMPARE(vm.detailLine(), QString("Guest: Lena Farrow \u2022 Room: 102 \u2022 Currency: USD"));
        // The seed's lines: 620.00 net + 74.40 tax charged, 500.00 paid.
        QCOMPARE(vm.balanceText(), QString("$194.40"));
        QCOMPARE(lightOf(toneOf(vm.balanceTone()).text), QColor(0xB9, 0x1C, 0x1C));
        QCOMPARE(darkOf(toneOf(vm.balanceTone()).text), QColor(0xEF, 0x44, 0x44));
        QCOMPARE(vm.totalChargesText(), QString("$694.40"));
        QCOMPARE(vm.totalPaymentsText(), QString("$500.00"));
        QCOMPARE(vm.taxRateText(), QString("12.0%"));
        // The prefill is the balance without the currency sign, because it goes into the amount
        // field, whose text must be digits and one point: "194.40" and not "$194.40".
        QCOMPARE(vm.paymentPrefill(), QString("194.40"));
        QCOMPARE(vm.creditText(), QString());

        auto* lines = vm.lines();
        QCOMPARE(lines->count(), 4);
        QCOMPARE(roleText(lines, 0, "categoryLabel"), QString("ROOM RENT"));
        QCOMPARE(roleText(lines, 0, "taxText"), QString("$33.60"));
        QCOMPARE(roleText(lines, 0, "amountText"), QString("$280.00"));
        QCOMPARE(lightOf(roleTone(lines, 0, "badgeTone").mark), QColor(0x1A, 0x73, 0xE8));
        QCOMPARE(roleText(lines, 1, "categoryLabel"), QString("FOOD BEVERAGE"));
        QCOMPARE(lightOf(roleTone(lines, 1, "badgeTone").mark), QColor(0xB4, 0x53, 0x09));
        QCOMPARE(roleText(lines, 3, "categoryLabel"), QString("PAYMENT CARD"));
        QCOMPARE(lightOf(roleTone(lines, 3, "badgeTone").mark), QColor(0x04, 0x78, 0x57));
        // The soft fill of a badge is a see-through colour: alpha 0x26 is 38 of 255, about 15 %.
        // Comparing through fromRgba checks the alpha along with the colour.
        QCOMPARE(darkOf(roleTone(lines, 3, "badgeTone").softFill), QColor::fromRgba(0x2610B981));
        QCOMPARE(roleText(lines, 3, "amountText"), QString("-$500.00"));
        // A payment carries no tax, and its cell shows a dash. "$0.00" would read as a charge
        // taxed at nothing.
        QCOMPARE(roleText(lines, 3, "taxText"), QString("-"));
        // Payments are drawn in the success text colour, other lines in the primary text.
        QVERIFY(lines->get(3, "isPayment").toBool());
        QCOMPARE(lightOf(theme::toneColours(Tone::Success).text), QColor(0x04, 0x78, 0x57));
        QCOMPARE(darkOf(theme::toneColours(Tone::Success).text), QColor(0x10, 0xB9, 0x81));
        QVERIFY(!lines->get(0, "isPayment").toBool());
    }

    // At 12 % a charge of 75.00 brings 9.00 of tax, so charges go from 694.40 to 778.40 and the
    // balance from 194.40 to 278.40, both by 84.00. The line itself keeps net amount and tax
    // apart: $75.00 and $9.00.
    void spaChargeAddsATaxedLineAndRaisesTheTotals()
    {
        ui::FolioViewModel vm;
        vm.setStore(m_store.get());
        const MessageProbe probe;
        QVERIFY(vm.postCharge("spa", "Aroma Stone Massage", "75.00"));
        QCOMPARE(probe.text(), QString("\u2713 Charge posted to guest folio!"));
        QCOMPARE(probe.colour(), QColor(0x10, 0xB9, 0x81));
        auto* lines = vm.lines();
        QCOMPARE(lines->count(), 5);
        QCOMPARE(roleText(lines, 4, "categoryLabel"), QString("SPA"));
        QCOMPARE(lightOf(roleTone(lines, 4, "badgeTone").mark), QColor(0x6D, 0x28, 0xD9));
        QCOMPARE(roleText(lines, 4, "taxText"), QString("$9.00"));
        QCOMPARE(roleText(lines, 4, "amountText"), QString("$75.00"));
        QCOMPARE(roleText(lines, 4, "description"), QString("Aroma Stone Massage"));
        QCOMPARE(vm.totalChargesText(), QString("$778.40"));
        QCOMPARE(vm.balanceText(), QString("$278.40"));
        QCOMPARE(vm.totalPaymentsText(), QString("$500.00"));
    }

    // The lists of categories and methods do not depend on a store, so none is set. A combo box
    // without a choice has index -1, and index 5 is one past the five categories: both fall back
    // to food_beverage, and a method index of -1 falls back to Credit Card, so an entry is posted
    // under a known key.
    void chosenEntriesAndEntriesWithoutValue()
    {
        ui::FolioViewModel vm;
        QCOMPARE(vm.categoryKeyAt(1), QString("spa"));
        QCOMPARE(vm.categoryKeyAt(4), QString("room_rent"));
        QCOMPARE(vm.categoryKeyAt(-1), QString("food_beverage"));
        QCOMPARE(vm.categoryKeyAt(5), QString("food_beverage"));
        QCOMPARE(vm.methodValueAt(3), QString("City Ledger"));
        QCOMPARE(vm.methodValueAt(-1), QString("Credit Card"));
        QCOMPARE(vm.chargeCategories()->count(), 5);
        // The text drawn in the list differs from the value posted: entry 1 reads "Cash at Front
        // Desk", while the payment and its message say "Cash".
        QCOMPARE(vm.paymentMethods()->value(1, ui::ChoiceRole::Text).toString(), QString("Cash at Front Desk"));
    }

    // The same eight texts run through both dialogs, since charges and payments are expected to
    // read amounts alike. The column holds the amount posted, with 0 as the mark for a refusal,
    // which is free to use because 0 itself is refused.
    void amountTextsInBothDialogs_data()
    {
        QTest::addColumn<bool>("payment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("posted");  // 0: refused
        for (bool payment : {false, true}) {
            const char* d = payment ? "payment" : "charge";
            QTest::addRow("%s letters", d) << payment << "abc" << 0.0;
            QTest::addRow("%s empty", d) << payment << "" << 0.0;
            QTest::addRow("%s zero", d) << payment << "0" << 0.0;
            QTest::addRow("%s negative", d) << payment << "-5" << 0.0;
            QTest::addRow("%s inf", d) << payment << "inf" << 0.0;
            QTest::addRow("%s nan", d) << payment << "nan" << 0.0;
            // 1e400 is beyond the range of a double, so it cannot come out as a finite amount. It
            // is a case of its own beside "inf", which spells infinity out.
            QTest::addRow("%s too large", d) << payment << "1e400" << 0.0;
            QTest::addRow("%s blanks around", d) << payment << " 12.5 " << 12.5;
        }
    }
    // A refusal must leave no trace: no message, no new revision of the store and still four lines
    // on the folio. An accepted amount adds a fifth line. For " 12.5 " the blanks are dropped and
    // 12.5 is posted, by either dialog.
    void amountTextsInBothDialogs()
    {
        QFETCH(bool, payment);
        QFETCH(QString, text);
        QFETCH(double, posted);
        ui::FolioViewModel vm;
        vm.setStore(m_store.get());
        // Read before the attempt: an unchanged revision afterwards shows that the store was not
        // touched at all, which the count of lines alone would not.
        const int revision = m_store->revision();
        const MessageProbe probe;
        const bool ok = payment ? vm.collectPayment("Cash", text) : vm.postCharge("spa", "Test", text);
        const FolioModel& folio = *m_store->state().activeFolio();
        if (posted == 0.0) {
            QVERIFY(!ok);
            QVERIFY(!probe.raised());
            QCOMPARE(m_store->revision(), revision);
            QCOMPARE(folio.transactions.size(), std::size_t{4});
            return;
        }
        QVERIFY(ok);
        QVERIFY(probe.raised());
        QCOMPARE(folio.transactions.size(), std::size_t{5});
        // The stored amount is positive for a payment as for a charge. The minus sign that the
        // table shows before payments, such as "-$500.00", belongs to the display.
        QCOMPARE(folio.transactions.back().amount, posted);
        QVERIFY(std::isfinite(folio.balance));
        if (payment)
            QCOMPARE(probe.text(), QString("\u2713 Collected $12.50 via Cash!"));
    }

    void overpaymentIsCreditThatLaterChargesUseFirst()
    {
        // The balance stops at zero, and what was paid beyond the charges shows as credit. With
        // 1500.00 paid, charges of 694.40 leave 805.60 of credit, 778.40 leave 721.60, and 1674.40
        // leave none and 174.40 owed. Status and tone follow the balance: settled while it is
        // zero, open again once money is owed.
        ui::FolioViewModel vm;
        vm.setStore(m_store.get());
        const MessageProbe probe;
        QVERIFY(vm.collectPayment("Credit Card", "1000"));
        QCOMPARE(probe.text(), QString("\u2713 Collected $1000.00 via Credit Card!"));
        QCOMPARE(vm.balanceText(), QString("$0.00"));
        QCOMPARE(vm.statusText(), QString("SETTLED"));
        QCOMPARE(lightOf(toneOf(vm.statusTone()).text), QColor(0x04, 0x78, 0x57));
        QCOMPARE(darkOf(toneOf(vm.statusTone()).fill), QColor::fromRgba(0x3310B981));
        QCOMPARE(lightOf(toneOf(vm.balanceTone()).text), QColor(0x04, 0x78, 0x57));
        QCOMPARE(vm.totalPaymentsText(), QString("$1500.00"));
        QCOMPARE(vm.paymentPrefill(), QString("0.00"));
        // A settled folio prefills "0.00", and applying that unchanged is refused like any other
        // zero, so pressing on in the dialog adds no empty payment line.
        QVERIFY(!vm.collectPayment("Cash", vm.paymentPrefill()));
        // The guest's money is shown: 1500.00 paid against 694.40 charged.
        QCOMPARE(vm.creditText(), QString("Guest credit $805.60"));

        // $805.60 of credit: the guest is not asked for a charge of 75 (+9 tax).
        QVERIFY(vm.postCharge("minibar", "", "75"));
        QCOMPARE(vm.totalChargesText(), QString("$778.40"));
        QCOMPARE(vm.balanceText(), QString("$0.00"));
        QCOMPARE(vm.statusText(), QString("SETTLED"));
        QCOMPARE(vm.creditText(), QString("Guest credit $721.60"));
        // Row 5 is the minibar charge, after the four seed lines and the payment at row 4. An
        // empty description is accepted and stays empty; no category name is put in its place.
        QCOMPARE(roleText(vm.lines(), 5, "description"), QString());

        // 800 + 96 tax uses up the remaining $721.60: $174.40 is owed and the folio reopens.
        QVERIFY(vm.postCharge("room_rent", "Night", "800"));
        QCOMPARE(vm.balanceText(), QString("$174.40"));
        QCOMPARE(vm.creditText(), QString());
        QCOMPARE(vm.statusText(), QString("OPEN"));
        QCOMPARE(lightOf(toneOf(vm.balanceTone()).text), QColor(0xB9, 0x1C, 0x1C));
    }

    // Three amounts past the ceiling must give one and the same reason, and the refusal must leave
    // the four seed lines alone. The reason then follows the latest attempt: another one for text
    // that is no number, and none after a charge that is accepted.
    void hugeAmountsAreRefusedWithAReason()
    {
        ui::FolioViewModel vm;
        vm.setStore(m_store.get());
        // The reason is bound in QML, so its signal should come only when the text changes. Three
        // refusals for the same cause are expected to count as one change.
        QSignalSpy refusalChanged(&vm, &ui::FolioViewModel::chargeRefusalChanged);
        const QString huge = QString::fromStdString(formatReal(1e308));
        for (const QString& text : {huge, QString("100000000"), QString("10000000.01")}) {
            QVERIFY2(!vm.postCharge("spa", "x", text), qPrintable(text));
            QCOMPARE(vm.chargeRefusal(), QString("This charge is too large: a folio balance cannot pass $9999999.00."));
        }
        QCOMPARE(refusalChanged.size(), 1);
        QCOMPARE(m_store->state().activeFolio()->transactions.size(), std::size_t{4});
        // An amount that is no number has a reason of its own, which replaces the last.
        QVERIFY(!vm.postCharge("spa", "x", "abc"));
        QCOMPARE(vm.chargeRefusal(), QString("Enter an amount such as 42.50 (digits and one \".\" only)."));
        QVERIFY(vm.postCharge("spa", "x", "10"));
        QCOMPARE(vm.chargeRefusal(), QString());
        // The charge of 10 after the refusals adds 11.20 with its tax to the seed's 194.40. Any
        // trace of a refused amount would show in this sum.
        QCOMPARE(vm.balanceText(), QString("$205.60"));
    }

    // A charge of 100 000 000 and a payment of 1 once left $9999999.00 owed: the
    // charge dialog now refuses the amount, says why, and the balance stays whole.
    void chargePastTheCeilingStaysInTheDialogAndNoOwedMoneyIsLost()
    {
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        // Refused with the dialog still open, so the steps below can correct the amount in place.
        QVERIFY(staysOpenOn(view.item, "postChargeButton", "chargeDialog", "chargeAmountField", "100000000",
                            "confirmChargeButton"));
        QCOMPARE(fieldText(view.item, "chargeAmountField"), QString("100000000"));
        QQuickItem* reason = findItem(view.item, "chargeRefusalText");
        QVERIFY(reason);
        // notDrawnReason gives an empty text for an item that is really drawn and otherwise says
        // what is wrong, which is then the failure message. It is asked again and again because
        // the line may need a frame or two before it stands.
        QTRY_VERIFY2(notDrawnReason(reason).isEmpty(), qPrintable(notDrawnReason(reason)));
        QCOMPARE(reason->property("text").toString(),
                 QString("This charge is too large: a folio balance cannot pass $9999999.00."));
        // A new amount takes the reason away.
        typeInto(view.item, "chargeAmountField", "100");
        QTRY_VERIFY(!reason->isVisible());

        // Cancel, then the payment of 1: exactly 1 comes off the seed's $194.40.
        QTest::keyClick(view.window.get(), Qt::Key_Escape);
        // The popup has to come to rest before the next button is clicked; a dialog that is still
        // closing could take the click.
        QTRY_VERIFY(popupAtRest(view.item, "chargeDialog"));
        QVERIFY(!popupVisible(view.item, "chargeDialog"));
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        typeInto(view.item, "paymentAmountField", "1");
        click(findItem(view.item, "applyPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QVERIFY(!popupVisible(view.item, "paymentDialog"));
        QTRY_COMPARE(findItem(view.item, "folioBalance")->property("text").toString(), QString("$193.40"));
        // Asks the store as well as the screen: 194.40 less 1 is 193.40, so neither the refused
        // charge nor a capped balance had a part in it.
        QCOMPARE(m_store->state().activeFolio()->balance, 193.4);

        // The next opening shows no stale reason.
        click(findItem(view.item, "postChargeButton"));
        QTRY_VERIFY(popupAtRest(view.item, "chargeDialog"));
        QVERIFY(!findItem(view.item, "chargeRefusalText")->isVisible());
    }

    // A payment of 1e308 once went in as a credit, and every payment after it was a
    // line that moved no total. The dialog refuses it, says why, and the next payment
    // counts.
    void aPaymentTooLargeToCountStaysInTheDialogWithItsReason()
    {
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        // One more than the largest sum of payments the reason names, even before the 500.00
        // already paid is added.
        QVERIFY(staysOpenOn(view.item, "collectPaymentButton", "paymentDialog", "paymentAmountField", "1000000000000",
                            "applyPaymentButton"));
        QCOMPARE(m_store->state().activeFolio()->transactions.size(), std::size_t{4});
        QQuickItem* reason = findItem(view.item, "paymentRefusalText");
        QVERIFY(reason);
        QTRY_VERIFY2(notDrawnReason(reason).isEmpty(), qPrintable(notDrawnReason(reason)));
        QCOMPARE(reason->property("text").toString(),
                 QString("This payment is too large: a folio's payments cannot add up to more than "
                         "$999999999999.99."));

        // A new amount takes the reason away; 4020 is posted and counted.
        typeInto(view.item, "paymentAmountField", "4020");
        QTRY_VERIFY(!reason->isVisible());
        click(findItem(view.item, "applyPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QVERIFY(!popupVisible(view.item, "paymentDialog"));
        // 500.00 from the seed and 4020.00 now. This is far more than was owed, so the folio is
        // settled from here on and the last opening below prefills zero.
        QCOMPARE(m_store->state().activeFolio()->totalPayments, 4520.0);
        QTRY_COMPARE(findItem(view.item, "totalPaymentsFigure")->property("value").toString(), QString("$4520.00"));

        // Refused again, then closed with Escape: the next opening shows no stale reason.
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        // This amount alone would fit under the ceiling. It is refused because the ceiling is for
        // the sum: together with the 4520.00 already paid it passes 999999999999.99.
        typeInto(view.item, "paymentAmountField", "999999999999");
        click(findItem(view.item, "applyPaymentButton"));
        QTRY_VERIFY(reason->isVisible());
        QTest::keyClick(view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QVERIFY(!popupVisible(view.item, "paymentDialog"));
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        // The folio is settled now: the prefill of 0.00 is told for itself.
        QCOMPARE(fieldText(view.item, "paymentAmountField"), QString("0.00"));
        // The reason shown at this opening belongs to the prefilled zero, not to the refusal
        // before Escape. Comparing the exact text tells the two apart; asking whether a reason is
        // visible would not.
        QCOMPARE(findItem(view.item, "paymentRefusalText")->property("text").toString(),
                 QString("Enter an amount greater than 0."));
    }

    // 12 % of 18.54 is 2.2248: the lines show $18.54 and $2.22, and the totals move
    // by exactly what the lines show.
    void postedLinesAddUpToTheTotalsShown()
    {
        // Tall enough for every line to be drawn.
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1280, 1400);
        QVERIFY(view.item);
        // A second view-model on the same store posts the charges. The screen has to follow
        // through the store, as it would for a change made elsewhere in the program.
        ui::FolioViewModel vm;
        vm.setStore(m_store.get());
        QVERIFY(vm.postCharge("minibar", "Wine", "18.54"));
        QVERIFY(vm.postCharge("minibar", "Wine", "18.54"));
        // The table makes its rows on the next layout pass.
        QTRY_COMPARE(visibleTexts(view.item).count("$18.54"), 2);
        const QStringList texts = visibleTexts(view.item);
        // The seed's 694.40 charged and 194.40 owed, each with 2 x 20.76.
        QVERIFY(texts.contains("$735.92"));
        // Tax is rounded on each line. Left unrounded, two taxes of 2.2248 would bring the charges
        // to 735.9296, shown as $735.93, a cent more than the lines on screen add up to.
        QCOMPARE(texts.count("$2.22"), 2);
        QVERIFY(texts.contains("$235.92"));

        // A cent short: the folio shows a cent owed and says it is open.
        QVERIFY(vm.collectPayment("Cash", "235.91"));
        QTRY_COMPARE(findItem(view.item, "folioBalance")->property("text").toString(), QString("$0.01"));
        QVERIFY(visibleTexts(view.item).contains("OPEN"));
        QCOMPARE(findItem(view.item, "folioBalance")->property("color").value<QColor>(), QColor(0xB9, 0x1C, 0x1C));
    }

    // Charging and collecting are given as two columns so that a role could have one without the
    // other. The accountant and the night auditor are expected to have neither.
    void folioActionsFollowThePermissions_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("charge");
        QTest::addColumn<bool>("payment");
        QTest::newRow("super admin") << "super_admin" << true << true;
        QTest::newRow("front desk") << "front_desk" << true << true;
        QTest::newRow("accountant") << "accountant" << false << false;
        QTest::newRow("night auditor") << "night_auditor" << false << false;
    }
    void folioActionsFollowThePermissions()
    {
        QFETCH(QString, role);
        QFETCH(bool, charge);
        QFETCH(bool, payment);
        // The role is set before the view is loaded, so this checks what a screen shows when it
        // opens for that role.
        m_store->setDemoRole(role);
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QCOMPARE(findItem(view.item, "postChargeButton")->isVisible(), charge);
        QCOMPARE(findItem(view.item, "collectPaymentButton")->isVisible(), payment);
        // Printing the invoice changes no money and stays visible for each of the four roles
        // tested, including those without the two other buttons.
        QVERIFY(findItem(view.item, "printInvoiceButton")->isVisible());
    }

    // --- folio and mall tables: as tall as their rows, inside a page that scrolls ---

    void tablesGrowWithTheirRowsInsideAScrollingPage_data()
    {
        // A property of -1 leaves the store where it starts: for the folio table that gives the
        // four seed lines, for the lease table a property without leases. The sizes go from a
        // roomy window to a small one, because the layout must hold both when the page has room to
        // spare and when it has to scroll.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("size");
        QTest::newRow("folio 1600x900") << "views/FolioView.qml"
                                        << "folioTable" << -1 << 4 << QSize(1600, 900);
        QTest::newRow("folio 1280x720") << "views/FolioView.qml"
                                        << "folioTable" << -1 << 4 << QSize(1280, 720);
        QTest::newRow("folio 900x600") << "views/FolioView.qml"
                                       << "folioTable" << -1 << 4 << QSize(900, 600);
        QTest::newRow("mall 1600x900") << "views/MallView.qml"
                                       << "leaseTable" << kMallPropertyIndex << 3 << QSize(1600, 900);
        QTest::newRow("mall 1280x720") << "views/MallView.qml"
                                       << "leaseTable" << kMallPropertyIndex << 3 << QSize(1280, 720);
        // The screen's own width inside the shell of a 1280 x 720 window (rail 256).
        QTest::newRow("mall in a 1280 window") << "views/MallView.qml"
                                               << "leaseTable" << kMallPropertyIndex << 3 << QSize(1280 - 256, 720);
        QTest::newRow("no leases 1600x900") << "views/MallView.qml"
                                            << "leaseTable" << -1 << 0 << QSize(1600, 900);
    }
    void tablesGrowWithTheirRowsInsideAScrollingPage()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, property);
        QFETCH(int, rows);
        QFETCH(QSize, size);
        if (property >= 0)
            m_store->switchPropertyAt(property);
        auto view = loadView(file, {{"store", QVariant::fromValue(m_store.get())}}, size.width(), size.height());
        QVERIFY(view.item);
        QQuickItem* t = findItem(view.item, table);
        QVERIFY(t);
        // The table exposes its inner list through this property. Row count, height and row items
        // are read from the list, and the outer table is used for its place in the card.
        auto* list = t->property("listView").value<QQuickItem*>();
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), rows);
        // No second scrolling area: the rows never scroll inside the table.
        QCOMPARE(list->property("interactive").toBool(), false);
        // When the list is as high as its content, all rows are laid out at once and there is
        // nothing left to scroll. A smaller height would cut rows off, since the list does not
        // react to dragging.
        QCOMPARE(list->height(), list->property("contentHeight").toReal());
        // The card holds the table and nothing below it (no empty space at 1600 x 900).
        QQuickItem* card = t->parentItem();
        // The gap between the table's lower edge and the card's. Below zero the table would stick
        // out of its card; more than 2 px would be the empty space this test is there to prevent.
        const qreal below = card->height() - (t->y() + t->height());
        QVERIFY2(below >= 0 && below <= 2, qPrintable(QString::number(below)));
        QVERIFY(t->height() >= 44 + list->height());
        // The page scrolls as a whole: at its end the card's bottom edge is on screen.
        QQuickItem* page = nullptr;
        // The loop does not stop at the first match, so it ends with the outermost scrolling area
        // around the card. That is the page; an inner scrolling area would give the wrong viewport
        // for the checks below.
        for (QQuickItem* p = card->parentItem(); p; p = p->parentItem())
            if (p->inherits("QQuickFlickable"))
                page = p;
        QVERIFY(page);
        const qreal contentHeight = page->property("contentHeight").toReal();
        // A page shorter than its viewport would give a negative end position, so the offset is
        // held at 0 and the page stays where it is.
        page->setProperty("contentY", qMax(0.0, contentHeight - page->height()));
        QCoreApplication::processEvents();
        const QRectF shown = card->mapRectToItem(page, QRectF(0, 0, card->width(), card->height()));
        // Positions are in the coordinates of the page's viewport, so a bottom edge up to the
        // page's height is in view. The second part keeps the card from being scrolled off past
        // the top: a top at minus its own height would put the bottom edge at 0. Half a pixel
        // allows for fractional positions.
        QVERIFY2(shown.bottom() <= page->height() + 0.5 && shown.top() > -card->height(),
                 qPrintable(
                     QStringLiteral("card %1..%2, page %3").arg(shown.top()).arg(shown.bottom()).arg(page->height())));
        if (rows > 0) {
            QQuickItem* last = nullptr;
            // The children of a list's content item are not sorted by position, so the last row is
            // the visible child with the greatest y and not the last one in the list.
            for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
                if (child->isVisible() && (!last || child->y() > last->y()))
                    last = child;
            QVERIFY(last);
            const QRectF lastRow = last->mapRectToItem(page, QRectF(0, 0, last->width(), last->height()));
            QVERIFY(lastRow.top() >= 0 && lastRow.bottom() <= page->height() + 0.5);
        }
        // Column titles show whole, and trade names too from a 1280 px window up.
        QList<QQuickItem*> titles;
        // A std::function, because the lambda calls itself by name while it walks down the item
        // tree.
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("columnTitle"))
                titles << item;
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(t);
        for (QQuickItem* title : titles)
            QCOMPARE(notDrawnReason(title), QString());
        // Seven titles for leases and six for the folio. The count matters to the loop above as
        // well: with no titles found it would have checked nothing and passed.
        QCOMPARE(titles.size(), table == "leaseTable" ? 7 : 6);
        if (table == "leaseTable" && size.width() >= 1280 - 256) {
            for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems())
                if (QQuickItem* name = findItem(child, "leaseTenantName"))
                    QCOMPARE(notDrawnReason(name), QString());
        }
    }

    // Every cell of the folio and lease tables can be read in full at any window from
    // 1200 px: a long text wraps and its row grows, nothing is cut with "…".
    void tableCellsAreReadInFull_data()
    {
        // The width of the screen does not simply follow the window. A 1200 px window leaves 1128
        // px beside the narrow rail, 1280 px leaves only 1024 beside the wide one, and 1600 px
        // leaves 1344, so the middle row is the tightest.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("property");
        QTest::addColumn<int>("width");
        // The screen's width inside the shell: rail 256 wide from 1280 px, 72 below.
        for (int window : {1200, 1280, 1600}) {
            const int width = window - (window >= 1280 ? 256 : 72);
            QTest::addRow("folio, %d px window", window) << "views/FolioView.qml"
                                                         << "folioTable" << 0 << width;
            QTest::addRow("leases, %d px window", window) << "views/MallView.qml"
                                                          << "leaseTable" << kMallPropertyIndex << width;
        }
    }
    void tableCellsAreReadInFull()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, property);
        QFETCH(int, width);
        m_store->switchPropertyAt(property);
        // Two difficulties in one text: a sentence that wraps between words, and a word without a
        // break that is meant to be wider than its column and so has to be broken inside.
        const QString longName = QString::fromUtf8(
            "Late checkout for the Presidential Penthouse, agreed with the duty manager on arrival "
            "(Ref. SuperCalifragilisticExpialidociousUnbrokenWordThatNeverFitsAColumn)");
        if (table == "folioTable") {
            ui::FolioViewModel vm;
            vm.setStore(m_store.get());
            // The amount is wide as well, yet allowed: with 12 % tax it adds about 1.38 million,
            // well under the largest balance a folio accepts.
            QVERIFY(vm.postCharge("room_rent", longName, "1234567.89"));
        } else {
            // Written straight into the state and before the view is loaded, so the lease is there
            // when the table is first filled. It gives the lease a long contact name too, so two
            // of its texts have to wrap.
            m_store->mutableState().addMallLease({"L2-05", longName.toStdString(),
                                                  "Anders Tollefsen-Whitmore of the Northern Retail Consortium", 85.0,
                                                  3500.0, 350.0, "2028-09-30", "active"});
        }
        auto view = loadView(file, {{"store", QVariant::fromValue(m_store.get())}}, width, 2400);
        QVERIFY(view.item);
        QQuickItem* t = findItem(view.item, table);
        QVERIFY(t);
        auto* list = t->property("listView").value<QQuickItem*>();
        // One more than the seed in each case: four folio lines and a charge, or three leases and
        // a new one.
        const int rows = table == "folioTable" ? 5 : 4;
        QTRY_COMPARE(list->property("count").toInt(), rows);
        QVERIFY(waitForFrame(view.window.get()));

        // These two keep the walk honest. If no text were visited, or the long one were missing,
        // the checks inside would not run and the test would pass without having looked at
        // anything.
        int texts = 0;
        bool longSeen = false;
        // Walks one row and remembers it, so each text can be measured against the row that holds
        // it. A failed QVERIFY2 in here leaves only this call of the lambda; the failure is
        // recorded and the walk goes on with other items.
        const std::function<void(QQuickItem*, QQuickItem*)> check = [&](QQuickItem* item, QQuickItem* row) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
                ++texts;
                const QString text = item->property("text").toString();
                QVERIFY2(notDrawnReason(item).isEmpty(), qPrintable(notDrawnReason(item)));
                // Drawn whole inside its row.
                QVERIFY2(item->property("contentWidth").toReal() <= item->width() + 0.5, qPrintable(text));
                // The text's box in the row's coordinates: it must lie between 0 and the row's
                // height, give or take half a pixel. A row that failed to grow with a wrapped text
                // would show up here.
                const QRectF r = item->mapRectToItem(row, QRectF(0, 0, item->width(), item->height()));
                QVERIFY2(r.top() >= -0.5 && r.bottom() <= row->height() + 0.5,
                         qPrintable(QString("%1: %2..%3 in a row of %4")
                                        .arg(text)
                                        .arg(r.top())
                                        .arg(r.bottom())
                                        .arg(row->height())));
                if (text == longName) {
                    longSeen = true;
                    // More than one line proves that the long name wrapped, rather than fitting
                    // because the column happened to be wide.
                    QVERIFY(item->property("lineCount").toInt() > 1);
                }
            }
            for (QQuickItem* child : item->childItems())
                check(child, row);
        };
        for (QQuickItem* row : list->property("contentItem").value<QQuickItem*>()->childItems())
            check(row, row);
        QVERIFY(longSeen);
        // At least six texts for each row on average: 30 for the folio's five rows and 24 for the
        // four leases. Cells that stayed empty or hidden would bring the count below that.
        QVERIFY(texts >= rows * 6);
    }

    // --- folio screen ---

    void chargeAndPaymentThroughTheDialogs()
    {
        // One guest's bill from opening to settlement through the real dialogs. The balance goes
        // from 194.40 to 278.40 with the spa charge and to 0.00 with the payment, and after each
        // step the figures, the lines and the colours on screen are read again.
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QStringList texts = visibleTexts(view.item);
        for (const char* t : {"FOL-2026-1001", "OPEN", "$194.40", "$694.40", "$500.00", "12.0%", "PAYMENT CARD",
                              "-$500.00", "Itemized Folio Transactions"})
            QVERIFY2(texts.contains(t), t);
        QVERIFY(texts.contains("Guest: Lena Farrow \u2022 Room: 102 \u2022 Currency: USD"));
        QCOMPARE(findItem(view.item, "folioBalance")->property("color").value<QColor>(), QColor(0xB9, 0x1C, 0x1C));

        // Charge: spa, 75.00 at the hotel's 12 %.
        click(findItem(view.item, "postChargeButton"));
        QTRY_VERIFY(popupAtRest(view.item, "chargeDialog"));
        QVERIFY(popupVisible(view.item, "chargeDialog"));
        QCOMPARE(fieldText(view.item, "chargeDescriptionField"), QString("Restaurant Room Service"));
        QCOMPARE(fieldText(view.item, "chargeAmountField"), QString("75.00"));
        // Entry 1 of the categories is the spa, so the new line is expected under "SPA". The
        // dialog's own description and amount are checked before this, while they are still the
        // defaults.
        choose(view.item, "chargeCategoryBox", 1);
        typeInto(view.item, "chargeDescriptionField", "Hot Stone Therapy");
        const MessageProbe chargeProbe;
        click(findItem(view.item, "confirmChargeButton"));
        QTRY_VERIFY(popupAtRest(view.item, "chargeDialog"));
        QVERIFY(!popupVisible(view.item, "chargeDialog"));
        QCOMPARE(chargeProbe.text(), QString("\u2713 Charge posted to guest folio!"));
        // visibleTexts returns a list made at the time of the call. It has to be called again
        // after each change, or the checks would read the screen as it was before.
        texts = visibleTexts(view.item);
        for (const char* t : {"$278.40", "$778.40", "SPA", "Hot Stone Therapy", "$9.00", "$75.00"})
            QVERIFY2(texts.contains(t), t);
        auto* table = findItem(view.item, "folioTable");
        auto* list = table->property("listView").value<QQuickItem*>();
        QCOMPARE(list->property("count").toInt(), 5);

        // Payment: a refused amount keeps the dialog and the text.
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QVERIFY(popupVisible(view.item, "paymentDialog"));
        // The dialog reads the balance when it opens: 278.40 with the charge just posted, not the
        // 194.40 the screen started with.
        QCOMPARE(fieldText(view.item, "paymentAmountField"), QString("278.40"));
        typeInto(view.item, "paymentAmountField", "-5");
        const MessageProbe refused;
        click(findItem(view.item, "applyPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        // At rest and still visible means refused. The typed "-5" must still be there, so that the
        // user can correct it instead of starting over.
        QVERIFY(popupVisible(view.item, "paymentDialog"));
        QCOMPARE(fieldText(view.item, "paymentAmountField"), QString("-5"));
        QVERIFY(!refused.raised());

        choose(view.item, "paymentMethodBox", 1);
        typeInto(view.item, "paymentAmountField", "278.40");
        const MessageProbe paid;
        click(findItem(view.item, "applyPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QVERIFY(!popupVisible(view.item, "paymentDialog"));
        QCOMPARE(paid.text(), QString("\u2713 Collected $278.40 via Cash!"));
        texts = visibleTexts(view.item);
        for (const char* t : {"SETTLED", "$0.00", "$778.40", "-$278.40", "Payment collected via Cash"})
            QVERIFY2(texts.contains(t), t);
        QCOMPARE(findItem(view.item, "folioBalance")->property("color").value<QColor>(), QColor(0x04, 0x78, 0x57));
        // Four seed lines, the charge and the payment. The refused -5 left no line behind.
        QCOMPARE(list->property("count").toInt(), 6);

        // Reopening starts from the defaults again and reads the new balance.
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QVERIFY(popupVisible(view.item, "paymentDialog"));
        QCOMPARE(fieldText(view.item, "paymentAmountField"), QString("0.00"));
        // The method chosen last time, Cash at entry 1, is not carried over to the next payment.
        QCOMPARE(findItem(view.item, "paymentMethodBox")->property("currentIndex").toInt(), 0);
    }

    // The payment dialog says, under the amount and before anything is applied, how
    // much of it goes beyond the balance; the guest's money then shows beside the
    // settled balance, to the eye and to a screen reader, until charges use it up.
    void anOverpaymentIsToldBeforeAndShownAfter()
    {
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QQuickItem* credit = findItem(view.item, "folioCredit");
        QVERIFY(credit);
        QVERIFY(!credit->isVisible());
        // Taken from the store before anything is posted; the expected credit and balances below
        // are worked out from it. It is 194.40 in the seed.
        const double owed = m_store->state().activeFolio()->balance;

        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QQuickItem* note = findItem(view.item, "paymentCreditText");
        QVERIFY(note);
        // The balance itself: nothing kept.
        QVERIFY(!note->isVisible());
        // 1200 typed for 120.00.
        typeInto(view.item, "paymentAmountField", "1200");
        const QString kept = QString::fromStdString(formatMoney(1200.0 - owed));
        QTRY_VERIFY2(notDrawnReason(note).isEmpty(), qPrintable(notDrawnReason(note)));
        QCOMPARE(note->property("text").toString(), kept + " will be kept as guest credit");
        // The text compared above was computed in the test. This fixed figure, 1200.00 less
        // 194.40, makes sure that the computation itself gave the amount meant.
        QCOMPARE(kept, QString("$1005.60"));
        // A screen reader on the amount hears it too.
        QQuickItem* amountInput = findItem(view.item, "paymentAmountField")->property("field").value<QQuickItem*>();
        QVERIFY(amountInput);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(amountInput);
        QVERIFY(heard);
        QTRY_COMPARE(heard->text(QAccessible::Description), kept + " will be kept as guest credit");
        // Typing and reading the note post nothing: the folio still has its four seed lines.
        QCOMPARE(m_store->state().activeFolio()->transactions.size(), std::size_t{4});

        // Enter applies at once: no question in between.
        const MessageProbe paid;
        // Return is pressed in the amount field, where the typing left the focus, and takes the
        // place of a click on the button.
        QTest::keyClick(view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QVERIFY(!popupVisible(view.item, "paymentDialog"));
        QCOMPARE(paid.text(), QString("\u2713 Collected $1200.00 via Credit Card!"));
        const FolioModel& folio = *m_store->state().activeFolio();
        // Both sides are formatted before they are compared, so a tiny remainder from adding
        // doubles does not matter while a difference of a cent does.
        QCOMPARE(formatMoney(folio.totalPayments - folio.totalCharges), formatMoney(1200.0 - owed));

        // The balance and status read as before; the credit is drawn under them.
        QQuickItem* balance = findItem(view.item, "folioBalance");
        QCOMPARE(balance->property("text").toString(), QString("$0.00"));
        QCOMPARE(balance->property("color").value<QColor>(), QColor(0x04, 0x78, 0x57));
        QCOMPARE(findItem(view.item, "folioStatus")->property("text").toString(), QString("SETTLED"));
        QTRY_VERIFY2(notDrawnReason(credit).isEmpty(), qPrintable(notDrawnReason(credit)));
        QCOMPARE(credit->property("text").toString(), "Guest credit " + kept);
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(balance);
        QVERIFY(told);
        QCOMPARE(told->text(QAccessible::Name), QString("$0.00"));
        QCOMPARE(told->text(QAccessible::Description), "Guest credit " + kept);

        // A charge the credit covers lowers it; one past it leaves money owed and no credit.
        ui::FolioViewModel* vm = view.item->findChild<ui::FolioViewModel*>();
        // Posted through the screen's own view-model. 100 with 12 tax takes the credit from
        // 1005.60 to 893.60. The next charge, 1000 with 120 tax, uses that up and leaves 226.40
        // owed.
        QVERIFY(vm->postCharge("spa", "Massage", "100"));
        QTRY_COMPARE(credit->property("text").toString(),
                     "Guest credit " + QString::fromStdString(formatMoney(1200.0 - owed - 112.0)));
        QVERIFY(vm->postCharge("room_rent", "Night", "1000"));
        QTRY_VERIFY(!credit->isVisible());
        // The spoken description has to go together with the drawn line; otherwise a screen reader
        // would go on telling a credit that is used up.
        QCOMPARE(told->text(QAccessible::Description), QString());
        QCOMPARE(balance->property("text").toString(),
                 QString::fromStdString(formatMoney(owed + 112.0 + 1120.0 - 1200.0)));
    }

    // What the line under the amount says for what was typed, on the seed's balance.
    void theCreditLineFollowsTheTypedAmount_data()
    {
        // The line appears from the first cent beyond 194.40: 194.41 gives $0.01, and 200 gives
        // $5.60. It stays away at the balance or below, and for text that would not be accepted as
        // a payment, since nothing would be kept then.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");  // empty: no line drawn
        QTest::newRow("the balance") << "194.40"
                                     << "";
        QTest::newRow("less") << "20"
                              << "";
        QTest::newRow("a cent over") << "194.41"
                                     << "$0.01 will be kept as guest credit";
        QTest::newRow("blanks around") << " 200 "
                                       << "$5.60 will be kept as guest credit";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("too large to count") << "1e308"
                                            << "";
    }
    void theCreditLineFollowsTheTypedAmount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, said);
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        typeInto(view.item, "paymentAmountField", typed);
        QQuickItem* note = findItem(view.item, "paymentCreditText");
        QVERIFY(note);
        // A hidden line is hidden from the start, so polling for it would succeed at once and
        // prove nothing. Waiting for a frame gives the line time to appear if it wrongly does.
        QVERIFY(waitForFrame(view.window.get()));
        QCOMPARE(note->isVisible(), !said.isEmpty());
        if (!said.isEmpty()) {
            QCOMPARE(note->property("text").toString(), said);
            QVERIFY2(notDrawnReason(note).isEmpty(), qPrintable(notDrawnReason(note)));
        }
    }

    void longAndMixedTextsStayInTheirCells()
    {
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}}, 900, 720);
        QVERIFY(view.item);
        QString longText;
        // Repeats one phrase until the text has at least 2000 characters as QString counts them,
        // enough to need more than ten lines in its column.
        while (longText.size() < 2000)
            longText += QString::fromUtf8("Spa \xF0\x9F\x92\x86 \xD7\xA2\xD7\x91\xD7\xA8\xD7\x99\xD7\xAA ");
        ui::FolioViewModel* vm = view.item->findChild<ui::FolioViewModel*>();
        QVERIFY(vm);
        QVERIFY(vm->postCharge("spa", longText, "1"));
        // The table lays out the new row before it is scrolled to.
        QVERIFY(waitForFrame(view.window.get()));
        auto* table = findItem(view.item, "folioTable");
        auto* list = table->property("listView").value<QQuickItem*>();
        QCOMPARE(list->property("count").toInt(), 5);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // A row's accessible name is its description, a comma and its amount. Looking the row up
        // by that name also shows that the long text is told in full.
        QTRY_VERIFY(findByAccessibleName(list, longText + ", $1.00"));
        QVERIFY(waitForFrame(view.window.get()));
        QQuickItem* row = findByAccessibleName(list, longText + ", $1.00");
        QVERIFY(row);
        // The description wraps: the row is as tall as all of its lines.
        QQuickItem* description = findItem(row, "folioDescription");
        QVERIFY(description);
        QVERIFY(!description->property("truncated").toBool());
        QVERIFY(description->property("lineCount").toInt() > 10);
        QVERIFY(row->height() >= description->height());
        // The row has the full width of the table and not just that of the visible part, so its
        // cells stay under their titles when the table is moved sideways.
        QCOMPARE(row->width(), table->property("tableWidth").toReal());
        // The table is wider than the 900-wide window and scrolls sideways.
        QVERIFY(table->property("tableWidth").toReal() > table->width());
    }

    // --- ledger ---

    void incomeStatementFromTheSeedAccounts()
    {
        // Revenue is 412500 + 78900 + 6700 = 498100, and 110800 of expenses leave 387300. Only
        // five of the ten accounts stand in the statement: three of revenue and two of expenses.
        ui::AccountingViewModel vm;
        vm.setStore(m_store.get());
        QCOMPARE(roleColumn(vm.revenueLines(), "amount"), (QStringList{"$412500.00", "$78900.00", "$6700.00"}));
        QCOMPARE(roleColumn(vm.revenueLines(), "label").value(2), QString("4040 - Commercial Mall Leases & CAM Fees"));
        const QStringList expenses = roleColumn(vm.expenseLines(), "amount");
        QCOMPARE(expenses.size(), 2);
        QCOMPARE(expenses[1], QString("$86500.00"));
        QCOMPARE(vm.totalRevenueText(), QString("$498100.00"));
        // Together with the second line's 86500 this fixes the first expense at 24300 without
        // naming it.
        QCOMPARE(vm.totalExpensesText(), QString("$110800.00"));
        QCOMPARE(vm.netIncomeText(), QString("$387300.00"));
        QCOMPARE(vm.accountCountText(), QString("10 Active GL Accounts"));

        auto* accounts = vm.accounts();
        QCOMPARE(accounts->count(), 10);
        QCOMPARE(roleText(accounts, 0, "subtitle"), QString("Current Assets \u2022 Property: AZURE-HOTEL"));
        QCOMPARE(roleText(accounts, 6, "typeLabel"), QString("REVENUE"));
        QCOMPARE(lightOf(roleTone(accounts, 6, "typeTone").text), QColor(0x04, 0x78, 0x57));
        // The same tone gives a tint for each theme with an alpha of its own: 0x1F, about 12 %, in
        // the light one and 0x33, 20 %, in the dark one.
        QCOMPARE(lightOf(roleTone(accounts, 6, "typeTone").textTint), QColor::fromRgba(0x1F047857));
        QCOMPARE(darkOf(roleTone(accounts, 6, "typeTone").textTint), QColor::fromRgba(0x3310B981));
        QCOMPARE(roleText(accounts, 6, "balanceText"), QString("$412500.00"));
    }

    // Tax is 12 % of room revenue before and after: 1785.60 of 14880 and 2079.60 of 17330. One run
    // adds 2450 of revenue and 294 of tax.
    void nightAuditFiguresBeforeAndAfterOneRun()
    {
        ui::AccountingViewModel vm;
        vm.setStore(m_store.get());
        QCOMPARE(vm.auditLine(), QString("Ready to close business date: 2026-10-15 \u2022 2 In-House Rooms"));
        QCOMPARE(vm.roomRevenueText(), QString("$14880.0"));
        QCOMPARE(vm.lodgingTaxText(), QString("$1785.60"));
        const MessageProbe probe;
        vm.runNightAudit();
        QCOMPARE(probe.text(), QString("\u2713 Night Audit Complete! Room rates posted to guest "
                                       "folios, General Ledger balanced, and Day Closed."));
        QCOMPARE(probe.colour(), QColor(0x10, 0xB9, 0x81));
        QCOMPARE(vm.roomRevenueText(), QString("$17330.0"));
        QCOMPARE(vm.lodgingTaxText(), QString("$2079.60"));
    }

    // Posting the entry closes the dialog and raises its message, but the store keeps its revision
    // and the account balance on screen stays at $412500.00. A change that makes the entry post
    // for real has to change this test too.
    void journalEntryOnlyConfirms()
    {
        auto view = loadView("views/AccountingView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        const int revision = m_store->revision();
        click(findItem(view.item, "journalButton"));
        QTRY_VERIFY(popupAtRest(view.item, "journalDialog"));
        QVERIFY(popupVisible(view.item, "journalDialog"));
        QCOMPARE(fieldText(view.item, "narrationField"), QString());
        const MessageProbe probe;
        click(findItem(view.item, "postEntryButton"));
        QTRY_VERIFY(popupAtRest(view.item, "journalDialog"));
        QVERIFY(!popupVisible(view.item, "journalDialog"));
        QCOMPARE(probe.text(), QString("\u2713 Journal entry balanced and posted to General Ledger!"));
        QCOMPARE(m_store->revision(), revision);
        QVERIFY(visibleTexts(view.item).contains("$412500.00"));
    }

    // Of these three roles only the accountant sees the button. The audit on the next tab is a
    // separate matter: its button is expected for all three.
    void journalButtonFollowsItsPermission_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("shown");
        QTest::newRow("accountant") << "accountant" << true;
        QTest::newRow("general manager") << "general_manager" << false;
        QTest::newRow("night auditor") << "night_auditor" << false;
    }
    void journalButtonFollowsItsPermission()
    {
        QFETCH(QString, role);
        QFETCH(bool, shown);
        m_store->setDemoRole(role);
        auto view = loadView("views/AccountingView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QCOMPARE(findItem(view.item, "journalButton")->isVisible(), shown);
        click(findItem(view.item, "accountingTab1"));
        QVERIFY(findItem(view.item, "runAuditButton")->isVisible());
    }

    void auditDateIsTodaysWhenTheTabIsShown()
    {
        // The desk keeps the screen open past midnight; nothing in the store changes.
        auto clock = std::make_shared<FixedClock>(kFixedEpochMs);
        // Takes the place of the store from init(), before any view has been given a pointer to
        // that one.
        m_store = std::make_unique<ui::Store>(std::make_unique<PmsState>(
            DeploymentSettings{"crv_key_d101_0123456789abcdef0123456789abcdef0123456789abcdef",
                               "https://cloud.example.test"},
            clock));
        auto view = loadView("views/AccountingView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        click(findItem(view.item, "accountingTab1"));
        QTRY_COMPARE(findItem(view.item, "auditLine")->property("text").toString(),
                     QString("Ready to close business date: 2026-10-15 \u2022 2 In-House Rooms"));
        // Leaving the tab and coming back is the point of the test: the date has to be read again
        // when the tab is shown, because no change in the store would announce it.
        click(findItem(view.item, "accountingTab0"));
        // One full day in milliseconds, 86400000, so the business date moves by exactly one
        // whatever the hour.
        clock->advance(24 * 60 * 60 * 1000);
        click(findItem(view.item, "accountingTab1"));
        QTRY_COMPARE(findItem(view.item, "auditLine")->property("text").toString(),
                     QString("Ready to close business date: 2026-10-16 \u2022 2 In-House Rooms"));
    }

    // The income statement is built when its tab is chosen, at whatever width the window
    // has then and after: every amount stays on the line of its label.
    void incomeAmountsStayBesideTheirLabels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("resizedTo");
        QTest::newRow("900") << 900 << 900;
        QTest::newRow("1280, widened to 1600") << 1280 << 1600;
        QTest::newRow("1600, narrowed to 700") << 1600 << 700;
    }
    void incomeAmountsStayBesideTheirLabels()
    {
        QFETCH(int, width);
        QFETCH(int, resizedTo);
        auto view = loadView("views/AccountingView.qml", {{"store", QVariant::fromValue(m_store.get())}}, width, 900);
        QVERIFY(view.item);
        click(findItem(view.item, "accountingTab2"));
        QQuickItem* statement = nullptr;
        QTRY_VERIFY((statement = findItem(view.item, "incomeStatement")));
        // Resized after the section was built, so the rows must follow a width other than the one
        // they were made with. In the first data row the two widths are the same.
        view.window->resize(resizedTo, 900);
        QVERIFY(waitForFrame(view.window.get()));

        std::vector<QQuickItem*> labels;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("reportLabel"))
                labels.push_back(item);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(statement);
        QCOMPARE(labels.size(), std::size_t(8));  // 3 + 2 lines, 2 totals, net income
        // Label and amount may sit in different containers or have different heights, so their
        // vertical centres are compared in scene coordinates and not by their y.
        const auto centreY = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height() / 2)).y(); };
        for (QQuickItem* label : labels) {
            QQuickItem* row = label->parentItem();
            const QList<QQuickItem*> cells = row->childItems();
            QCOMPARE(cells.size(), 2);
            // Takes whichever of the two cells is not the label, so the order in which the row
            // lists its children does not matter.
            QQuickItem* amount = cells.at(0) == label ? cells.at(1) : cells.at(0);
            const QString what = label->property("text").toString();
            QCOMPARE(notDrawnReason(label), QString());
            QCOMPARE(notDrawnReason(amount), QString());
            QVERIFY2(qAbs(centreY(amount) - centreY(label)) <= 1.0,
                     qPrintable(
                         QString("%1: label at %2, amount at %3").arg(what).arg(centreY(label)).arg(centreY(amount))));
            QVERIFY2(amount->y() >= 0 && amount->y() + amount->height() <= row->height() + 0.5, qPrintable(what));
            // The amount starts at or right of the label's right edge. Standing on one line is not
            // enough, as the two could still be drawn over each other in a narrow window.
            QVERIFY2(amount->mapToScene(QPointF(0, 0)).x() >= label->mapToScene(QPointF(label->width(), 0)).x(),
                     qPrintable(what));
        }
    }

    // An audit changes the store, and the store's notification must not send the user back to the
    // first tab. Both the view-model's index and the tab's own selected state are checked after
    // the run.
    void auditFromItsTabKeepsTheTabSelected()
    {
        auto view = loadView("views/AccountingView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QVERIFY(findItem(view.item, "accountList")->isVisible());
        click(findItem(view.item, "accountingTab1"));
        QTRY_VERIFY(findItem(view.item, "runAuditButton")->isVisible());
        auto* vm = view.item->findChild<ui::AccountingViewModel*>();
        QVERIFY(vm);
        QCOMPARE(vm->currentTab(), 1);
        // Only the shown tab is built: the chart of accounts is gone, not just hidden.
        QCOMPARE(findItem(view.item, "accountList"), nullptr);
        QVERIFY(visibleTexts(view.item).contains("$14880.0"));
        QVERIFY(visibleTexts(view.item).contains("Ready to close business date: 2026-10-15 \u2022 2 In-House Rooms"));

        const MessageProbe probe;
        click(findItem(view.item, "runAuditButton"));
        // The message is polled for, because the run may not be finished when the click returns.
        QTRY_VERIFY(probe.raised());
        QVERIFY(probe.text().startsWith("\u2713 Night Audit Complete!"));
        QCOMPARE(vm->currentTab(), 1);
        QVERIFY(findItem(view.item, "accountingTab1")->property("selected").toBool());
        const QStringList texts = visibleTexts(view.item);
        QVERIFY(texts.contains("$17330.0"));
        QVERIFY(texts.contains("$2079.60"));
        QVERIFY(texts.contains("BALANCED (0.00)"));

        click(findItem(view.item, "accountingTab2"));
        QTRY_COMPARE(vm->currentTab(), 2);
        QVERIFY(visibleTexts(view.item).contains("$387300.00"));
        QVERIFY(visibleTexts(view.item).contains("$6700.00"));
    }

    // Each tab names the file of its section; a number that is no tab names the chart
    // of accounts. Choosing a tab changes the file and says so.
    void eachTabNamesItsSectionFile_data()
    {
        // The last column says whether the section's file differs from the one the view-model
        // starts with. Tabs -1 and 3 name the chart of accounts, which is already shown, so no
        // change is announced for them.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("notified");
        QTest::newRow("chart of accounts") << 0 << "AccountingChartSection" << false;
        QTest::newRow("night audit") << 1 << "AccountingAuditSection" << true;
        QTest::newRow("income statement") << 2 << "AccountingIncomeSection" << true;
        QTest::newRow("before the first") << -1 << "AccountingChartSection" << false;
        QTest::newRow("past the last") << 3 << "AccountingChartSection" << false;
    }
    void eachTabNamesItsSectionFile()
    {
        QFETCH(int, tab);
        QFETCH(QString, file);
        QFETCH(bool, notified);
        const QString url = QStringLiteral("qrc:/CorvelPms/views/%1.qml").arg(file);
        // The same resource has two spellings: QFile wants the path with a leading colon, QML the
        // qrc address. Checking that the file exists catches a section that was renamed or left
        // out of the resources.
        QVERIFY(QFile::exists(QStringLiteral(":/CorvelPms/views/%1.qml").arg(file)));
        QCOMPARE(ui::AccountingViewModel::sectionSourceFor(tab), url);

        // As QML reads it: the property and its change signal.
        ui::AccountingViewModel vm;
        // Looked up by name, as a QML binding would do it. An unknown name gives index -1 and an
        // invalid property, which the next check catches.
        const QMetaProperty source = vm.metaObject()->property(vm.metaObject()->indexOfProperty("sectionSource"));
        QVERIFY(source.isValid() && source.hasNotifySignal());
        QCOMPARE(source.read(&vm).toString(), QString("qrc:/CorvelPms/views/AccountingChartSection.qml"));
        QSignalSpy spy(&vm, source.notifySignal());
        vm.setCurrentTab(tab);
        QCOMPARE(source.read(&vm).toString(), url);
        QCOMPARE(spy.count(), notified ? 1 : 0);
    }

    // The screen builds the file its view-model names, and hands the section the
    // view-model.
    void theScreenShowsTheSectionItsViewModelNames()
    {
        auto view = loadView("views/AccountingView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        auto* vm = view.item->findChild<ui::AccountingViewModel*>();
        QVERIFY(vm);
        QQuickItem* loader = findItem(view.item, "accountingTabs");
        QVERIFY(loader);
        // Starts with a click on the tab already chosen, then jumps over one, steps back and ends
        // where it began, so each section but the audit is reached more than once.
        for (int tab : {0, 2, 1, 0}) {
            click(findItem(view.item, QStringLiteral("accountingTab%1").arg(tab)));
            QCOMPARE(vm->currentTab(), tab);
            QCOMPARE(loader->property("source").toUrl(), QUrl(ui::AccountingViewModel::sectionSourceFor(tab)));
            auto* section = loader->property("item").value<QQuickItem*>();
            QVERIFY(section);
            // The same object, not merely one of the same type: a section with a view-model of its
            // own would show figures and a tab that the rest of the screen does not share.
            QCOMPARE(section->property("viewModel").value<QObject*>(), vm);
        }
    }

    void tabSurvivesNotificationsAndResetsWhenTheModuleOpensAnew()
    {
        auto view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        auto* shell = view.item->property("model").value<ui::ShellModel*>();
        shell->navigateToModule("accounting");
        QTRY_COMPARE(shell->shownModule(), QString("accounting"));
        QVERIFY(waitForFrame(view.window.get()));
        // Read anew at each use. Navigating to another module puts another screen in place, so a
        // pointer kept from before could point to one that is gone.
        auto screen = [&] { return view.item->property("screen").value<QQuickItem*>(); };
        click(findItem(screen(), "accountingTab2"));
        // Two changes of different kinds, the theme and the books, both announced by the store
        // while the third tab is open. Neither may reset the tab.
        m_store->toggleTheme();
        m_store->executeNightAudit();
        QVERIFY(waitForFrame(view.window.get()));
        QCOMPARE(screen()->findChild<ui::AccountingViewModel*>()->currentTab(), 2);
        shell->navigateToModule("folio");
        QTRY_COMPARE(shell->shownModule(), QString("folio"));
        QVERIFY(findItem(screen(), "folioHeader"));
        shell->navigateToModule("accounting");
        QTRY_COMPARE(shell->shownModule(), QString("accounting"));
        // Coming back from the folio starts at the first tab again: the choice lasts as long as
        // the module stays open and no longer.
        QCOMPARE(screen()->findChild<ui::AccountingViewModel*>()->currentTab(), 0);
    }

    // --- mall ---

    void seedMallFiguresAndFirstRow()
    {
        m_store->switchPropertyAt(kMallPropertyIndex);
        ui::MallViewModel vm;
        vm.setStore(m_store.get());
        QCOMPARE(vm.storeCountText(), QString("3 Stores"));
        // Rent and CAM totals are shown in whole dollars by the month, while the rows give cents.
        QCOMPARE(vm.rentTotalText(), QString("$18700 / mo"));
        QCOMPARE(vm.camTotalText(), QString("$1800 / mo"));
        auto* leases = vm.leases();
        QCOMPARE(roleText(leases, 0, "unitNumber"), QString("G-12"));
        QCOMPARE(roleText(leases, 0, "tenantName"), QString("Luxe Timepieces & Jewelry"));
        QCOMPARE(roleText(leases, 0, "contactLine"), QString("Contact: Oskar Penhale"));
        QCOMPARE(roleText(leases, 0, "areaText"), QString("120.0 m\u00B2"));
        QCOMPARE(roleText(leases, 0, "rentText"), QString("$4500.00"));
        QCOMPARE(roleText(leases, 0, "camText"), QString("$450.00"));
        QCOMPARE(roleText(leases, 0, "expiryDate"), QString("2027-12-31"));
        QCOMPARE(roleText(leases, 0, "statusLabel"), QString("ACTIVE"));
        QCOMPARE(darkOf(roleTone(leases, 0, "statusTone").softFill), QColor::fromRgba(0x2610B981));
    }

    void newLeaseRentTexts_data()
    {
        // A rent left empty becomes the default of 3500.00 and brings the total from 18700 to
        // 22200. A typed "0" is a value of its own: the lease is added at $0.00 and the total
        // stays.
        QTest::addColumn<QString>("rent");
        QTest::addColumn<QString>("rentText");
        QTest::addColumn<QString>("rentTotal");
        QTest::newRow("default") << "3500.00"
                                 << "$3500.00"
                                 << "$22200 / mo";
        QTest::newRow("empty") << ""
                               << "$3500.00"
                               << "$22200 / mo";
        QTest::newRow("negative") << "-100"
                                  << "$-100.00"
                                  << "$18600 / mo";
        QTest::newRow("zero") << "0"
                              << "$0.00"
                              << "$18700 / mo";
    }
    void newLeaseRentTexts()
    {
        QFETCH(QString, rent);
        QFETCH(QString, rentText);
        QFETCH(QString, rentTotal);
        m_store->switchPropertyAt(kMallPropertyIndex);
        ui::MallViewModel vm;
        vm.setStore(m_store.get());
        const MessageProbe probe;
        QVERIFY(vm.addLease("Nova Optics", "", "G-15", rent));
        QCOMPARE(probe.text(), QString("\u2713 Store lease for Nova Optics created!"));
        QCOMPARE(vm.storeCountText(), QString("4 Stores"));
        QCOMPARE(vm.rentTotalText(), rentTotal);
        // The new lease adds 350 of CAM to the seed's 1800 in each of the rows, whatever rent was
        // typed.
        QCOMPARE(vm.camTotalText(), QString("$2150 / mo"));
        QCOMPARE(roleText(vm.leases(), 3, "rentText"), rentText);
        QCOMPARE(roleText(vm.leases(), 3, "contactLine"), QString("Contact: "));
        QCOMPARE(roleText(vm.leases(), 3, "areaText"), QString("85.0 m\u00B2"));
        QCOMPARE(roleText(vm.leases(), 3, "expiryDate"), QString("2028-09-30"));
    }

    void leaseSumsAreRoundedOnlyForDisplay()
    {
        // The hotel holds no leases: start from an empty list.
        ui::MallViewModel vm;
        vm.setStore(m_store.get());
        QCOMPARE(vm.storeCountText(), QString("0 Stores"));
        QCOMPARE(vm.rentTotalText(), QString("$0 / mo"));
        QVERIFY(vm.addLease("A", "", "G-1", "100.4"));
        QVERIFY(vm.addLease("B", "", "G-2", "100.4"));
        // 100.4 twice is 200.8, shown as $201. Rounding each lease first would give 100 and 100,
        // and the total would read $200.
        QCOMPARE(vm.rentTotalText(), QString("$201 / mo"));
        QCOMPARE(vm.camTotalText(), QString("$700 / mo"));
    }

    void billingRunAndRefusedLeaseChangeNothing()
    {
        m_store->switchPropertyAt(kMallPropertyIndex);
        ui::MallViewModel vm;
        vm.setStore(m_store.get());
        // Both actions below are measured against this one revision: a lease without a name is
        // refused silently, and the billing run raises its message, yet the store stays as it was
        // after either.
        const int revision = m_store->revision();
        const MessageProbe refused;
        QVERIFY(!vm.addLease("", "Someone", "G-15", "3500.00"));
        QVERIFY(!refused.raised());
        vm.runTenantBilling();
        QCOMPARE(ui::MessageService::instance()->text(),
                 QString("\u2713 Monthly retail tenant folios generated and rent billed!"));
        QCOMPARE(m_store->revision(), revision);
        QCOMPARE(vm.storeCountText(), QString("3 Stores"));
        QCOMPARE(vm.rentTotalText(), QString("$18700 / mo"));
    }

    void leaseDialogRefusesAnEmptyNameAndAddsARow()
    {
        m_store->switchPropertyAt(kMallPropertyIndex);
        auto view = loadView("views/MallView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QStringList texts = visibleTexts(view.item);
        for (const char* t :
             {"3 Stores", "$18700 / mo", "$1800 / mo", "G-12", "120.0 m\u00B2", "Contact: Oskar Penhale", "ACTIVE"})
            QVERIFY2(texts.contains(t), t);
        click(findItem(view.item, "addStoreLeaseButton"));
        QTRY_VERIFY(popupAtRest(view.item, "newLeaseDialog"));
        QVERIFY(popupVisible(view.item, "newLeaseDialog"));
        QCOMPARE(fieldText(view.item, "leaseUnitField"), QString("G-15"));
        QCOMPARE(fieldText(view.item, "leaseRentField"), QString("3500.00"));
        // Pressed with the name still empty while unit and rent have their defaults, so the
        // missing name is what keeps the dialog open. The store is asked too, to be sure that no
        // nameless lease was added behind it.
        click(findItem(view.item, "addLeaseButton"));
        QTRY_VERIFY(popupAtRest(view.item, "newLeaseDialog"));
        QVERIFY(popupVisible(view.item, "newLeaseDialog"));
        QCOMPARE(m_store->state().mallLeases().size(), std::size_t{3});

        typeInto(view.item, "leaseNameField", "Nova Optics");
        click(findItem(view.item, "addLeaseButton"));
        QTRY_VERIFY(popupAtRest(view.item, "newLeaseDialog"));
        QVERIFY(!popupVisible(view.item, "newLeaseDialog"));
        // The new row and the three totals above the table have to change together: 4 stores,
        // 18700 + 3500 of rent and 1800 + 350 of CAM.
        texts = visibleTexts(view.item);
        for (const char* t :
             {"4 Stores", "$22200 / mo", "$2150 / mo", "Nova Optics", "85.0 m\u00B2", "$3500.00", "2028-09-30"})
            QVERIFY2(texts.contains(t), t);
    }
};

// Supplies main() with the application object that the screens need. The class is declared in a
// source file and not in a header, so the generated meta-object code has to be included after it,
// or the test would not link.
QTEST_MAIN(BillingTest)
#include "billing_test.moc"
