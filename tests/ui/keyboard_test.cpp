// The console by keyboard and as assistive technology sees it: dialogs that act once
// and on the focused button, prefilled fields that typing replaces, the rail and the
// rows of pop-ups in the Tab order, focus that follows screens, shortcuts, and what
// drop-downs, password fields, cards and headings expose.

#include "ui_test_support.h"

#include "booking_site_view_model.h"
#include "core/api_key.h"
#include "qt_convert.h"
#include "settings_view_model.h"
#include "tape_chart_view_model.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QSignalSpy>
#include <QStyleHints>

using namespace corvel;
using namespace corvel::test;

namespace {

// A null popup counts as not visible. A wait such as QTRY_VERIFY(!isVisiblePopup(popup(name)))
// therefore also ends when no object of that name is found, not just when the pop-up has closed.
bool isVisiblePopup(QObject* popup)
{
    return popup && popup->property("visible").toBool();
}

// Walks the visual parents, not the QObject owners. An item counts as inside itself, and a null
// item or a null ancestor gives false, so callers may pass the result of a failed lookup or an
// empty focus. Pop-up contents hang below the window's overlay and are therefore not inside the
// shown screen.
bool isInside(QQuickItem* item, QQuickItem* ancestor)
{
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (p == ancestor)
            return true;
    return false;
}

// An object without an accessible interface, or a null object, yields the marker text instead of a
// crash, so a failing QCOMPARE tells a missing interface from an empty name.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The first shown item below `root` with that objectName.
QQuickItem* findShown(QQuickItem* root, const QString& objectName)
{
    // QQuickItem::isVisible() is the effective visibility, so a hidden item ends the search for
    // its whole subtree. The search is depth first: a match nearer the front of the child list, or
    // inside an earlier sibling, wins over a later one.
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findShown(child, objectName))
            return found;
    return nullptr;
}

QString accessibleDescription(QObject* object)
{
    QAccessibleInterface* iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return iface ? iface->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

}  // namespace

