// The shared controls as they are drawn: field hints and labels, outlined-button
// labels, drop-downs beside text fields, and the filled buttons' colour, in both
// themes, inside the real shell at the default window size.

#include "theme_tokens.h"
#include "ui_test_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>

using namespace corvel;
using namespace corvel::test;

namespace {

// A null object or a missing property gives an invalid QColor, which equals none of the expected
// colours, so the comparison in the test fails instead of the lookup crashing. The default
// property suits rectangles and texts; buttons that expose their fill are read through
// "fillColor".
QColor colourOf(QObject* o, const char* property = "color")
{
    return o ? o->property(property).value<QColor>() : QColor();
}

// The texts below `root`, drawn or not, in tree order.
QStringList textsBelow(QQuickItem* root)
{
    // Hidden texts are listed on purpose: an icon that was merely made invisible would still
    // appear here, so comparing the list with just the label proves that no icon item exists. The
    // root's own text is left out, and each text comes before those nested inside it.
    QStringList texts;
    for (QQuickItem* child : root->childItems()) {
        if (child->inherits("QQuickText"))
            texts << child->property("text").toString();
        texts << textsBelow(child);
    }
    return texts;
}

}  // namespace

// QtTest runs init() and cleanup() around every test function and every data row, so each row gets
// a new store and shell. A slot whose name ends in _data supplies the rows of the slot with the
// same name. The theme singleton is the exception: it lives on between tests and has to be put
// back by hand.
class ControlsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ui::Store> m_store;
    // The loaded shell holds a raw pointer to the store, so it must go first. cleanup() keeps that
    // order explicitly, and declaring the view after m_store gives the same order when the members
    // are destroyed.
    LoadedView m_view;
    // Created before the store and the shell, and checked only after both are gone, so the stretch
    // it covers includes loading and teardown as well as the test body.
    WarningGuard* m_guard = nullptr;

    // Both getters read the root item's property afresh on every call. Navigation changes the
    // screen, so call screen() again after open() instead of keeping the earlier pointer.
    ui::ShellModel* shell() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    void open(const char* module)
    {
        shell()->navigateToModule(QString::fromLatin1(module));
        // The macro returns from open() alone when it times out; the calling test carries on. That
        // is why the tests verify the items they look up next.
        QTRY_VERIFY(screen() && screen()->isVisible());
    }
    void setDark(bool dark)
    {
        // The store offers only a toggle, so the current mode is compared first; asking twice for
        // the same mode then leaves it alone. The theme is set as well as the store, so that both
        // agree on the mode.
        if (m_store->isDarkMode() != dark)
            m_store->toggleTheme();
        setDarkTheme(dark);
    }

    // Two tests share these rows and each fetches only the columns it needs: the button test reads
    // the fill, the field test reads the label and hint colours.
    static void addThemeRows()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("buttonFill");
        QTest::addColumn<QColor>("fieldLabel");
        QTest::addColumn<QColor>("fieldHint");
        QTest::newRow("light") << false << QColor("#1A73E8") << QColor("#475569") << QColor("#64748B");
        QTest::newRow("dark") << true << QColor("#4F46E5") << QColor("#9CA3AF") << QColor("#6B7280");
    }

