// Every money and number field of the dialogs (the charge and payment amounts, the
// nightly rate, the lease rent) read through the real QML: each text is typed key by
// key, the line under the field is read as drawn and as a screen reader hears it, and
// the action is pressed. A refused text leaves the dialog open, the text as typed and
// every list of the store as it was. The program runs once in the C locale and once
// with LC_ALL=de_DE.UTF-8 (the second ctest entry), where the decimal mark is a comma.

#include "ui_test_support.h"

#include "theme/tokens.h"

#include <QAccessible>
#include <QColor>
#include <QLocale>

#include <cstdio>
#include <optional>

using namespace corvel;
using namespace corvel::test;

namespace {

constexpr int kMallPropertyIndex = 2;

enum class Field { Charge, Payment, Rate, Rent };

// Where a field lives: the screen, the button that opens its dialog, the dialog, the
// field, the line under it and the action.
struct FieldPlace {
    const char* screen;
    const char* openButton;
    const char* dialog;
    const char* field;
    const char* message;
    const char* action;
    // A required name typed first, so the number is the only thing refused.
    const char* nameField;
};

FieldPlace placeOf(Field f)
{
    switch (f) {
    case Field::Charge:
        return {"views/FolioView.qml", "postChargeButton",    "chargeDialog", "chargeAmountField",
                "chargeRefusalText",   "confirmChargeButton", nullptr};
    case Field::Payment:
        return {"views/FolioView.qml", "collectPaymentButton", "paymentDialog", "paymentAmountField",
                "paymentRefusalText",  "applyPaymentButton",   nullptr};
    case Field::Rate:
        return {"views/ReservationsView.qml",
                "addReservationButton",
                "newReservationDialog",
                "rateField",
                "rateRefusalText",
                "createBookingButton",
                "guestNameField"};
    case Field::Rent:
        return {"views/MallView.qml",   "addStoreLeaseButton", "newLeaseDialog", "leaseRentField",
                "leaseRentRefusalText", "addLeaseButton",      "leaseNameField"};
    }
    return {};
}

const char* fieldName(Field f)
{
    switch (f) {
    case Field::Charge: return "charge";
    case Field::Payment: return "payment";
    case Field::Rate: return "rate";
    case Field::Rent: return "rent";
    }
    return "?";
}

// The store's lists a dialog could add to, as counts and totals.
struct Lists {
    std::size_t reservations = 0;
    std::size_t leases = 0;
    std::size_t folioLines = 0;
    double charges = 0.0;
    double payments = 0.0;
    bool operator==(const Lists&) const = default;
};

Lists listsOf(const PmsState& state)
{
    Lists l;
    l.reservations = state.reservations().size();
    l.leases = state.mallLeases().size();
    if (const auto& folio = state.activeFolio()) {
        l.folioLines = folio->transactions.size();
        l.charges = folio->totalCharges;
        l.payments = folio->totalPayments;
    }
    return l;
}

// What the field's action stored: the amount of the new folio line, the new
// reservation's nightly rate or the new lease's rent.
double storedNumber(Field f, const PmsState& state)
{
    switch (f) {
    case Field::Charge:
    case Field::Payment: return state.activeFolio()->transactions.back().amount;
    case Field::Rate: return state.reservations().front().nightlyRate;
    case Field::Rent: return state.mallLeases().back().monthlyRent;
    }
    return 0.0;
}

const char* const kAmountForm = "Enter an amount such as 42.50 (digits and one \".\" only).";
const char* const kAmountAboveZero = "Enter an amount greater than 0.";
const char* const kRateForm = "Enter a rate such as 280.00 (digits and one \".\", \"-\" first if negative).";
const char* const kRentForm = "Enter a rent such as 3500.00 (digits and one \".\", \"-\" first if negative).";

const char* formReason(Field f)
{
    switch (f) {
    case Field::Charge:
    case Field::Payment: return kAmountForm;
    case Field::Rate: return kRateForm;
    case Field::Rent: return kRentForm;
    }
    return "";
}

bool isAmount(Field f)
{
    return f == Field::Charge || f == Field::Payment;
}

}  // namespace

class NumberFieldsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Store> m_store;
    std::unique_ptr<ui::ShellModel> m_shell;
    WarningGuard* m_guard = nullptr;

    QQuickItem* input(QQuickItem* root, const char* field)
    {
        QQuickItem* outer = findItem(root, QString::fromLatin1(field));
        return outer ? outer->property("field").value<QQuickItem*>() : nullptr;
    }