// QtTest calls init() before and cleanup() after each test function and each data row, so a test
// may change the store, the login or the filters without undoing it. Tests talk to the shell
// through keys sent to its window and read the result back from QML properties, from the store or
// from the accessible interfaces.
class KeyboardTest : public QObject {
    Q_OBJECT

private:
    // The loaded QML holds this store by raw pointer, so it has to outlive m_view. Being declared
    // first, it is also destroyed last.
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    QQuickWindow* window() const { return m_view.window.get(); }
    // Null when nothing in the window has the active focus. Pop-ups live in the same window, so
    // this also returns the focused control of an open dialog.
    QQuickItem* focused() const { return window()->activeFocusItem(); }
    ui::ShellModel* shell() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    // Read from the shell's property at each call, so after open() it gives the screen now shown
    // rather than the one a test started on.
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    QObject* popup(const char* name) const { return findByName(m_view.item, QString::fromLatin1(name)); }
    QQuickItem* item(const char* name) const { return findItem(m_view.item, QString::fromLatin1(name)); }
    // Rows of lists appear with the frame after the screen's.
    QQuickItem* waitForItem(const char* name) const
    {
        // The lookup is repeated while qWaitFor() runs the event loop, which lets the frame that
        // creates the rows happen. After 5 seconds the result is null, and callers check it with
        // QVERIFY before use.
        QQuickItem* found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = item(name)) != nullptr; }, 5000))
            return nullptr;
        return found;
    }
    QQuickItem* inPopup(const char* popupName, const char* name) const
    {
        return findItem(popup(popupName), QString::fromLatin1(name));
    }

    // The press and release go to the window, not to an item, so shortcuts and whatever has the
    // focus at that moment get them as they would from a real keyboard. A test has to place the
    // focus first.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(window(), Qt::Key(k), mods); }
    void type(const QString& text)
    {
        // Text must be plain Latin letters, digits or signs: toLatin1() turns a character outside
        // Latin-1 into 0, which is no key.
        for (const QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }
    // Presses Tab until `target` has the focus (at most `limit` times).
    bool tabTo(QQuickItem* target, int limit = 80, bool backwards = false)
    {
        // The focus is tested before each press, so a target that already has it succeeds without
        // any Tab. The test after the loop covers the last press. The limit keeps a target that
        // cannot be reached from cycling forever; the result is then false. Focus on a child of
        // the target counts, which matters for fields that wrap an inner input.
        for (int i = 0; i < limit; ++i) {
            if (focused() && isInside(focused(), target))
                return true;
            key(backwards ? Qt::Key_Backtab : Qt::Key_Tab);
        }
        return focused() && isInside(focused(), target);
    }
    void loadShell(int width = 1600, int height = 900)
    {
        // Assigning m_view replaces the window loaded before, while the store stays the same. A
        // test can thus call this again for another window size and keep its data.
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, width, height);
        QVERIFY(m_view.item);
        // Active focus and shortcuts work only in an active window, so keys sent before the
        // activation has arrived would go astray.
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    void open(const char* module)
    {
        // Switches through the model, without touching the rail. The wait covers the change of
        // module only; rows of the new screen may still be missing, which is why tests fetch them
        // with waitForItem().
        shell()->navigateToModule(QString::fromLatin1(module));
        QTRY_COMPARE(shell()->shownModule(), QString::fromLatin1(module));
    }
    void openPopupBy(const char* button, const char* popupName)
    {
        QQuickItem* b = item(button);
        QVERIFY2(b, button);
        // The focus is given with the Tab reason, as if the user had tabbed there, and the button
        // is then pressed by key. The button must be enabled and shown for this to work.
        b->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        // A pop-up is visible from the start of its opening transition, but "opened" becomes true
        // only at the end. Waiting for both means that the keys a test sends next reach a settled
        // dialog with its initial focus in place.
        QTRY_VERIFY2(isVisiblePopup(popup(popupName)), popupName);
        QTRY_VERIFY(popup(popupName)->property("opened").toBool());
    }
    // The window's tooltip while it is shown, else null.
    QQuickItem* shownToolTip() const
    {
        for (QQuickItem* child : window()->contentItem()->childItems()) {
            // The overlay's C++ class is private to Qt Quick Controls, so it is recognised by its
            // class name. Searching below it alone keeps the rail's own "Housekeeping" entry from
            // being taken for the tooltip.
            if (qstrcmp(child->metaObject()->className(), "QQuickOverlay") != 0)
                continue;
            for (QQuickItem* shown : child->childItems())
                if (shown->isVisible() && visibleTexts(shown).contains(QStringLiteral("Housekeeping")))
                    return shown;
        }
        return nullptr;
    }
    // Accessible interfaces of the shown screen with a role (and a name, if given).
    std::vector<QAccessibleInterface*> withRole(QAccessible::Role role, const QString& name = {}) const
    {
        std::vector<QAccessibleInterface*> found;
        // Items still to visit are kept on a stack instead of recursing. The last child is taken
        // first, so children A, B, C are visited as C, B, A: the result is not in screen order,
        // and callers should compare counts or sets, not positions. The walk starts at the screen,
        // so open dialogs are left out.
        std::vector<QQuickItem*> pending{screen()};
        while (!pending.empty()) {
            QQuickItem* i = pending.back();
            pending.pop_back();
            // Skips the children too, since they are not pushed until the item has proved visible.
            if (!i->isVisible())
                continue;
            const QList<QQuickItem*> children = i->childItems();
            pending.insert(pending.end(), children.begin(), children.end());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(i);
            if (a && a->role() == role && (name.isEmpty() || a->text(QAccessible::Name) == name))
                found.push_back(a);
        }
        return found;
    }
    QStringList names(QAccessible::Role role) const
    {
        QStringList list;
        for (QAccessibleInterface* a : withRole(role))
            list << a->text(QAccessible::Name);
        return list;
    }
    // Opens the action sheet of Unit 102 on the tape chart from its focused card; the
    // first action, "Open Folio", has the focus.
    void openSheetByKey(Qt::Key enterKey)
    {
        // A failing check in a helper returns from the helper alone, and the calling test would
        // carry on. Callers therefore look at QTest::currentTestFailed() right after this call.
        open("tape_chart");
        QQuickItem* tile = waitForItem("unitCard_Unit 102");
        QVERIFY(tile);
        tile->forceActiveFocus(Qt::TabFocusReason);
        key(enterKey);
        QTRY_VERIFY(popup("unitActionSheet")->property("opened").toBool());
        QCOMPARE(focused()->objectName(), QString("sheetAction_folio"));
    }
    // Dereferences the active folio, so a folio must be open in the store when this is called.
    std::size_t folioLines() const { return m_store->state().activeFolio()->transactions.size(); }

private slots:
    void initTestCase()
    {
        sharedEngine();
        // When initTestCase() fails, QtTest skips the test functions. A wrong style is thus
        // reported once here instead of as many puzzling failures later.
        QCOMPARE(QQuickStyle::name(), QString("Material"));
        // As on a desktop with a mouse: controls under the pointer are hovered.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
    }
    void init()
    {
        // The guard comes first so that it is already in place while the store is made and the
        // shell's QML is loaded.
        m_guard = new WarningGuard();
        m_store = makeStore();
        loadShell();
    }
    void cleanup()
    {
        // The order matters: the view goes before the store because its QML still refers to the
        // store, and the guard is handed over last so that it is there during the teardown as
        // well. QtTest runs this after a failed test too.
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    // --- dialogs ---

    void enterOnCancelCancelsAndEnterInAFieldRunsTheDefault()
    {
        // One reservation is followed through the test: number 3 goes from "confirmed" to
        // "checked_in" to "checked_out". After each key the stored status is compared as well as
        // the display, so a dialog that closes without acting, or acts without being asked, is
        // noticed.
        open("reservations");
        QQuickItem* card = waitForItem("reservationCard3");
        QVERIFY(card);
        QQuickItem* checkIn = findItem(card, "checkInButton");
        QVERIFY(checkIn);
        checkIn->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);  // Enter on a focused button opens its dialog
        QTRY_VERIFY(isVisiblePopup(popup("checkInDialog")));
        QTRY_VERIFY(popup("checkInDialog")->property("opened").toBool());
        // The room choice has the focus when the dialog opens.
        QVERIFY(isInside(focused(), inPopup("checkInDialog", "checkInRoomBox")));
        // The room choice has the focus when the dialog opens.
        QVERIFY(isInside(focused(), inPopup("checkInDialog", "checkInRoomBox")));
        // Enter on the focused Cancel button has to press that button and not the dialog's default
        // action. If the default won, the status below would read "checked_in".
        QQuickItem* cancel = inPopup("checkInDialog", "checkInCancelButton");
        QVERIFY(tabTo(cancel));
        key(Qt::Key_Return);
        QTRY_VERIFY(!isVisiblePopup(popup("checkInDialog")));
        // Looks the reservation up afresh at each call. If number 3 were gone, the comparison
        // would fail with "<missing>" as the actual value.
        const auto statusOf3 = [this] {
            for (const auto& r : m_store->state().reservations())
                if (r.id == 3)
                    return r.status;
            return std::string("<missing>");
        };
        QCOMPARE(statusOf3(), std::string("confirmed"));

        // Space on the focused confirm button checks in.
        checkIn->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        QTRY_VERIFY(popup("checkInDialog")->property("opened").toBool());
        QVERIFY(tabTo(inPopup("checkInDialog", "confirmCheckInButton")));
        key(Qt::Key_Space);
        QTRY_VERIFY(!isVisiblePopup(popup("checkInDialog")));
        QCOMPARE(statusOf3(), std::string("checked_in"));
        // "Check In" is gone and "Check Out" shows; the focus did not go to Check Out. Her
        // card's Folio is not offered (she does not hold the open folio), so the search
        // field has it.
        QTRY_VERIFY(!visibleTexts(card).contains("Check In"));
        QVERIFY(visibleTexts(card).contains("Check Out"));
        // A disabled button cannot hold the focus, which is why the search field is the expected
        // fallback here, while the card with the open folio further down keeps the focus on its
        // own Folio button.
        QVERIFY(!findItem(card, "folioButton")->isEnabled());
        QCOMPARE(focused(), item("searchField"));

        // Checking out hides "Check Out" in turn: again not the next card's Check Out.
        QQuickItem* checkOut = findItem(card, "checkOutButton");
        QTRY_VERIFY(checkOut->isVisible());
        checkOut->forceActiveFocus(Qt::TabFocusReason);
        // Checking out asks nothing: the action runs while the key event is handled, so the
        // status, the hidden button and the new focus are compared at once, without waiting.
        key(Qt::Key_Return);
        QCOMPARE(statusOf3(), std::string("checked_out"));
        QVERIFY(!checkOut->isVisible());
        QCOMPARE(focused(), item("searchField"));

        // The guest who holds the folio keeps the focus on her card's Folio.
        QQuickItem* lena = waitForItem("reservationCard1");
        QQuickItem* lenaOut = findItem(lena, "checkOutButton");
        lenaOut->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        QVERIFY(!lenaOut->isVisible());
        QCOMPARE(focused(), findItem(lena, "folioButton"));
    }

    void tabGoesThroughTheFieldsFirstThenTheButtons()
    {
        open("folio");
        openPopupBy("postChargeButton", "chargeDialog");
        QQuickItem* amount = inPopup("chargeDialog", "chargeAmountField");
        QVERIFY(isInside(focused(), amount));
        // Five presses make one full round of the dialog. From the amount field they reach Cancel,
        // Post Charge, Category and Description, and the fifth returns to the amount, so the last
        // name recorded is that of the field where the round began.
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            key(Qt::Key_Tab);
            order << accessibleName(focused());
        }
        // Amount -> the two buttons -> category -> description: fields come before buttons
        // when starting from the first field.
        QCOMPARE(order.mid(0, 2), (QStringList{"Cancel", "Post Charge"}));
        QCOMPARE(order.mid(2, 3), (QStringList{"Category", "Description", "Base Amount ($)"}));
    }

    void aDialogActsOncePerOpening_data()
    {
        // The column selects the way the dialog is confirmed twice in a row. In all three rows
        // exactly one charge may reach the folio.
        QTest::addColumn<QString>("how");
        QTest::newRow("double click") << "double click";
        QTest::newRow("double Enter") << "double Enter";
        QTest::newRow("Enter while closing") << "Enter while closing";
    }
    void aDialogActsOncePerOpening()
    {
        QFETCH(QString, how);
        open("folio");
        const std::size_t before = folioLines();
        openPopupBy("postChargeButton", "chargeDialog");
        QQuickItem* post = inPopup("chargeDialog", "confirmChargeButton");
        if (how == "double click") {
            // The point is computed once, before the first click. The second click thus lands on
            // the same spot while the dialog is already closing, even if its button has moved or
            // shrunk in the transition.
            const QPoint centre = post->mapToScene(QPointF(post->width() / 2, post->height() / 2)).toPoint();
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
            QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
        } else if (how == "double Enter") {
            // The focus is still in the amount field here, so Enter runs the dialog's default
            // action rather than pressing a focused button.
            key(Qt::Key_Return);
            key(Qt::Key_Return);
        } else {
            key(Qt::Key_Return);
            // Proves that the second Enter arrives while the dialog is still on screen. Without
            // this check the row could pass just because the dialog had already gone and the key
            // went elsewhere.
            QVERIFY(popup("chargeDialog")->property("visible").toBool());  // still animating out
            key(Qt::Key_Return);
        }
        // The closing transition can take a while on a loaded machine under the sanitizers.
        QTRY_VERIFY_WITH_TIMEOUT(!isVisiblePopup(popup("chargeDialog")), 30000);
        QCOMPARE(folioLines(), before + 1);

        // Escape, then Enter while the dialog closes: nothing is posted.
        openPopupBy("postChargeButton", "chargeDialog");
        // The count expected below is still before + 1, the charge posted in the first half. An
        // Enter handled during the closing transition would make it before + 2.
        key(Qt::Key_Escape);
        key(Qt::Key_Return);
        QTRY_VERIFY(!isVisiblePopup(popup("chargeDialog")));
        QCOMPARE(folioLines(), before + 1);
    }

    void typingReplacesThePrefilledAmount()
    {
        open("folio");
        openPopupBy("collectPaymentButton", "paymentDialog");
        QQuickItem* field = inPopup("paymentDialog", "paymentAmountField");
        // The prefilled text is expected to be selected when the dialog opens. Typing then
        // replaces it; with the caret at the end and nothing selected, the field would read
        // "194.40100" instead of "100".
        QCOMPARE(field->property("text").toString(), QString("194.40"));
        type("100");
        QCOMPARE(field->property("text").toString(), QString("100"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!isVisiblePopup(popup("paymentDialog")));
        // Collecting a payment appends a transaction to the folio, so the new one is at the back.
        // Comparing the stored number shows that the typed text was parsed, not merely displayed.
        QCOMPARE(m_store->state().activeFolio()->transactions.back().amount, 100.0);
        QCOMPARE(ui::MessageService::instance()->text(), QString("\u2713 Collected $100.00 via Credit Card!"));

        // Tab into a prefilled field selects it too.
        openPopupBy("postChargeButton", "chargeDialog");
        QQuickItem* description = inPopup("chargeDialog", "chargeDescriptionField");
        QVERIFY(tabTo(description));
        type("Towels");
        QCOMPARE(description->property("text").toString(), QString("Towels"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!isVisiblePopup(popup("chargeDialog")));
    }

    void regenerationNeverRunsOnABareEnter()
    {
        open("booking_site");
        // A copy from before the dialog opens. The first half expects the key to be unchanged, the
        // second expects it to differ.
        const std::string before = m_store->state().tenantApiKey();
        openPopupBy("regenerateButton", "regenerateDialog");
        // The dialog opens with the focus on Cancel, so an Enter pressed by reflex closes it
        // without replacing the key.
        QCOMPARE(accessibleName(focused()), QString("Cancel"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!isVisiblePopup(popup("regenerateDialog")));
        // QVERIFY reports just the expression when it fails, whereas QCOMPARE would print both key
        // texts to the test log.
        QVERIFY(m_store->state().tenantApiKey() == before);

        openPopupBy("regenerateButton", "regenerateDialog");
        QVERIFY(tabTo(inPopup("regenerateDialog", "regenerateConfirmButton")));
        // Regenerating takes a deliberate move to the confirm button. The second Enter falls into
        // the closing transition, and the key must still be well formed afterwards.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_VERIFY(!isVisiblePopup(popup("regenerateDialog")));
        QVERIFY(m_store->state().tenantApiKey() != before);
        QVERIFY(isWellFormedApiKey(m_store->state().tenantApiKey(), "d101"));
    }

    void rowsFilteredAwayTakeNoFocus()
    {
        open("reservations");
        QVERIFY(waitForItem("reservationCard1"));
        key(Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(focused()->objectName(), QString("searchField"));
        type("Ines");
        // The subtitle comes from the filtered count and can be right before the list has removed
        // its old rows, hence the second wait on the cards themselves below.
        QTRY_COMPARE(findItem(screen(), "screenSubtitle")->property("text").toString(), QString("1 Bookings Found"));
        // The list follows the filter with its next polish, which a loaded machine may delay:
        // wait until Ines Calloway's card is the only one left on the list.
        QQuickItem* list = findItem(screen(), "reservationList");
        QVERIFY(list);
        // Rows of a list view are children of its content item. Rows that are hidden but kept
        // alive still carry their names, so visibility is checked along with the name.
        const auto visibleCards = [list] {
            QStringList names;
            const QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
            for (QQuickItem* child : content->childItems())
                if (child->isVisible() && child->objectName().startsWith("reservationCard"))
                    names << child->objectName();
            return names;
        };
        QTRY_COMPARE(visibleCards(), QStringList{"reservationCard3"});
        // Tab through the whole screen: only Ines Calloway's card may take the focus.
        QStringList reached;
        // Twelve presses are enough to leave and re-enter the screen's controls. Stops outside the
        // screen, or no focus at all, are passed over because isInside() is false for them.
        for (int i = 0; i < 12; ++i) {
            key(Qt::Key_Tab);
            QQuickItem* f = focused();
            if (!isInside(f, screen()))
                continue;
            QVERIFY2(f->isVisible(), qPrintable(accessibleName(f)));
            // Climbs from the focused control to the card that contains it. A button inside a
            // filtered-out card is caught this way, not just the card itself.
            for (QQuickItem* p = f; p && p != screen(); p = p->parentItem())
                if (p->objectName().startsWith("reservationCard"))
                    reached << p->objectName();
        }
        // Checked first, because an empty list would satisfy the next check without showing
        // anything.
        QVERIFY(reached.contains("reservationCard3"));
        reached.removeAll("reservationCard3");
        QVERIFY2(reached.isEmpty(), qPrintable(reached.join(',')));
    }

    // --- rail, pop-up rows, focus ---

    void theRailIsOneTabStopWithArrowKeys()
    {
        QQuickItem* rail = item("navigationRail");
        QVERIFY(tabTo(rail));
        QCOMPARE(accessibleName(focused()), QString("Dashboard"));
        QCOMPARE(accessibleDescription(focused()), QString("Ctrl+1"));
        // Shortcuts run from Ctrl+1 for the first module to Ctrl+9 for the ninth, so the tenth, at
        // index 9, gets the remaining digit 0.
        QCOMPARE(shell()->visibleModules()->value(9, ui::ShellModel::ModuleRole::Shortcut).toString(),
                 QString("Ctrl+0"));
        // From Dashboard at index 0, four presses of Down lead to index 4, the module that Ctrl+5
        // opens. The arrows move the focus within the rail and leave the shown screen alone until
        // Enter or Space.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Down);
        QCOMPARE(accessibleName(focused()), QString("Accounting (GL)"));
        QCOMPARE(shell()->shownModule(), QString("dashboard"));  // moving does not open
        key(Qt::Key_Return);
        QTRY_COMPARE(shell()->shownModule(), QString("accounting"));
        key(Qt::Key_Up);
        key(Qt::Key_Space);
        QTRY_COMPARE(shell()->shownModule(), QString("folio"));
        // One stop: Tab leaves the rail instead of walking its entries.
        key(Qt::Key_Tab);
        // The rail may contain controls besides its module entries, so staying inside it is
        // allowed as long as the focus is not on another entry, which would be a list delegate.
        QVERIFY(!(isInside(focused(), rail) && focused()->inherits("QQuickItemDelegate")));
    }

    void switcherRowsAndSheetActionsTakeTheFocus()
    {
        QQuickItem* chip = item("loginChip");
        QVERIFY(tabTo(chip));
        key(Qt::Key_Return);
        QTRY_VERIFY(popup("staffSwitcher")->property("opened").toBool());
        QTRY_COMPARE(accessibleName(focused()), QString("Gregor Ashdown, Super Administrator"));
        // The list opens on the row of the current login. Two steps down from the first row give
        // index 2, which is the staff user compared with the store here and again after Enter.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        const QString chosen = accessibleName(focused());
        QVERIFY(chosen.startsWith(ui::q(m_store->state().staffUsers().at(2).fullName)));
        key(Qt::Key_Return);
        QTRY_VERIFY(!isVisiblePopup(popup("staffSwitcher")));
        QCOMPARE(m_store->state().currentUser().id, m_store->state().staffUsers().at(2).id);

        // Returns to the staff user with id 1, so that the action sheet is opened under that login
        // instead of the one just chosen from the list.
        m_store->switchStaffUserById(1);
        openSheetByKey(Qt::Key_Enter);
        // Stops here if opening the sheet failed; the lines below dereference controls that would
        // then be absent or unfocused.
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_Down);
        QCOMPARE(focused()->objectName(), QString("sheetAction_checkout"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTRY_VERIFY(!isVisiblePopup(popup("unitActionSheet")));
        // The second press reached the card while its sheet was still closing and opened
        // none; the focus is back on the card.
        QCOMPARE(focused()->objectName(), QString("unitCard_Unit 102"));
        // Checking out leaves a departure clean for the unit. Both presses of Enter together must
        // result in a single such task for unit 102, so an action that ran twice would be counted
        // here.
        std::size_t dirtyTasks = 0;
        for (const auto& t : m_store->state().housekeepingTasks())
            dirtyTasks += t.unitNumber == "102" && t.taskType == "departure_clean";
        QCOMPARE(dirtyTasks, std::size_t{1});
    }

    // Enter and the keypad's Enter act like Space on every button-like control.
    void enterActivatesTabsAndChips_data()
    {
        QTest::addColumn<int>("enterKey");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void enterActivatesTabsAndChips()
    {
        QFETCH(int, enterKey);
        open("accounting");
        QQuickItem* tab = waitForItem("accountingTab1");
        QVERIFY(tab);
        tab->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key(enterKey));
        QTRY_VERIFY(tab->property("selected").toBool());

        open("tape_chart");
        QQuickItem* chip = waitForItem("chip_dirty");
        QVERIFY(chip);
        chip->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key(enterKey));
        // The view model is a QObject below the screen item, so the chosen filter can be read from
        // it directly rather than inferred from the chip's look.
        QObject* chart = screen()->findChild<ui::TapeChartViewModel*>();
        QVERIFY(chart);
        QTRY_COMPARE(chart->property("unitFilter").toString(), QString("dirty"));

        QQuickItem* login = item("loginChip");
        QVERIFY(login);
        login->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key(enterKey));
        QTRY_VERIFY(isVisiblePopup(popup("staffSwitcher")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!isVisiblePopup(popup("staffSwitcher")));
    }

    // A held key repeats: on X11 as release/press pairs marked auto-repeat. A choice chip
    // acts once per press of Space or Enter, whatever the repeats.
    void aHeldKeyChoosesOnce_data()
    {
        QTest::addColumn<int>("held");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void aHeldKeyChoosesOnce()
    {
        QFETCH(int, held);
        open("tape_chart");
        // The chosen chip: choosing it again changes nothing, so the chips are not rebuilt
        // and every repeat reaches the same chip.
        QQuickItem* chip = waitForItem("chip_all");
        QVERIFY(chip);
        QVERIFY(chip->property("selected").toBool());
        chip->forceActiveFocus(Qt::TabFocusReason);
        // The signal is named by string because the chip is known here as a plain QQuickItem,
        // which declares no clicked() signal in C++.
        QSignalSpy clicks(chip, SIGNAL(clicked()));
        // A real key event carries the typed text, a blank for Space and a carriage return for
        // Return, so the hand-made events do the same.
        const QString text = held == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
        // The events are built by hand because QTest::keyClick() sends a plain press and release
        // without an auto-repeat mark.
        const auto send = [&](QEvent::Type type, bool repeat) {
            QKeyEvent event(type, held, Qt::NoModifier, text, repeat);
            QCoreApplication::sendEvent(window(), &event);
        };
        send(QEvent::KeyPress, false);
        // The chip sees a press, three marked release/press pairs and a final release. That makes
        // four presses and four releases, so a control that ignored the mark would report four
        // clicks instead of one.
        for (int i = 0; i < 3; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCOMPARE(clicks.count(), 1);
        QVERIFY(chip->hasActiveFocus());
    }

    // The focus ring marks keyboard focus only: focus given by the mouse shows none.
    void onlyKeyboardFocusShowsTheChipRing()
    {
        open("tape_chart");
        QQuickItem* chip = waitForItem("chip_available");
        QVERIFY(chip);
        chip->forceActiveFocus(Qt::MouseFocusReason);
        QVERIFY(chip->hasActiveFocus());
        QVERIFY(!chip->property("visualFocus").toBool());
        // The focus is taken away in between so that the next call is a real change of focus with
        // its own reason, not a repeat on an item that already has it.
        screen()->forceActiveFocus(Qt::OtherFocusReason);
        QVERIFY(!chip->hasActiveFocus());
        chip->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(chip->property("visualFocus").toBool());
    }

    // When the focused card, row or chip goes away (a filter hides it, an action takes it
    // out of the filter, its chips are rebuilt), the focus goes to the entry that took
    // its place or the nearest one left, or to the screen's first control when none is
    // left; Tab then goes on within the screen instead of starting over at the rail.
    void focusStaysOnTheScreenWhenItsEntryGoesAway_data()
    {
        // An action is a verb and an argument: "click name", "key Space" or "key Return", "set
        // property=value", "sheet actionName" for the tape chart's action sheet, and "check in"
        // for the check-in dialog. An empty "next" means that Tab has to leave the screen.
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("filter");    // view-model property=value set first, or empty
        QTest::addColumn<QString>("focus");     // the focused control: "name" or "card/name"
        QTest::addColumn<QString>("action");    // what takes it away
        QTest::addColumn<QString>("expected");  // where the focus is then
        QTest::addColumn<QString>("next");      // where Tab takes it from there
        // The click both chooses a filter that drops Unit 201 and rebuilds the chips, so the focus
        // belongs on the clicked chip. Unit 103 is the dirty card left over, hence Tab's next
        // stop.
        QTest::newRow("tape chart: chip clicked while a card has the focus") << "tape_chart"
                                                                             << ""
                                                                             << "unitCard_Unit 201"
                                                                             << "click chip_dirty"
                                                                             << "chip_dirty"
                                                                             << "unitCard_Unit 103";
        QTest::newRow("tape chart: chip chosen by Space") << "tape_chart"
                                                          << ""
                                                          << "chip_available"
                                                          << "key Space"
                                                          << "chip_available"
                                                          << "chip_occupied";
        // Units 102 and 201 are the occupied ones. Unit 101 stood before them, so after the filter
        // 102 is in its place and takes the focus, and 201 follows by Tab.
        QTest::newRow("tape chart: the filter hides the card") << "tape_chart"
                                                               << ""
                                                               << "unitCard_Unit 101"
                                                               << "set unitFilter=occupied"
                                                               << "unitCard_Unit 102"
                                                               << "unitCard_Unit 201";
        // Unit 201 is the last card of the filtered chart, so nothing moves up into its place and
        // the focus falls back to the one before it. That card is then the last stop of the
        // screen.
        QTest::newRow("tape chart: checked out, the card before it") << "tape_chart"
                                                                     << "unitFilter=occupied"
                                                                     << "unitCard_Unit 201"
                                                                     << "sheet sheetAction_checkout"
                                                                     << "unitCard_Unit 102"
                                                                     << "";
        // Unit 103 is the single dirty card. Once it is cleaned the filtered chart is empty, and
        // the focus goes to the first chip.
        QTest::newRow("tape chart: cleaned, no card left") << "tape_chart"
                                                           << "unitFilter=dirty"
                                                           << "unitCard_Unit 103"
                                                           << "sheet sheetAction_clean"
                                                           << "chip_all"
                                                           << "chip_available";
        QTest::newRow("reservations: checked out, the next card") << "reservations"
                                                                  << "statusFilter=checked_in"
                                                                  << "reservationCard1/checkOutButton"
                                                                  << "key Return"
                                                                  << "reservationCard2/checkOutButton"
                                                                  // Ravi Dunmore's Folio is not offered.
                                                                  << "";
        // Reservation 3 is the single confirmed one. Checking it in empties the list, so the focus
        // goes to the screen's first control.
        QTest::newRow("reservations: checked in, no card left") << "reservations"
                                                                << "statusFilter=confirmed"
                                                                << "reservationCard3/checkInButton"
                                                                << "check in"
                                                                << "addReservationButton"
                                                                << "searchField";
        QTest::newRow("reservations: the search hides the card") << "reservations"
                                                                 << ""
                                                                 << "reservationCard3/checkInButton"
                                                                 << "set searchText=lena"
                                                                 << "reservationCard1/checkOutButton"
                                                                 << "reservationCard1/folioButton";
        // No filter is involved: the card stays, but finishing its task hides the button that had
        // the focus. The nearest card that still offers such a button gets it.
        QTest::newRow("housekeeping: the last step hides the card's button") << "housekeeping"
                                                                             << ""
                                                                             << "taskCard1/nextStatusButton"
                                                                             << "key Return"
                                                                             << "taskCard0/nextStatusButton"
                                                                             << "";
        // In this row and the two after it the chosen entry remains on the screen. Choosing it may
        // recreate the entries, so the focus is looked up by name afterwards and need not be on
        // the same object.
        QTest::newRow("settings: category chosen by Space") << "settings"
                                                            << ""
                                                            << "category_roles"
                                                            << "key Space"
                                                            << "category_roles"
                                                            << "addStaffLoginButton";
        QTest::newRow("booking site: section chosen by Space") << "booking_site"
                                                               << ""
                                                               << "pill_endpoints"
                                                               << "key Space"
                                                               << "pill_endpoints"
                                                               << "pill_embed";
        QTest::newRow("booking site: brand colour chosen by Space") << "booking_site"
                                                                    << "activeSection=branding"
                                                                    << "preset_Royal Navy"
                                                                    << "key Space"
                                                                    << "preset_Royal Navy"
                                                                    << "preset_Luxury Gold";
    }
    void focusStaysOnTheScreenWhenItsEntryGoesAway()
    {
        QFETCH(QString, module);
        QFETCH(QString, filter);
        QFETCH(QString, focus);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        QFETCH(QString, next);
        open(qPrintable(module));
        const auto setOnScreen = [this](const QString& setting) {
            const QByteArray name = setting.section('=', 0, 0).toUtf8();
            bool set = false;
            // Writes the property on the view models below the screen that have it; other objects
            // with a property of the same name are left alone. The call to setProperty() stands
            // left of the ||, so it runs even when an earlier object was already set. The result
            // stays false when nothing accepted the value, which turns a misspelt row into a
            // failure.
            for (QObject* o : screen()->findChildren<QObject*>())
                if (o->inherits("corvel::ui::ScreenViewModel") && o->property(name).isValid())
                    set = o->setProperty(name, setting.section('=', 1)) || set;
            return set;
        };
        if (!filter.isEmpty())
            QVERIFY2(setOnScreen(filter), qPrintable(filter));
        // Shown items only: a row put back in its list's pool keeps its name.
        const auto find = [this](const QString& path) {
            // A path is resolved step by step: for "reservationCard1/checkOutButton" the card is
            // found first and the button then searched below it, so the same button on another
            // card is not taken. A step that finds nothing makes the whole result null.
            QQuickItem* found = screen();
            for (const QString& name : path.split('/'))
                found = found ? findShown(found, name) : nullptr;
            return found;
        };
        QQuickItem* start = nullptr;
        // The lookup is part of the condition and is repeated until the rows exist; "start" keeps
        // the item found by the last try.
        QTRY_VERIFY2((start = find(focus)) != nullptr, qPrintable(focus));
        start->forceActiveFocus(Qt::TabFocusReason);
        QVERIFY(start->hasActiveFocus());

        const QString what = action.section(' ', 0, 0);
        const QString argument = action.section(' ', 1);
        if (what == QLatin1String("click")) {
            click(find(argument));
        } else if (what == QLatin1String("key")) {
            key(argument == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        } else if (what == QLatin1String("set")) {
            QVERIFY2(setOnScreen(argument), qPrintable(argument));
        } else if (what == QLatin1String("sheet")) {
            key(Qt::Key_Return);
            QTRY_VERIFY(popup("unitActionSheet")->property("opened").toBool());
            QQuickItem* sheetAction = inPopup("unitActionSheet", qPrintable(argument));
            QVERIFY2(sheetAction, qPrintable(argument));
            sheetAction->forceActiveFocus(Qt::TabFocusReason);
            key(Qt::Key_Return);
            QTRY_VERIFY(!isVisiblePopup(popup("unitActionSheet")));
        } else if (what == QLatin1String("check")) {
            // The starting control is the card's check-in button, so Enter opens the dialog. The
            // dialog is then confirmed by keyboard as well, because the focus ring is expected
            // after any action but a click.
            key(Qt::Key_Return);
            QTRY_VERIFY(popup("checkInDialog")->property("opened").toBool());
            QVERIFY(tabTo(inPopup("checkInDialog", "confirmCheckInButton")));
            key(Qt::Key_Return);
            QTRY_VERIFY(!isVisiblePopup(popup("checkInDialog")));
        } else {
            // An unknown verb in the table fails its row instead of silently doing nothing.
            QFAIL(qPrintable(action));
        }

        const auto focusedName = [this] {
            QQuickItem* f = focused();
            return f ? QStringLiteral("%1 \"%2\"").arg(f->objectName(), accessibleName(f)) : QStringLiteral("nothing");
        };
        // Both sides are evaluated again on each try, since the expected item may be created while
        // waiting. The leading test for a focused item keeps two nulls from comparing equal.
        QTRY_VERIFY2(focused() && focused() == find(expected), qPrintable(focusedName()));
        QVERIFY(focused()->isVisible());
        // A control that got there after a key press shows its focus ring; after a click none.
        if (focused()->property("visualFocus").isValid())
            QCOMPARE(focused()->property("visualFocus").toBool(), what != QLatin1String("click"));
        // Tab goes on from there to the next control shown (or out of the screen after
        // its last one), not into a card no longer drawn.
        key(Qt::Key_Tab);
        // Without a next control inside the screen, Tab may land anywhere outside it or leave no
        // focus at all.
        if (next.isEmpty())
            QVERIFY2(!focused() || !isInside(focused(), screen()), qPrintable(focusedName()));
        else
            QVERIFY2(focused() && focused() == find(next), qPrintable(focusedName()));
    }

    void focusFollowsTheScreenAButtonOpens()
    {
        QQuickItem* viewAll = item("viewAllButton");
        QVERIFY(viewAll);
        viewAll->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        QTRY_COMPARE(shell()->shownModule(), QString("reservations"));
        QVERIFY(focused());
        // The button that was pressed belongs to the dashboard, which is no longer shown. If the
        // focus were not moved along, the next key would act on a hidden control or on nothing.
        QVERIFY2(isInside(focused(), screen()), qPrintable(focused()->objectName()));
        QVERIFY(focused()->isVisible());

        // The same from the tape chart's action sheet: "Open Folio" by keyboard.
        openSheetByKey(Qt::Key_Return);
        if (QTest::currentTestFailed())
            return;
        // The helper has left the focus on the sheet's first action, so a single Enter opens the
        // folio.
        key(Qt::Key_Return);
        QTRY_COMPARE(shell()->shownModule(), QString("folio"));
        QTRY_VERIFY(!isVisiblePopup(popup("unitActionSheet")));
        // Waits, because the focus settles only after the sheet has closed, and a closing pop-up
        // may hand it back to the control that had it before.
        QTRY_VERIFY(focused() && isInside(focused(), screen()));
        QVERIFY(focused()->isVisible());
    }

    void focusBelowTheFoldIsScrolledIntoViewAndPageKeysScroll()
    {
        // Loads the shell again in a window low enough for the settings page to be taller than the
        // screen. The view loaded by init() is dropped.
        loadShell(1280, 600);
        // The focused control counts as shown when its top and its bottom both lie within the
        // screen's height, so one cut off at an edge does not pass.
        const auto shown = [this] {
            QQuickItem* f = focused();
            const QPointF top = f->mapToItem(screen(), QPointF(0, 0));
            return top.y() >= 0 && top.y() + f->height() <= screen()->height();
        };
        // The focus reaches the last control of the page before the screen just opened
        // is laid out (no frame yet): it is shown once the layout settles.
        open("settings");
        QQuickItem* last = item("copyCurlButton");
        QVERIFY(last);
        last->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY2(shown(), qPrintable(accessibleName(focused())));

        // Every control reached by Tab from the top is shown, the last one included.
        QQuickItem* first = screen()->nextItemInFocusChain(true);
        QVERIFY(first);
        first->forceActiveFocus(Qt::TabFocusReason);
        // The loop ends when Tab leaves the screen. The bound of 40 merely keeps it finite should
        // the focus stay on the page.
        for (int i = 0; i < 40; ++i) {
            key(Qt::Key_Tab);
            if (!isInside(focused(), screen()))
                break;
            QTRY_VERIFY2(shown(), qPrintable(accessibleName(focused())));
        }
        // Page keys scroll the page from a control on it.
        first->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(shown());
        // The walk goes on after a match, so the outermost flickable between the control and the
        // screen is kept: the page itself, not a scrolling box nested in it.
        QQuickItem* flick = nullptr;
        for (QQuickItem* p = first; p && p != screen(); p = p->parentItem())
            if (p->inherits("QQuickFlickable"))
                flick = p;
        QVERIFY(flick);
        const qreal top = flick->property("contentY").toReal();
        key(Qt::Key_PageDown);
        // The threshold of 100 pixels tells a page step from a small nudge. Page Up must then
        // bring the page back at least to where it was.
        QVERIFY(flick->property("contentY").toReal() > top + 100);
        key(Qt::Key_PageUp);
        QVERIFY(flick->property("contentY").toReal() <= top);
    }

    // --- shortcuts ---

    void shortcutsOpenModulesAndNeverFireInADialog()
    {
        key(Qt::Key_5, Qt::ControlModifier);
        QTRY_COMPARE(shell()->shownModule(), QString("accounting"));
        key(Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(shell()->shownModule(), QString("settings"));
        QVERIFY(isInside(focused(), screen()));

        // The starting theme is remembered so that the test holds whichever one the store begins
        // with.
        const bool dark = m_store->state().isDarkMode();
        key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(m_store->state().isDarkMode(), !dark);

        key(Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(shell()->shownModule(), QString("reservations"));
        QTRY_COMPARE(focused()->objectName(), QString("searchField"));

        key(Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY(isVisiblePopup(popup("newReservationDialog")));
        QTRY_VERIFY(popup("newReservationDialog")->property("opened").toBool());
        // With a dialog open both shortcuts must be ignored. The keys are handled before
        // keyClick() returns, so the module and the theme can be compared straight away.
        key(Qt::Key_2, Qt::ControlModifier);
        key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(shell()->shownModule(), QString("reservations"));
        QCOMPARE(m_store->state().isDarkMode(), !dark);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!isVisiblePopup(popup("newReservationDialog")));

        // A tooltip shown under the resting mouse is no pop-up: shortcuts still work.
        QQuickItem* railEntry = findByAccessibleName(m_view.item, QStringLiteral("Housekeeping"));
        QVERIFY(railEntry);
        QTest::mouseMove(window(),
                         railEntry->mapToScene(QPointF(railEntry->width() / 2, railEntry->height() / 2)).toPoint());
        // A tooltip appears after a delay, hence the wait. It lives in the same overlay as
        // dialogs, so shortcuts that were blocked by anything shown there would fail on the next
        // key.
        QTRY_VERIFY(shownToolTip() != nullptr);
        key(Qt::Key_5, Qt::ControlModifier);
        QTRY_COMPARE(shell()->shownModule(), QString("accounting"));
        // Parks the pointer in the far corner so that no rail entry stays hovered during the rest
        // of the test.
        QTest::mouseMove(window(), QPoint(window()->width() - 2, window()->height() - 2));

        // A housekeeper sees only two modules: the others' shortcuts do nothing.
        m_store->setDemoRole(QStringLiteral("housekeeper"));
        // The new role may not see accounting, which was on screen, so the shell falls back to the
        // dashboard.
        QTRY_COMPARE(shell()->shownModule(), QString("dashboard"));
        key(Qt::Key_5, Qt::ControlModifier);
        key(Qt::Key_N, Qt::ControlModifier);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(shell()->shownModule(), QString("dashboard"));
        // Housekeeping keeps Ctrl+6 although this role sees two modules: the digits belong to the
        // modules, not to positions in the shortened rail.
        key(Qt::Key_6, Qt::ControlModifier);
        QTRY_COMPARE(shell()->shownModule(), QString("housekeeping"));

        // A night auditor sees the reservations but may not make one: Ctrl+N opens
        // nothing and leaves the screen shown; a front desk agent's opens the dialog.
        m_store->setDemoRole(QStringLiteral("night_auditor"));
        QVERIFY(shell()->canSee("reservations"));
        QVERIFY(!shell()->canCreateReservation());
        const QString before = shell()->shownModule();
        // Guards the check that follows: with the reservations already on screen, a wrongly
        // working Ctrl+N would leave the module unchanged and go unnoticed.
        QVERIFY(before != QString("reservations"));
        key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(shell()->shownModule(), before);
        QVERIFY(!isVisiblePopup(popup("newReservationDialog")));
        m_store->setDemoRole(QStringLiteral("front_desk"));
        QVERIFY(shell()->canCreateReservation());
        key(Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(shell()->shownModule(), QString("reservations"));
        // The dialog may not exist until its screen has been opened, so the lookup is tested for
        // null before the property is read.
        QTRY_VERIFY(popup("newReservationDialog") && popup("newReservationDialog")->property("opened").toBool());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!isVisiblePopup(popup("newReservationDialog")));
    }

    // --- what assistive technology reads ---

    void dropDownsSayWhatTheyShow()
    {
        QQuickItem* selector = item("propertySelector");
        QVERIFY(selector);
        QCOMPARE(accessibleName(selector), QString("Switch Property"));
        QCOMPARE(QAccessible::queryAccessibleInterface(selector)->text(QAccessible::Description),
                 QString("The Grand Azure Luxury Hotel"));
        // The argument is a position counted from 0, the same index used for the expected name
        // below.
        m_store->switchPropertyAt(2);
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(selector)->text(QAccessible::Description),
                     ui::q(m_store->state().properties().at(2).name));
        // The shown entry is a label child of the drop-down, too.
        QQuickItem* shownEntry = findItem(selector, "shownEntry");
        QVERIFY(shownEntry);
        QCOMPARE(accessibleName(shownEntry), ui::q(m_store->state().properties().at(2).name));
        // The longest name of the three shows whole, not cut short by a fraction of a pixel.
        QTRY_COMPARE(notDrawnReason(shownEntry), QString());

        open("reservations");
        QQuickItem* filter = item("statusFilterBox");
        QCOMPARE(accessibleName(filter), QString("Status filter"));
        QCOMPARE(QAccessible::queryAccessibleInterface(filter)->text(QAccessible::Description),
                 QString("All Statuses"));
        filter->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        QTRY_VERIFY(filter->property("popup").value<QObject*>()->property("opened").toBool());
        // Moving the highlight in the open list already changes what the closed control announces,
        // before anything is chosen. The text is kept to check that Enter then confirms the same
        // entry.
        key(Qt::Key_Down);
        const QString highlighted = QAccessible::queryAccessibleInterface(filter)->text(QAccessible::Description);
        QVERIFY(highlighted != QString("All Statuses"));
        key(Qt::Key_Return);
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(filter)->text(QAccessible::Description), highlighted);
    }

    void passwordFieldsAreNamedAndNeverShowTheirText()
    {
        open("staff_rbac");
        openPopupBy("addStaffButton", "credentialDialog");
        QQuickItem* field = inPopup("credentialDialog", "staffPasswordField");
        QVERIFY(field);
        // The named item wraps the real input, which it exposes as its "field" property. Focus,
        // text and accessible interface belong to that inner item.
        auto* input = field->property("field").value<QQuickItem*>();
        QVERIFY(input);
        input->forceActiveFocus(Qt::TabFocusReason);
        type("secret12");
        // The field itself holds the typed text. The checks below are about what leaves it through
        // accessibility, so an empty field must not be able to satisfy them.
        QCOMPARE(input->property("text").toString(), QString("secret12"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(input);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QString("Password"));
        QVERIFY(iface->state().passwordEdit);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            QVERIFY(!iface->text(t).contains(QLatin1String("secret")));
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        // The text interface may give away the length, 8 for "secret12", but each character has to
        // read as a bullet.
        QCOMPARE(text->characterCount(), 8);
        QCOMPARE(text->text(0, 8), QString(8, QChar(0x2022)));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!isVisiblePopup(popup("credentialDialog")));
    }

    void cardsAreAnnouncedOnceAndRepeatedButtonsSayWhose()
    {
        open("reservations");
        QQuickItem* card = waitForItem("reservationCard3");
        QVERIFY(card);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(card);
        const QString guest = iface->text(QAccessible::Name);
        QVERIFY(!guest.isEmpty());
        QVERIFY(iface->text(QAccessible::Description).contains(QLatin1String("BK-2026-003")));
        QStringList childNames;
        for (int i = 0; i < iface->childCount(); ++i)
            childNames << iface->child(i)->text(QAccessible::Name);
        // The card's own name is already the guest. A child with the same name would make a screen
        // reader say it twice.
        QVERIFY2(!childNames.contains(guest), qPrintable(childNames.join('|')));
        QCOMPARE(childNames.count(QStringLiteral("Check In")), 1);
        QAccessibleInterface* checkIn = QAccessible::queryAccessibleInterface(findItem(card, "checkInButton"));
        // Each card has a button called "Check In", so the guest's name in the description is what
        // tells them apart.
        QCOMPARE(checkIn->text(QAccessible::Description), guest);

        open("tape_chart");
        QQuickItem* tileItem = waitForItem("unitCard_Unit 101");
        QVERIFY(tileItem);
        QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(tileItem);
        for (int i = 0; i < tile->childCount(); ++i)
            QVERIFY(tile->child(i)->text(QAccessible::Name) != QLatin1String("Tap for actions"));

        // The other repeated buttons name their row.
        // Ines Calloway's Folio is not offered: it says whose it is and why.
        QQuickItem* folio = findItem(card, "folioButton");
        QVERIFY(folio);
        QCOMPARE(QAccessible::queryAccessibleInterface(folio)->text(QAccessible::Description),
                 guest + QStringLiteral(": No open folio for this guest"));
        QQuickItem* lenaFolio = findItem(waitForItem("reservationCard1"), "folioButton");
        QCOMPARE(QAccessible::queryAccessibleInterface(lenaFolio)->text(QAccessible::Description),
                 QString("Lena Farrow"));

        open("housekeeping");
        QQuickItem* task = waitForItem("taskCard0");
        QVERIFY(task);
        QQuickItem* next = findItem(task, "nextStatusButton");
        QVERIFY(next);
        QVERIFY(QAccessible::queryAccessibleInterface(next)
                    ->text(QAccessible::Description)
                    .startsWith(QLatin1String("Unit ")));

        open("staff_rbac");
        QVERIFY(waitForItem("staffList"));
        const auto logInAs = withRole(QAccessible::Button, "Log In As");
        // With a single button the comparison of descriptions below would hold trivially, so at
        // least two are required.
        QVERIFY(logInAs.size() >= 2);
        QStringList whose;
        for (QAccessibleInterface* b : logInAs)
            whose << b->text(QAccessible::Description);
        // If removing duplicates shortens the list, two buttons had the same description. Equal
        // sizes mean that each button names a different person.
        whose.removeDuplicates();
        QCOMPARE(whose.size(), logInAs.size());
        QVERIFY(!whose.contains(QString()));
        for (const char* column : {"STAFF NAME & EMAIL", "ROLE & ACCESS SCOPE", "SWITCH SESSION"})
            QVERIFY2(names(QAccessible::ColumnHeader).contains(column), column);

        // Headings of the screens that look like headings, and each one announced once.
        const struct {
            const char* module;
            const char* heading;
        } headings[] = {
            {"accounting", "Integrated General Ledger & Accounting"},
            {"accounting", "Hospitality Chart of Accounts (COA)"},
            {"booking_site", "Custom Booking Website & Public API"},
            {"booking_site", "How Multi-Tenant Custom Booking Sites Work"},
            {"settings", "Settings & Integrations"},
            {"settings", "Tenant Public Booking API Key"},
        };
        for (const auto& h : headings) {
            open(h.module);
            // The names are collected again on each try while the screen is still being built. The
            // count must be exactly 1: 0 means that the text is not exposed as a heading, 2 that
            // it is announced twice.
            QTRY_COMPARE(names(QAccessible::Heading).count(QString::fromUtf8(h.heading)), 1);
        }

        // Settings staff rows: the name once (the row), not again by its text.
        open("settings");
        QObject* settings = screen()->findChild<ui::SettingsViewModel*>();
        QVERIFY(settings);
        // Selects the category through the view model, so this test does not depend on the
        // category list working by key.
        settings->setProperty("activeCategory", QStringLiteral("roles"));
        const QString staffName = ui::q(m_store->state().staffUsers().at(1).fullName);
        QTRY_COMPARE(withRole(QAccessible::ListItem, staffName).size(), std::size_t{1});
        // Collected again after the wait, because the interfaces seen while waiting may belong to
        // rows replaced since.
        const auto rows = withRole(QAccessible::ListItem, staffName);
        QVERIFY(!rows.front()->text(QAccessible::Description).isEmpty());
        for (int i = 0; i < rows.front()->childCount(); ++i)
            QVERIFY(rows.front()->child(i)->text(QAccessible::Name) != rows.front()->text(QAccessible::Name));

        // Two snippet boxes, two copy buttons that say which snippet they copy.
        open("booking_site");
        QObject* site = screen()->findChild<ui::BookingSiteViewModel*>();
        QVERIFY(site);
        // The snippet boxes belong to this section, so it has to be active before the walk over
        // visible items can find their buttons.
        site->setProperty("activeSection", QStringLiteral("embed"));
        QTRY_COMPARE(withRole(QAccessible::Button, "Copy Snippet").size(), std::size_t{2});
        QStringList copies;
        for (QAccessibleInterface* b : withRole(QAccessible::Button, "Copy Snippet"))
            copies << b->text(QAccessible::Description);
        QCOMPARE(copies.size(), 2);
        QVERIFY(!copies.contains(QString()));
        // Both buttons are called "Copy Snippet". Different, non-empty descriptions are the one
        // thing that tells a listener which snippet is copied.
        QVERIFY(copies.at(0) != copies.at(1));
    }
};

// Supplies main(), which creates the application object and runs the private slots in the order of
// their declaration. The generated moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