private slots:
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
        // The store has to exist already, because the shell receives its pointer as an initial
        // property. The fixed window size matters to the tests that compare positions and widths.
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1280, 720);
        QVERIFY(m_view.item);
    }
    void cleanup()
    {
        // Undoes a dark row for the next test, since the singleton outlives this shell. The fade
        // back may still be running when the next test starts, so a test that needs the light end
        // must wait for it.
        setDarkTheme(false);
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void filledButtonsShareTheThemesColour_data() { addThemeRows(); }
    void filledButtonsShareTheThemesColour()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, buttonFill);
        setDark(dark);
        open("dashboard");
        QQuickItem* dashboardButton = findItem(screen(), "newReservationButton");
        QVERIFY(dashboardButton);
        // Retried because the colour fades to its new value after setDark(). The dashboard button
        // exposes its fill itself, while the two buttons below carry it on their background item.
        QTRY_COMPARE(colourOf(dashboardButton, "fillColor"), buttonFill);
        open("reservations");
        QQuickItem* add = findItem(screen(), "addReservationButton");
        QVERIFY(add);
        QTRY_COMPARE(colourOf(add->property("background").value<QQuickItem*>()), buttonFill);
        click(add);
        QObject* dialog = findByName(screen(), "newReservationDialog");
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        // An open popup is drawn in the window's overlay and not inside the screen's own items, so
        // the button is searched for from the dialog's footer.
        QQuickItem* create = findItem(dialog->property("footer").value<QQuickItem*>(), "createBookingButton");
        QVERIFY(create);
        // No retry is needed here: the add button has already been seen at the final colour, so
        // the fade is over.
        QCOMPARE(colourOf(create->property("background").value<QQuickItem*>()), buttonFill);
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        // A popup's "visible" turns false only when its closing transition has ended, so the test
        // does not finish with the dialog half closed.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void fieldHintsAndLabelsKeepTheirLook_data() { addThemeRows(); }
    void fieldHintsAndLabelsKeepTheirLook()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, fieldLabel);
        QFETCH(QColor, fieldHint);
        setDark(dark);
        m_store->switchPropertyAt(2);  // the mall, where leases are added
        open("mall");
        click(findItem(screen(), "addStoreLeaseButton"));
        QObject* dialog = findByName(screen(), "newLeaseDialog");
        QTRY_VERIFY(dialog && dialog->property("opened").toBool());
        auto* content = dialog->property("contentItem").value<QQuickItem*>();
        QQuickItem* field = findItem(content, "leaseNameField");
        QVERIFY(field);
        auto* input = field->property("field").value<QQuickItem*>();
        // The dialog gives this field the focus on opening, without a click. The hint checks below
        // rely on it, as they are about a field that is focused and still empty.
        QTRY_VERIFY(input->hasActiveFocus());
        // The hint shows while the focused field is empty, at 13 in the hint colour.
        QQuickItem* hint = findItem(field, "fieldHint");
        // An empty reason means the item is really drawn. Comparing strings instead of testing a
        // flag puts the reason into the failure message.
        QCOMPARE(notDrawnReason(hint), QString());
        QCOMPARE(hint->property("text").toString(), QString("e.g. Zara Home Boutique"));
        QCOMPARE(hint->property("font").value<QFont>().pixelSize(), 13);
        QCOMPARE(colourOf(hint), fieldHint);
        // The label keeps its colour with the focus; the border shows the focus.
        QQuickItem* label = findShownText(field, "Store Trade Name");
        QVERIFY(label);
        QCOMPARE(colourOf(label), fieldLabel);
        // Moves the focus on so that the same label can be compared in both states; the expected
        // colour is the same before and after.
        QTest::keyClick(m_view.window.get(), Qt::Key_Tab);
        QTRY_VERIFY(!input->hasActiveFocus());
        QCOMPARE(colourOf(label), fieldLabel);
        // Typing hides the hint.
        input->forceActiveFocus();
        // Key clicks go to whichever item has the focus, so the field must take it back before the
        // first letter is sent.
        for (char c : QByteArray("Kiosk"))
            QTest::keyClick(m_view.window.get(), c);
        QTRY_VERIFY(!hint->isVisible());
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // The front office, staff and login switcher screens in both themes: one row per
    // drawn colour, found by the object that draws it.
    void theThemeSwitchFadesEveryColourAndToneToItsDarkValue()
    {
        auto* theme = qobject_cast<ui::ThemeTokens*>(themeSingleton());
        QVERIFY(theme);
        // t() is the position of the fade, 0.0 at the light end and 1.0 at the dark end. Starting
        // before it is back at 0.0 would make the light colours below fail.
        QTRY_COMPARE(theme->t(), 0.0);  // the previous test may have left a switch running
        QCOMPARE(theme->surface(), QColor("#FFFFFF"));
        QCOMPARE(theme->success()->text(), QColor("#047857"));

        // Every step of the switch is recorded: the colours must pass between the two ends.
        int between = 0;
        // A step counts only if the surface and the success text are both away from both of their
        // end colours. A switch that jumped, or that faded just one of the two, would leave the
        // count at zero.
        const auto watch = connect(theme, &ui::ThemeTokens::changed, this, [&] {
            const QColor s = theme->surface();
            const QColor tone = theme->success()->text();
            if (s != QColor("#FFFFFF") && s != QColor("#121829") && tone != QColor("#047857") &&
                tone != QColor("#10B981"))
                ++between;
        });
        setDark(true);
        QTRY_COMPARE(theme->t(), 1.0);
        // The lambda writes to a local variable while the theme outlives this function, so the
        // connection is cut as soon as the fade has been recorded.
        disconnect(watch);
        QVERIFY2(between > 0, "the switch jumped instead of fading");
        QCOMPARE(theme->surface(), QColor("#121829"));
        QCOMPARE(theme->success()->text(), QColor("#10B981"));
        // The value is in alpha, red, green, blue order: 0x99 is 153 of 255, which makes black at
        // 60 percent opacity.
        QCOMPARE(theme->scrim(), QColor::fromRgba(0x99000000));
        // A status word gives its tone's colours, whatever its case.
        QCOMPARE(theme->status(QStringLiteral("DIRTY")), theme->danger());
        QCOMPARE(theme->danger()->text(), QColor("#EF4444"));
        QCOMPARE(theme->status(QStringLiteral("confirmed")), theme->neutral());
    }

    // Each heading level takes its size and weight from the type scale and is announced
    // as a heading; a size set by the screen wins over the level's.
    void headingLevelsFollowTheTypeScale_data()
    {
        // The source column holds QML property text that is pasted into a Heading, so a row can
        // set more than the level.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("weight");
        QTest::newRow("screen title") << "level: 1" << 22 << int(QFont::ExtraBold);
        QTest::newRow("section") << "level: 2" << 18 << int(QFont::Bold);
        QTest::newRow("card") << "level: 3" << 16 << int(QFont::ExtraBold);
        QTest::newRow("group") << "level: 4" << 15 << int(QFont::ExtraBold);
        QTest::newRow("small group") << "level: 5" << 14 << int(QFont::ExtraBold);
        // Levels outside 1 to 5 are clamped to the nearest end: 0 looks like level 1 (22,
        // ExtraBold) and 9 like level 5 (14, ExtraBold).
        QTest::newRow("out of range low") << "level: 0" << 22 << int(QFont::ExtraBold);
        QTest::newRow("out of range high") << "level: 9" << 14 << int(QFont::ExtraBold);
        // Only the size is overridden; the weight must still be the Bold of level 2, although the
        // size has gone from 18 to 20.
        QTest::newRow("size of the screen's own") << "level: 2; font.pixelSize: 20" << 20 << int(QFont::Bold);
    }
    void headingLevelsFollowTheTypeScale()
    {
        QFETCH(QString, source);
        QFETCH(int, pixelSize);
        QFETCH(int, weight);
        QQmlComponent component(&sharedEngine());
        // For the "card" row this builds Heading { text: "Night Audit"; level: 3 }. Faulty QML
        // makes create() return null, and the component's error string then explains the failure.
        component.setData(("import CorvelPms\nHeading { text: \"Night Audit\"; " + source + " }").toUtf8(), QUrl());
        std::unique_ptr<QObject> heading(component.create());
        QVERIFY2(heading, qPrintable(component.errorString()));
        const QFont font = heading->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(int(font.weight()), weight);
        // The interface belongs to Qt's accessibility cache, so it is not deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(heading.get());
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Heading);
        QCOMPARE(a->text(QAccessible::Name), QString("Night Audit"));
    }

    void screensTakeTheirColoursFromTheTheme_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QStringList>("path");  // object names from the screen (or "switcher") down
        QTest::addColumn<QString>("property");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        // Builds the translucent colours, with the opacity given from 0 to 1. The comparison later
        // works on 8-bit channels, where an alpha of 0.2 becomes 51.
        const auto alpha = [](const char* rgb, qreal a) {
            QColor c(rgb);
            c.setAlphaF(a);
            return c;
        };
        QTest::newRow("owed balance line") << "reservations" << QStringList{"reservationCard1", "refLine"} << "color"
                                           << QColor("#B91C1C") << QColor("#EF4444");
        QTest::newRow("settled balance line") << "reservations" << QStringList{"reservationCard2", "refLine"} << "color"
                                              << QColor("#047857") << QColor("#10B981");
        QTest::newRow("tier badge fill") << "reservations" << QStringList{"reservationCard1", "tierBadge"} << "color"
                                         << QColor("#FEF3C7") << alpha("#F59E0B", 0.2);
        QTest::newRow("tier badge text") << "reservations" << QStringList{"reservationCard1", "tierBadge"}
                                         << "textColor" << QColor("#B45309") << QColor("#F59E0B");
        QTest::newRow("guest name") << "reservations" << QStringList{"reservationCard1", "guestName"} << "color"
                                    << QColor("#0F172A") << QColor("#F9FAFB");
        // Rows with the same colour in both columns check that the theme switch leaves that colour
        // alone. This button stays #1A73E8 in the dark, unlike the dashboard's filled button,
        // which turns #4F46E5.
        QTest::newRow("check-out button") << "reservations" << QStringList{"reservationCard1", "checkOutButton"}
                                          << "fillColor" << QColor("#1A73E8") << QColor("#1A73E8");
        QTest::newRow("check-in button") << "reservations" << QStringList{"reservationCard3", "checkInButton"}
                                         << "fillColor" << QColor("#10B981") << QColor("#10B981");
        QTest::newRow("staff table card")
            << "staff_rbac" << QStringList{"staffTable"} << "color" << QColor("#FFFFFF") << QColor("#182038");
        QTest::newRow("current login's row")
            << "staff_rbac" << QStringList{"staffRow1"} << "color" << alpha("#E8F0FE", 0.4) << alpha("#FFFFFF", 0.03);
        QTest::newRow("role pill fill") << "staff_rbac" << QStringList{"staffRow2", "rolePill"} << "color"
                                        << QColor("#E8F0FE") << QColor("#182038");
        // A dotted property names a colour inside a grouped property; the test splits it at the
        // dot.
        QTest::newRow("role pill border") << "staff_rbac" << QStringList{"staffRow2", "rolePill"} << "border.color"
                                          << QColor("#D2E3FC") << QColor("#232D4B");
        QTest::newRow("other login's avatar") << "staff_rbac" << QStringList{"staffRow2", "staffAvatar"} << "color"
                                              << QColor("#E2E8F0") << QColor("#334155");
        QTest::newRow("current login's avatar") << "staff_rbac" << QStringList{"staffRow1", "staffAvatar"} << "color"
                                                << QColor("#1A73E8") << QColor("#1A73E8");
        QTest::newRow("switcher line") << "switcher" << QStringList{"switcherSubtitle"} << "color" << QColor("#475569")
                                       << QColor("#9CA3AF");
        QTest::newRow("switcher current avatar") << "switcher" << QStringList{"switcherRow1", "switcherAvatar"}
                                                 << "color" << QColor("#1A73E8") << QColor("#1A73E8");
        QTest::newRow("switcher other avatar") << "switcher" << QStringList{"switcherRow2", "switcherAvatar"} << "color"
                                               << alpha("#9E9E9E", 0.3) << alpha("#9E9E9E", 0.3);
        QTest::newRow("switcher name") << "switcher" << QStringList{"switcherRow2", "switcherName"} << "color"
                                       << QColor("#0F172A") << QColor("#F9FAFB");
    }
    void screensTakeTheirColoursFromTheTheme()
    {
        QFETCH(QString, module);
        QFETCH(QStringList, path);
        QFETCH(QString, property);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        // Both themes are checked in the same shell, light first, so the dark pass also shows that
        // items follow a switch made while the shell is running.
        for (bool isDark : {false, true}) {
            setDark(isDark);
            QObject* root = nullptr;
            QObject* dialog = nullptr;
            if (module == "switcher") {
                open("dashboard");
                click(findItem(m_view.item, "loginChip"));
                // The switcher is opened from the shell's login chip and is looked up from the
                // shell's root, not from the current screen.
                dialog = findByName(m_view.item, "staffSwitcher");
                QTRY_VERIFY(dialog && dialog->property("opened").toBool());
                root = dialog->property("contentItem").value<QQuickItem*>();
                QCOMPARE(colourOf(dialog->property("background").value<QQuickItem*>()),
                         isDark ? QColor("#121829") : QColor("#FFFFFF"));
            } else {
                open(module.toLatin1().constData());
                root = screen();
            }
            QObject* target = root;
            // Each name is searched for below the object found before it. Names such as "refLine"
            // occur in several cards, and the card's name ahead of it picks the right one.
            for (const QString& name : path) {
                // The retried lookup assigns to target, which becomes null on a failed try. The
                // starting point is therefore kept separately, so that the next try searches from
                // the same place.
                QObject* parent = target;
                // List rows are made with the list's next layout.
                QTRY_VERIFY2((target = findByName(parent, name)), qPrintable(name));
            }
            QObject* holder = target;
            QString leaf = property;
            // For "border.color" the holder becomes the object behind "border" and the leaf
            // becomes "color". A plain "color" skips this and is read from the target itself.
            if (property.contains('.')) {
                holder = target->property(property.section('.', 0, 0).toLatin1()).value<QObject*>();
                leaf = property.section('.', 1);
            }
            QVERIFY(holder);
            const QColor expected = isDark ? dark : light;
            // rgba() reduces both sides to 8 bits per channel, so tiny differences in how a
            // fractional alpha is stored do not count. The retry gives the fade time to finish.
            QTRY_COMPARE(holder->property(leaf.toLatin1()).value<QColor>().rgba(), expected.rgba());
            // The switcher must be fully closed before the dark pass navigates and clicks the chip
            // again.
            if (dialog) {
                QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
                QTRY_VERIFY(!dialog->property("visible").toBool());
            }
        }
    }

    void searchFieldAndStatusFilterLineUp()
    {
        open("reservations");
        // The named item is the inner text input; its parent is the box whose edges are compared.
        // For the drop-down, the matching box is its background.
        QQuickItem* search = findItem(screen(), "searchField")->parentItem();
        QQuickItem* filter = findItem(screen(), "statusFilterBox");
        QVERIFY(search && filter);
        auto* frame = filter->property("background").value<QQuickItem*>();
        QVERIFY(frame);
        // The two boxes have different parents, so both are mapped to scene coordinates before
        // their tops and heights are compared.
        const QRectF a = search->mapRectToScene(QRectF(0, 0, search->width(), search->height()));
        const QRectF b = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        QCOMPARE(b.top(), a.top());
        QCOMPARE(b.height(), a.height());
    }

    // A one-line field keeps what it shows: a line break pasted into the middle of its
    // text becomes a space, and the cursor stays right after the paste, where the next
    // typed character goes. An empty `qml` is the reservations screen's search field.
    void oneLineFieldsKeepWhatTheyShow_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        // The test puts the cursor between X and Y. Pasting gives "XA BY" with the cursor after B,
        // and the typed "!" then lands there: "XA B!Y". The CR LF pair counts as one break and
        // gives one space.
        QTest::newRow("text field, CR LF") << "TextInputField { text: \"XY\" }"
                                           << "A\r\nB"
                                           << "XA B!Y";
        // Breaks at the ends of the pasted text are not trimmed: the paste becomes " AB ", giving
        // "X AB Y", and the "!" follows the second space.
        QTest::newRow("text field, breaks at both ends") << "TextInputField { text: \"XY\" }"
                                                         << "\u2029AB\r"
                                                         << "X AB !Y";
        QTest::newRow("icon field, line separator") << "IntegrationIconField { text: \"XY\" }"
                                                    << "A\u2028B"
                                                    << "XA B!Y";
        // A field's own validator judges the one-line text.
        QTest::newRow("text field with a validator") << "TextInputField { text: \"XY\"; validator: "
                                                        "RegularExpressionValidator { regularExpression: /[A-Z !]*/ } }"
                                                     << "A\nB"
                                                     << "XA B!Y";
        QTest::newRow("reservation search") << ""
                                            << "A\rB"
                                            << "XA B!Y";
    }
    void oneLineFieldsKeepWhatTheyShow()
    {
        QFETCH(QString, qml);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QQuickWindow* window = m_view.window.get();
        // Owns the field made from QML. Setting a parent item only places it in the window, so
        // this pointer must keep it alive until the test ends, which is before cleanup() drops the
        // window.
        std::unique_ptr<QObject> made;
        QQuickItem* input = nullptr;
        if (qml.isEmpty()) {
            open("reservations");
            input = findItem(screen(), "searchField");
            QVERIFY(input);
            input->setProperty("text", QStringLiteral("XY"));
        } else {
            QQmlComponent component(&sharedEngine());
            component.setData(("import QtQuick\nimport CorvelPms\n" + qml).toUtf8(), QUrl());
            made.reset(component.create());
            auto* field = qobject_cast<QQuickItem*>(made.get());
            QVERIFY2(field, qPrintable(component.errorString()));
            field->setParentItem(window->contentItem());
            // Lifts the field above the shell, which already fills the same window.
            field->setZ(100);
            field->setWidth(360);
            // The QML type is a wrapper; the item that takes the focus, the cursor and the text is
            // reached through its "field" property.
            input = field->property("field").value<QQuickItem*>();
            QVERIFY(input);
        }
        window->requestActivate();
        // An item has active focus only in an active window, so the window is activated before the
        // input asks for it.
        QVERIFY(QTest::qWaitForWindowActive(window));
        input->forceActiveFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(input->hasActiveFocus());
        // Set after the focus has arrived, so that nothing done on focusing can move the cursor
        // away from between X and Y.
        input->setProperty("cursorPosition", 1);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        // The typed character marks where the paste left the cursor; a cursor that had jumped to
        // the end would give "XA BY!".
        QTest::keyClick(window, '!');
        QCOMPARE(input->property("text").toString(), expected);
        // "text" is what the field holds and "displayText" is what it draws; the two must agree.
        QCOMPARE(input->property("displayText").toString(), expected);
    }

    // A button's icon is drawn before its label, centred on it; a button without one makes
    // none, and one given an icon later shows it.
    void buttonIconsAreDrawnBeforeTheLabelAndOnlyWhenGiven_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("label");
        QTest::newRow("filled") << QString("dashboard") << QString("newReservationButton") << QString("add")
                                << QString("New Reservation");
        QTest::newRow("outlined") << QString("dashboard") << QString("nightAuditButton") << QString("dark_mode")
                                  << QString("Run Night Audit");
        QTest::newRow("filled in a header") << QString("reservations") << QString("addReservationButton")
                                            << QString("add") << QString("Add Reservation");
    }
    void buttonIconsAreDrawnBeforeTheLabelAndOnlyWhenGiven()
    {
        QFETCH(QString, module);
        QFETCH(QString, button);
        QFETCH(QString, icon);
        QFETCH(QString, label);
        open(module.toLatin1().constData());
        QQuickItem* control = findItem(screen(), button);
        QVERIFY(control);
        // The icon is a text item too, whose text is the icon's name, so it is found in the same
        // way as the label.
        QTRY_VERIFY(findShownText(control, icon) && findShownText(control, label));
        // Run once at the start and once after the icon has been taken away and given back. It
        // looks both items up anew each time, because the first glyph no longer exists by the
        // second run.
        auto checkDrawn = [&] {
            QQuickItem* glyph = findShownText(control, icon);
            QQuickItem* text = findShownText(control, label);
            QVERIFY(glyph && text);
            QCOMPARE(notDrawnReason(glyph), QString());
            QCOMPARE(notDrawnReason(text), QString());
            // Both rectangles are mapped into the button's coordinates, so they can be compared
            // with each other and with the button's own edges.
            const QRectF g = glyph->mapRectToItem(control, QRectF(0, 0, glyph->width(), glyph->height()));
            const QRectF t = text->mapRectToItem(control, QRectF(0, 0, text->width(), text->height()));
            QVERIFY2(g.right() <= t.left(),
                     qPrintable(QStringLiteral("icon ends at %1, label starts at %2").arg(g.right()).arg(t.left())));
            // One pixel is allowed, since items of odd and even height cannot share a centre on
            // whole pixels.
            QVERIFY(qAbs(g.center().y() - t.center().y()) <= 1.0);
            QVERIFY(g.left() >= 0 && t.right() <= control->width());
        };
        checkDrawn();
        const qreal withIcon = control->implicitWidth();

        control->setProperty("iconName", QString());
        // The icon's item must be gone, not just hidden, and the button must then ask for less
        // width. Giving the icon back has to restore exactly the first width, so no spacing is
        // lost or left behind.
        QTRY_COMPARE(textsBelow(control), QStringList{label});
        QTRY_VERIFY(control->implicitWidth() < withIcon);
        control->setProperty("iconName", icon);
        QTRY_VERIFY(findShownText(control, icon));
        QTRY_COMPARE(control->implicitWidth(), withIcon);
        checkDrawn();
    }

    void cardButtonsWithoutAnIconMakeOnlyTheirLabel()
    {
        open("reservations");
        QQuickItem* folio = nullptr;
        // The cards are created after the screen itself is shown, so the lookup is repeated; the
        // extra parentheses mark the assignment as intended.
        QTRY_VERIFY((folio = findItem(screen(), "folioButton")));
        QCOMPARE(textsBelow(folio), QStringList{"Folio"});
        QQuickItem* checkOut = findItem(screen(), "checkOutButton");
        QVERIFY(checkOut);
        QCOMPARE(textsBelow(checkOut), QStringList{"Check Out"});
    }

    // Pointing at a button hovers it on any platform plugin (the offscreen one says it has no
    // hover effects, and the controls used to follow it): the header's add button shows its tip.
    void pointingAtAButtonHoversIt()
    {
        open("reservations");
        QQuickItem* add = findItem(screen(), "addReservationButton");
        QVERIFY(add);
        // Makes sure the hover seen below comes from the mouse move and was not there from the
        // start.
        QVERIFY(!add->property("hovered").toBool());
        QTest::mouseMove(m_view.window.get(), add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
        QTRY_VERIFY(add->property("hovered").toBool());
        QQuickItem* tip = nullptr;
        // A tool tip is a popup, drawn in the window's overlay, so it is searched for from the
        // window's content item and not from the button. It may also appear only after a delay,
        // hence the retry.
        QTRY_VERIFY((tip = findShownText(m_view.window->contentItem(), "New reservation (Ctrl+N)")));
        QCOMPARE(notDrawnReason(tip), QString());
    }

    void outlinedButtonLabelsAreCentredAtTheDefaultWeight()
    {
        open("dashboard");
        QQuickItem* grid = findItem(screen(), "roomMatrixButton");
        QVERIFY(grid);
        QQuickItem* label = findShownText(grid, "Open Room Matrix Grid");
        QVERIFY(label);
        QCOMPARE(notDrawnReason(label), QString());
        QCOMPARE(label->property("font").value<QFont>().weight(), QFont::Normal);
        // Only the horizontal centre matters, so y is simply 0. The one-pixel allowance covers
        // rounding: a label 151 wide in a button 200 wide should start at 24.5, and starting at 24
        // or 25 puts its centre half a pixel off.
        const qreal labelCentre = label->mapToItem(grid, QPointF(label->width() / 2, 0)).x();
        QVERIFY2(qAbs(labelCentre - grid->width() / 2) <= 1.0,
                 qPrintable(QStringLiteral("%1 in %2").arg(labelCentre).arg(grid->width())));
    }
};

// Generates main() with the application object the tests need. The class is defined in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