private slots:
    void initTestCase()
    {
        // The second run is under a German locale: make sure it took, or it proves nothing.
        if (qgetenv("LC_ALL") == "de_DE.UTF-8") {
            QCOMPARE(QLocale().decimalPoint(), QString(","));
            char probe[16];
            std::snprintf(probe, sizeof probe, "%.2f", 1.5);
            QCOMPARE(QString::fromLatin1(probe), QString("1,50"));
        }
    }
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
        m_shell = std::make_unique<ui::ShellModel>();
        m_shell->setStore(m_store.get());
    }
    void cleanup()
    {
        m_shell.reset();
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void everyNumberFieldReadsOneForm_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        // Refused: the reason under the field. Accepted: the number stored, and the
        // note under the field before the action (empty for none).
        QTest::addColumn<QString>("reason");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("note");

        for (const Field f : {Field::Charge, Field::Payment, Field::Rate, Field::Rent}) {
            const char* n = fieldName(f);
            const QString form = QString::fromUtf8(formReason(f));
            // The core's table holds more ("nan", "+5", "1 000", "."); these are the
            // forms people type.
            for (const char* bad :
                 {"199,99", "4.500,00", "four thousand", "1e9", "42,50", "$42.50", "1,007.60", "inf", "0x10"})
                QTest::addRow("%s %s", n, bad) << int(f) << bad << form << 0.0 << QString();
            QTest::addRow("%s blanks around", n) << int(f) << " 12.5 " << QString() << 12.5 << QString();
            // The point needs digits on both sides: ".5" and "5." are not the form.
            QTest::addRow("%s no digit before the point", n) << int(f) << ".5" << form << 0.0 << QString();
            QTest::addRow("%s no digit after the point", n) << int(f) << "5." << form << 0.0 << QString();
            if (isAmount(f)) {
                QTest::addRow("%s negative", n) << int(f) << "-20" << QString(kAmountAboveZero) << 0.0 << QString();
                QTest::addRow("%s empty", n) << int(f) << "" << form << 0.0 << QString();
                QTest::addRow("%s past the cents", n)
                    << int(f) << "0.125" << QString() << 0.13 << QString("Will be posted as $0.13.");
            }
        }
        QTest::addRow("rate negative") << int(Field::Rate) << "-20" << QString() << -20.0
                                       << QString("A negative rate will be stored as typed.");
        QTest::addRow("rate empty") << int(Field::Rate) << "" << QString() << 280.0
                                    << QString("Empty: $280.00 per night");
        QTest::addRow("rent negative") << int(Field::Rent) << "-20" << QString() << -20.0
                                       << QString("A negative rent will be stored as typed.");
        QTest::addRow("rent empty") << int(Field::Rent) << "" << QString() << 3500.0
                                    << QString("Empty: $3500.00 per month");
    }
    void everyNumberFieldReadsOneForm()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QFETCH(double, stored);
        QFETCH(QString, note);
        const Field f = Field(field);
        const FieldPlace place = placeOf(f);
        if (f == Field::Rent)
            m_store->switchPropertyAt(kMallPropertyIndex);
        auto view = loadView(QString::fromLatin1(place.screen), {{"store", QVariant::fromValue(m_store.get())},
                                                                 {"shell", QVariant::fromValue(m_shell.get())}});
        QVERIFY(view.item);

        click(findItem(view.item, place.openButton));
        QTRY_VERIFY(popupAtRest(view.item, place.dialog));
        QVERIFY(popupVisible(view.item, place.dialog));
        QQuickItem* message = findItem(view.item, place.message);
        QVERIFY(message);
        // Each opening starts from an accepted text with nothing to tell.
        QVERIFY(!message->isVisible());
        if (place.nameField)
            typeInto(view.item, place.nameField, "Ada Plain");
        typeInto(view.item, place.field, text);

        // Told as typed, before the action: drawn under the field, in the error colour
        // for a refusal, and heard with the field.
        const QString told = reason.isEmpty() ? note : reason;
        if (told.isEmpty()) {
            QVERIFY(!message->isVisible());
        } else {
            QTRY_VERIFY2(notDrawnReason(message).isEmpty(), qPrintable(notDrawnReason(message)));
            QCOMPARE(message->property("text").toString(), told);
            const QColor error = QColor::fromRgba(theme::toneColours(Tone::Danger).text.light);
            QCOMPARE(message->property("color").value<QColor>() == error, !reason.isEmpty());
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(input(view.item, place.field));
            QVERIFY(heard);
            QCOMPARE(heard->text(QAccessible::Description), told);
            QAccessibleInterface* line = QAccessible::queryAccessibleInterface(message);
            QVERIFY(line);
            QCOMPARE(line->role(), reason.isEmpty() ? QAccessible::StaticText : QAccessible::AlertMessage);
        }

        const Lists before = listsOf(m_store->state());
        const int revision = m_store->revision();
        const int serial = ui::MessageService::instance()->serial();
        click(findItem(view.item, place.action));
        QTRY_VERIFY(popupAtRest(view.item, place.dialog));

        if (!reason.isEmpty()) {
            // The action waits: open, the text as typed, the reason still there, and
            // nothing stored or confirmed.
            QVERIFY(popupVisible(view.item, place.dialog));
            QCOMPARE(input(view.item, place.field)->property("text").toString(), text);
            QCOMPARE(message->property("text").toString(), reason);
            QVERIFY(message->isVisible());
            QCOMPARE(m_store->revision(), revision);
            QVERIFY(listsOf(m_store->state()) == before);
            QCOMPARE(ui::MessageService::instance()->serial(), serial);
            // Enter in the field waits the same way.
            QQuickItem* in = input(view.item, place.field);
            in->forceActiveFocus();
            QTest::keyClick(view.window.get(), Qt::Key_Return);
            QTRY_VERIFY(popupAtRest(view.item, place.dialog));
            QVERIFY(popupVisible(view.item, place.dialog));
            QCOMPARE(m_store->revision(), revision);
            return;
        }
        QVERIFY(!popupVisible(view.item, place.dialog));
        QVERIFY(ui::MessageService::instance()->serial() != serial);
        QVERIFY(!(listsOf(m_store->state()) == before));
        QCOMPARE(storedNumber(f, m_store->state()), stored);
    }

    // A refused text is corrected in place: the reason goes as the text becomes one
    // the field takes, and the action then goes through.
    void aCorrectedTextIsTakenAndTheReasonGoes()
    {
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        click(findItem(view.item, "postChargeButton"));
        QTRY_VERIFY(popupAtRest(view.item, "chargeDialog"));
        typeInto(view.item, "chargeAmountField", "42,50");
        QQuickItem* message = findItem(view.item, "chargeRefusalText");
        QTRY_VERIFY(message->isVisible());
        click(findItem(view.item, "confirmChargeButton"));
        QTRY_VERIFY(popupAtRest(view.item, "chargeDialog"));
        QVERIFY(popupVisible(view.item, "chargeDialog"));
        typeInto(view.item, "chargeAmountField", "42.50");
        QTRY_VERIFY(!message->isVisible());
        const std::size_t lines = m_store->state().activeFolio()->transactions.size();
        click(findItem(view.item, "confirmChargeButton"));
        QTRY_VERIFY(popupAtRest(view.item, "chargeDialog"));
        QVERIFY(!popupVisible(view.item, "chargeDialog"));
        QCOMPARE(m_store->state().activeFolio()->transactions.size(), lines + 1);
        QCOMPARE(m_store->state().activeFolio()->transactions.back().amount, 42.5);
    }

    // The payment dialog opened on a settled folio offers 0.00 and says at once why
    // it cannot be applied.
    void aZeroPrefillIsToldAsTheDialogOpens()
    {
        auto view = loadView("views/FolioView.qml", {{"store", QVariant::fromValue(m_store.get())}});
        QVERIFY(view.item);
        QVERIFY(m_store->addFolioPayment("Cash", m_store->state().activeFolio()->balance) ==
                billing::PostingRefusal::None);
        click(findItem(view.item, "collectPaymentButton"));
        QTRY_VERIFY(popupAtRest(view.item, "paymentDialog"));
        QCOMPARE(input(view.item, "paymentAmountField")->property("text").toString(), QString("0.00"));
        QQuickItem* message = findItem(view.item, "paymentRefusalText");
        QTRY_VERIFY2(notDrawnReason(message).isEmpty(), qPrintable(notDrawnReason(message)));
        QCOMPARE(message->property("text").toString(), QString(kAmountAboveZero));
    }

    // A rate of the form can still make a stay too large to count: told for the
    // nights chosen, and a shorter stay takes the same rate.
    void aRateIsReadForTheNightsChosen()
    {
        auto view = loadView("views/ReservationsView.qml", {{"store", QVariant::fromValue(m_store.get())},
                                                            {"shell", QVariant::fromValue(m_shell.get())}});
        QVERIFY(view.item);
        click(findItem(view.item, "addReservationButton"));
        QTRY_VERIFY(popupAtRest(view.item, "newReservationDialog"));
        typeInto(view.item, "guestNameField", "Ada Plain");
        const QString rate = QString(QStringLiteral("1") + QString(308, QChar('0')));
        input(view.item, "rateField")->setProperty("text", rate);
        QQuickItem* message = findItem(view.item, "rateRefusalText");
        QTRY_COMPARE(message->property("text").toString(),
                     QString("This rate is too large: the stay's total could not be counted."));
        const int revision = m_store->revision();
        click(findItem(view.item, "createBookingButton"));
        QTRY_VERIFY(popupAtRest(view.item, "newReservationDialog"));
        QVERIFY(popupVisible(view.item, "newReservationDialog"));
        QCOMPARE(m_store->revision(), revision);
        findItem(view.item, "nightsBox")->setProperty("currentIndex", 0);  // 1 night
        QTRY_VERIFY(!message->isVisible());
        click(findItem(view.item, "createBookingButton"));
        QTRY_VERIFY(popupAtRest(view.item, "newReservationDialog"));
        QVERIFY(!popupVisible(view.item, "newReservationDialog"));
        QCOMPARE(m_store->state().reservations().front().nightlyRate, 1e308);
    }

    // An empty required name is told under its field when the action is pressed, and
    // the reason goes once a name is typed.
    void anEmptyNameIsToldUnderItsField_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("openButton");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("reason");
        QTest::newRow("lease trade name") << "views/MallView.qml"
                                          << "addStoreLeaseButton"
                                          << "newLeaseDialog"
                                          << "leaseNameField"
                                          << "leaseNameRefusalText"
                                          << "addLeaseButton"
                                          << "Enter the store's trade name.";
        QTest::newRow("guest name") << "views/ReservationsView.qml"
                                    << "addReservationButton"
                                    << "newReservationDialog"
                                    << "guestNameField"
                                    << "guestNameRefusalText"
                                    << "createBookingButton"
                                    << "Enter the guest's full name.";
    }
    void anEmptyNameIsToldUnderItsField()
    {
        QFETCH(QString, screen);
        QFETCH(QString, openButton);
        QFETCH(QString, dialog);
        QFETCH(QString, nameField);
        QFETCH(QString, message);
        QFETCH(QString, action);
        QFETCH(QString, reason);
        m_store->switchPropertyAt(kMallPropertyIndex);
        auto view = loadView(
            screen, {{"store", QVariant::fromValue(m_store.get())}, {"shell", QVariant::fromValue(m_shell.get())}});
        QVERIFY(view.item);
        const QByteArray dialogName = dialog.toLatin1();
        click(findItem(view.item, openButton));
        QTRY_VERIFY(popupAtRest(view.item, dialogName.constData()));
        QQuickItem* line = findItem(view.item, message);
        QVERIFY(line);
        // Not before the user has acted: an empty name is where every opening starts.
        QVERIFY(!line->isVisible());
        const int revision = m_store->revision();
        click(findItem(view.item, action));
        QTRY_VERIFY(popupAtRest(view.item, dialogName.constData()));
        QVERIFY(popupVisible(view.item, dialogName.constData()));
        QCOMPARE(m_store->revision(), revision);
        QTRY_VERIFY2(notDrawnReason(line).isEmpty(), qPrintable(notDrawnReason(line)));
        QCOMPARE(line->property("text").toString(), reason);
        QCOMPARE(QAccessible::queryAccessibleInterface(input(view.item, nameField.toLatin1().constData()))
                     ->text(QAccessible::Description),
                 reason);
        typeInto(view.item, nameField.toLatin1().constData(), "N");
        QTRY_VERIFY(!line->isVisible());
    }
};

QTEST_MAIN(NumberFieldsTest)
#include "number_fields_test.moc"
