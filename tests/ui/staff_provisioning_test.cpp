// Staff screen (log in as, quick role chips, credential dialog) and tenant provisioning.

#include "ui_test_support.h"

#include "clipboard_service.h"
#include "core/changes_since_load.h"
#include "qt_convert.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>

#include <functional>
#include <tuple>

using namespace corvel;
using namespace corvel::test;

// Checks, in the loaded application shell, how staff logins are created and switched, how a new
// property is provisioned, and what a property switch discards. A test gets its own store and
// shell view from init(), acts on them by click, key or property, then compares what is drawn with
// m_store->state(). The helpers wait until a screen or dialog is ready, since keys go to whatever
// has the focus at that moment. The discard tests build on one another's helpers: changeTheHotel()
// makes something to lose, waitForDiscardDialog() checks the question, and answer() presses the
// keys. The message service is one object shared by all tests, so init() empties it.
class StaffProvisioningTest : public QObject {
    Q_OBJECT

private:
    // The view is loaded with a raw pointer to this store, so the store has to outlive m_view.
    // Members are destroyed in reverse order, which keeps that rule even if cleanup() has not run.
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    // Made first in init() and handed over last in cleanup(), so it spans both the loading of the
    // QML and its destruction.
    WarningGuard* m_guard = nullptr;

    // Read from the view at each call, as is screen(), because navigation replaces the shown
    // screen. A pointer to a screen's item should not be kept across a change of module.
    ui::ShellModel* shellModel() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    QObject* dialog(const QString& name) const { return findByName(m_view.item, name); }
    // A pop-up is not itself an item and its parts are not found as its child items, so the search
    // starts at its contentItem. Gives null when the dialog has not been made.
    QQuickItem* dialogItem(const QString& dialogName, const QString& itemName) const
    {
        QObject* d = dialog(dialogName);
        return d ? findItem(d->property("contentItem").value<QQuickItem*>(), itemName) : nullptr;
    }
    // The buttons lie in the dialog's footer, an item beside contentItem, so dialogItem() would
    // not find them.
    QQuickItem* footerItem(const QString& dialogName, const QString& itemName) const
    {
        QObject* d = dialog(dialogName);
        return d ? findItem(d->property("footer").value<QQuickItem*>(), itemName) : nullptr;
    }
    // Sets the property without any key events and without moving the focus. It suits tests that
    // care about the value alone; pasteInto() takes the path of a real user.
    void typeInto(const QString& dialogName, const QString& field, const QString& text)
    {
        QQuickItem* f = dialogItem(dialogName, field);
        // A failed check in a helper returns from the helper, not from the test that called it.
        // The failure is recorded and the test runs on.
        QVERIFY2(f, qPrintable(field));
        f->setProperty("text", text);
    }
    // Pastes `text` from the system clipboard over what the dialog's field holds, by keyboard.
    void pasteInto(const QString& dialogName, const QString& field, const QString& text)
    {
        QQuickItem* f = dialogItem(dialogName, field);
        QVERIFY2(f, qPrintable(field));
        // The named item wraps the real text input, which it hands out as "field". That inner item
        // must have the focus, or the key presses below go elsewhere.
        auto* input = f->property("field").value<QQuickItem*>();
        QVERIFY(input);
        input->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(input->hasActiveFocus());
        QGuiApplication::clipboard()->setText(text);
        // Selecting everything first makes the paste replace the old text instead of being added
        // to it, so the result depends on the clipboard alone.
        QTest::keyClick(m_view.window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.window.get(), Qt::Key_V, Qt::ControlModifier);
    }
    QString fieldText(const QString& dialogName, const QString& field) const
    {
        QQuickItem* f = dialogItem(dialogName, field);
        // A missing field gives a text naming it, so the caller's comparison fails with a readable
        // reason instead of a null access.
        return f ? f->property("text").toString() : QStringLiteral("<missing %1>").arg(field);
    }
    // Empty when the text shows `expected` drawn whole on one line.
    static QString oneDrawnLine(QQuickItem* text, const QString& expected)
    {
        // Reasons are given as text, not as a bool, so that a QCOMPARE with an empty QString
        // prints what was wrong. The tests run from existence to content to line count to drawing,
        // and the first that fails is reported.
        if (!text)
            return QStringLiteral("no such text");
        if (text->property("text").toString() != expected)
            return QStringLiteral("shows \"%1\"").arg(text->property("text").toString());
        // Catches both a line break kept in the text and a wrap for lack of width. The text
        // comparison above would miss the wrap.
        if (text->property("lineCount").toInt() != 1)
            return QStringLiteral("%1 lines").arg(text->property("lineCount").toInt());
        return notDrawnReason(text);
    }
    void openStaffScreen()
    {
        shellModel()->navigateToModule("staff_rbac");
        // Navigation is awaited before the frame, so the frame waited for belongs to the staff
        // screen and its items can be looked up.
        QTRY_COMPARE(shellModel()->shownModule(), QString("staff_rbac"));
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY(screen());
    }
    void openCredentialDialog()
    {
        click(findItem(screen(), "addStaffButton"));
        // popupAtRest() holds for a closed dialog as well as an open one, as the tests that close
        // dialogs show, so being visible is asked for separately.
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog("credentialDialog")->property("visible").toBool(), 5000);
    }

    // --- what a property switch discards ---

    void key(int k) { QTest::keyClick(m_view.window.get(), Qt::Key(k)); }
    // A check-in and two folio lines: what the reload of any property discards.
    void changeTheHotel()
    {
        // Moves reservation 3 from "confirmed" to "checked_in". With the two folio lines below, a
        // switch to the apartments then reports "1 check-in, 2 folio lines".
        QVERIFY(m_store->checkIn(3, 1));
        QCOMPARE(m_store->addFolioCharge("spa", "Wrap", 75.0), billing::PostingRefusal::None);
        QCOMPARE(m_store->addFolioPayment("Cash", 20.0), billing::PostingRefusal::None);
    }
    // Dereferences the active folio without a test, so it may be called only while the store has
    // one. The tests compare counts taken before and after a switch, not fixed numbers.
    std::size_t folioLines() const { return m_store->state().activeFolio()->transactions.size(); }
    std::string reservationStatus(std::int64_t id) const
    {
        for (const auto& r : m_store->state().reservations())
            if (r.id == id)
                return r.status;
        // No reservation has this status, so an id that is gone fails the comparison instead of
        // matching by chance.
        return "<none>";
    }
    // Null while no screen is shown or the shown screen has no selector, so callers test the
    // result before using it.
    QQuickItem* propertySelector() const { return screen() ? findItem(screen(), "propertySelector") : nullptr; }
    QString selectorShows() const
    {
        // Reads the text drawn in the closed selector, not its currentIndex. This shows whether
        // the selector went back to the property in use after a refused switch.
        QQuickItem* shown = propertySelector() ? findItem(propertySelector(), "shownEntry") : nullptr;
        return shown ? shown->property("text").toString() : QStringLiteral("<no selector>");
    }
    // Chooses the property at `index` in the dashboard's selector by keyboard: Space
    // opens its list, Down moves from the current entry, Return takes it.
    void chooseWithKeyboard(int index)
    {
        QQuickItem* selector = propertySelector();
        QVERIFY(selector);
        const int from = selector->property("currentIndex").toInt();
        // The keys below only move down, so the target must lie under the current entry. From 0 to
        // 2 the loop presses Down twice; an equal or smaller index would press nothing and take
        // the wrong entry.
        QVERIFY(index > from);
        selector->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        auto* list = selector->property("popup").value<QObject*>();
        // Down and Return mean something else to a closed selector, so the list must be fully open
        // before the first of them is sent.
        QTRY_VERIFY(list && list->property("opened").toBool());
        for (int i = from; i < index; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        // Waits until the list is gone, so that the next key reaches the dialog the choice may
        // have opened and not the list.
        QTRY_VERIFY(!list->property("visible").toBool());
    }
    // The open discard dialog named `name`, its sentence drawn whole and "Stay" focused.
    QObject* waitForDiscardDialog(const char* name, const QString& notice)
    {
        // Looked up once, without waiting: the dialog has to exist already when this is called.
        // Only its opening is waited for.
        QObject* d = dialog(QString::fromLatin1(name));
        if (!d)
            return nullptr;
        // The QtTest macros leave by a plain return, which does not compile in a function that
        // returns a pointer, so they sit in a lambda. If one fails, the dialog is still returned
        // and the failure stays recorded; a null result means only that there was no dialog.
        [&] {
            QTRY_VERIFY(d->property("opened").toBool());
            QCOMPARE(d->property("title").toString(), QString("Discard changes?"));
            QQuickItem* text = dialogItem(QString::fromLatin1(name), "discardNotice");
            QVERIFY(text);
            QCOMPARE(text->property("text").toString(), notice);
            QTRY_COMPARE(notDrawnReason(text), QString());
            // The screen reader has to get the same sentence as the eye, with the list of what is
            // lost, not just the title.
            QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), notice);
            QQuickItem* stay = footerItem(QString::fromLatin1(name), "stayButton");
            QQuickItem* discard = footerItem(QString::fromLatin1(name), "switchAndDiscardButton");
            QVERIFY(stay && discard);
            QCOMPARE(stay->property("text").toString(), QString("Stay"));
            QCOMPARE(discard->property("text").toString(), QString("Switch and discard"));
            // The focus arrives after the opening, so it is waited for. answer() relies on this
            // starting point: Return acts on "Stay", and one Tab leads to "Switch and discard".
            QTRY_VERIFY(stay->hasActiveFocus());
            // And it shows: the focus ring is drawn on the answer Enter takes.
            QVERIFY(stay->property("visualFocus").toBool());
        }();
        return d;
    }
    static QString noticeFor(const std::string& property, const QString& lost)
    {
        // Both values go into one arg() call, which replaces the two places in a single pass. A
        // "%2" inside a property's name would therefore stay as it is.
        return QStringLiteral("Switching to %1 reloads its demonstration data and discards: %2.")
            .arg(ui::q(property), lost);
    }
    // How the dialog is answered: Return on the focused "Stay", Escape, or Tab to
    // "Switch and discard" and Space.
    enum class Answer { StayByReturn, StayByEscape, SwitchAndDiscard };
    // Needs the dialog open with "Stay" focused, as waitForDiscardDialog() leaves it. It sends the
    // keys and returns at once, so the caller waits for the dialog to close.
    void answer(Answer a)
    {
        switch (a) {
        case Answer::StayByReturn: key(Qt::Key_Return); break;
        case Answer::StayByEscape: key(Qt::Key_Escape); break;
        case Answer::SwitchAndDiscard:
            key(Qt::Key_Tab);
            key(Qt::Key_Space);
            break;
        }
    }

private slots:
    // QtTest calls this before each test function, and again for each data row, so no row sees the
    // changes of another.
    void init()
    {
        m_guard = new WarningGuard();
        // The message outlives the view and the store. Without this, a test that expects no
        // message could find the one left by the test before it.
        ui::MessageService::instance()->show({}, ui::MessageService::Kind::Info);
        m_store = makeStore();
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1400, 900);
        QVERIFY(m_view.item);
    }
    void cleanup()
    {
        // The view goes before the store because its QML still holds the store's pointer. The
        // warnings are checked last, so that those given during destruction count too.
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void startsWithSevenRowsAndTheAdministratorCurrent()
    {
        openStaffScreen();
        auto* list = findItem(screen(), "staffList");
        QVERIFY(list);
        // The seven rows are later split into one badge and six buttons: the current login is
        // marked, and the other six can be chosen.
        QCOMPARE(list->property("count").toInt(), 7);
        const QStringList texts = visibleTexts(screen());
        QCOMPARE(texts.count("ACTIVE NOW"), 1);
        QCOMPARE(texts.count("Log In As"), 6);
        // A row builds only what it shows: the badge or the button, never both.
        int badges = 0, buttons = 0;
        // A std::function, not auto, because the lambda calls itself by name to go down the tree.
        const std::function<void(QQuickItem*)> count = [&](QQuickItem* built) {
            const QString text = built->property("text").toString();
            // The bool adds 0 or 1. The type is tested along with the text so that a label inside
            // the badge or button, which may carry the same text, is not counted again.
            badges += text == "ACTIVE NOW" && built->inherits("QQuickRectangle");
            buttons += text == "Log In As" && built->inherits("QQuickAbstractButton");
            for (QQuickItem* child : built->childItems())
                count(child);
        };
        // childItems() gives hidden items too, so a button that was built and merely hidden would
        // raise the count to seven. visibleTexts() above cannot show that.
        count(list);
        QCOMPARE(badges, 1);
        QCOMPARE(buttons, 6);
        QVERIFY(
            texts.contains("Tenant DataID: d101 \u2022 Each tenant can have multiple login credentials with feature "
                           "access gated by role."));
        QQuickItem* superChip = findByAccessibleName(screen(), "Super Admin");
        QVERIFY(superChip);
        QVERIFY(superChip->property("selected").toBool());
    }

    void everyRowIsDrawnAndReachableAt1280x720()
    {
        m_view.window->resize(1280, 720);
        // The new size reaches the QML through events, so it is waited for; measuring earlier
        // would test the 1400 by 900 layout.
        QTRY_COMPARE(m_view.item->width(), 1280.0);
        openStaffScreen();
        auto* page = qobject_cast<QQuickItem*>(findByName(screen(), "staffPage"));
        QVERIFY(page);
        // The table grows with its rows; the screen scrolls as a whole.
        QQuickItem* table = findItem(screen(), "staffTable");
        QVERIFY(table);
        // 44 plus seven times 68 is 520: with less height than that, the table would be squeezing
        // or cutting its rows.
        QVERIFY2(table->height() >= 44 + 7 * 68, qPrintable(QString::number(table->height())));
        // If everything fitted, nothing would have to scroll and the loop below would prove
        // little, so the overflow is checked first.
        QVERIFY(page->property("contentHeight").toReal() > page->height());
        for (int id = 1; id <= 7; ++id) {
            QQuickItem* row = findItem(screen(), QStringLiteral("staffRow%1").arg(id));
            QVERIFY2(row, qPrintable(QString::number(id)));
            // Scrolled by the page (as Page Down or the focus would), the row is fully shown.
            const QPointF inPage = row->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
            // Brings the row's lower edge to the page's lower edge. A row at 600, 68 high, in a
            // page of 500 gives contentY 168, so it is shown from 432 to 500. A row near the top
            // gives a negative value, which qMax() turns into 0.
            page->setProperty("contentY", qMax(0.0, inPage.y() + row->height() - page->height()));
            QCoreApplication::processEvents();
            // Mapped to the page, not to its content, so the scroll position is included and the
            // result is where the row appears in the visible part.
            const QRectF shown = row->mapRectToItem(page, QRectF(0, 0, row->width(), row->height()));
            // Half a pixel is allowed at both ends, because the positions are floating-point
            // numbers and may be off by a fraction.
            QVERIFY2(shown.top() >= -0.5 && shown.bottom() <= page->height() + 0.5,
                     qPrintable(QStringLiteral("row %1 at %2..%3 of %4")
                                    .arg(id)
                                    .arg(shown.top())
                                    .arg(shown.bottom())
                                    .arg(page->height())));
            QCOMPARE(notDrawnReason(findItem(row, "staffName")), QString());
            // The role pill keeps its text inside itself and inside its column.
            QQuickItem* pill = findItem(row, "rolePill");
            QVERIFY(pill);
            QQuickItem* label = findItem(pill, "badgeLabel");
            // The label must be a real Text item, because contentWidth and contentHeight below are
            // the size of the painted text rather than of the item's box.
            QVERIFY(label && label->inherits("QQuickText"));
            QCOMPARE(notDrawnReason(label), QString());
            const qreal painted = label->property("contentWidth").toReal();
            // Leaves room at the sides of the text: a pill 100 wide may hold a text of at most
            // 84.5.
            QVERIFY2(painted <= pill->width() - 15.5, qPrintable(QStringLiteral("%1: text %2 wide in a pill %3 wide")
                                                                     .arg(label->property("text").toString())
                                                                     .arg(painted)
                                                                     .arg(pill->width())));
            QVERIFY2(label->property("contentHeight").toReal() <= pill->height(),
                     qPrintable(label->property("text").toString()));
            // Guards the other way out: a pill that grew with a long role name would pass the test
            // above and still leave its column.
            QVERIFY(pill->width() <= pill->parentItem()->width());
        }
    }

    void logInAsSwitchesAndLeavesTheScreen()
    {
        openStaffScreen();
        QQuickItem* paulaRow = findByAccessibleName(screen(), "Paula Renwick, Front Desk Agent");
        QVERIFY(paulaRow);
        // Searched inside Paula's row, because six buttons on the screen have this same name.
        QQuickItem* button = findByAccessibleName(paulaRow, "Log In As");
        QVERIFY(button);
        click(button);
        // Compared without waiting: the click is expected to have switched the login, set the
        // message and left the screen by the time it returns.
        QCOMPARE(m_store->currentUserName(), QString("Paula Renwick"));
        QCOMPARE(ui::MessageService::instance()->text(),
                 QString("\u2713 Switched login session to: Paula Renwick (Front Desk Agent)"));
        QCOMPARE(ui::MessageService::instance()->kind(), ui::MessageService::Kind::Info);
        QCOMPARE(shellModel()->shownModule(), QString("dashboard"));
    }

    void quickRoleChipsSetTheDemoRole_data()
    {
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("shown");
        QTest::newRow("front desk") << "Front Desk"
                                    << "Paula Renwick"
                                    << "dashboard";
        QTest::newRow("night auditor") << "Night Auditor"
                                       << "Tobias Quenby"
                                       << "dashboard";
        // The administrator is the login at the start, so this chip changes nothing and the staff
        // screen stays. The two rows above change the login and end on the dashboard.
        QTest::newRow("super admin") << "Super Admin"
                                     << "Gregor Ashdown"
                                     << "staff_rbac";
    }
    void quickRoleChipsSetTheDemoRole()
    {
        QFETCH(QString, chip);
        QFETCH(QString, user);
        QFETCH(QString, shown);
        openStaffScreen();
        QQuickItem* c = findByAccessibleName(screen(), chip);
        QVERIFY(c);
        click(c);
        QCOMPARE(m_store->currentUserName(), user);
        QCOMPARE(shellModel()->shownModule(), shown);
    }

    void credentialDialogRefusesEmptyNameOrEmail_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::newRow("no email") << "Ada Quill"
                                  << "";
        QTest::newRow("no name") << ""
                                 << "ada@azure-d101.corvelpms.com";
        QTest::newRow("neither") << ""
                                 << "";
    }
    void credentialDialogRefusesEmptyNameOrEmail()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        openStaffScreen();
        openCredentialDialog();
        typeInto("credentialDialog", "staffNameField", name);
        typeInto("credentialDialog", "staffEmailField", email);
        click(footerItem("credentialDialog", "createUserButton"));
        // A dialog that is just closing is still visible for a while. Waiting for it to be at rest
        // first means that visible proves it stayed open.
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog("credentialDialog")->property("visible").toBool(), 5000);
        // Seven is the seeded count, so the refusal left nothing behind in the store.
        QCOMPARE(m_store->state().staffUsers().size(), std::size_t{7});
        // Relies on init() having emptied the message; a refusal adds none of its own.
        QVERIFY(ui::MessageService::instance()->text().isEmpty());
    }

    void credentialDialogTrimsAndCreates()
    {
        openStaffScreen();
        openCredentialDialog();
        // Three spaces are not the empty name refused above. The dialog accepts them, the store
        // keeps the name trimmed to nothing, and the message quotes it as typed.
        typeInto("credentialDialog", "staffNameField", "   ");
        typeInto("credentialDialog", "staffEmailField", "  ada@azure-d101.corvelpms.com ");
        typeInto("credentialDialog", "staffPhoneField", " +1 305 555 0199 ");
        typeInto("credentialDialog", "staffPasswordField", "s3cret");
        click(footerItem("credentialDialog", "createUserButton"));
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog("credentialDialog")->property("visible").toBool(), 5000);
        // A reference into the live state, read after the dialog has closed. The new login is the
        // eighth and is added at the end, hence back() and index 7 below.
        const auto& users = m_store->state().staffUsers();
        QCOMPARE(users.size(), std::size_t{8});
        QCOMPARE(users.back().id, 8);
        QCOMPARE(users.back().fullName, std::string());
        QCOMPARE(users.back().email, std::string("ada@azure-d101.corvelpms.com"));
        QCOMPARE(users.back().phone, std::string("+1 305 555 0199"));
        // The test chooses no role, so this is the one the form starts with.
        QCOMPARE(users.back().role, std::string("front_desk"));
        QCOMPARE(ui::MessageService::instance()->text(),
                 QString("\u2713 Staff user \"   \" created with role \"front_desk\"!"));
        // The password belongs to the form only: the field is empty after closing.
        QCOMPARE(dialogItem("credentialDialog", "staffPasswordField")->property("text").toString(), QString());
        // The new login shows "U" in its avatar.
        QCOMPARE(m_store->staffUsers()->get(7, "initial").toString(), QString("U"));
        // Each opening starts afresh.
        openCredentialDialog();
        QCOMPARE(dialogItem("credentialDialog", "staffEmailField")->property("text").toString(), QString());
    }

    // A line break pasted into a one-line field is kept as the space the field shows, so
    // the new login's name reaches the store, the login chip and the greeting on one line.
    void credentialDialogKeepsAPastedNameOnOneLine_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("LF") << "Ada\nQuill"
                            << "Ada Quill"
                            << "Ada Quill";
        // A carriage return with its line feed counts as one break and gives one space, where the
        // two line feeds in the last row give two.
        QTest::newRow("CR LF") << "Ada\r\nQuill"
                               << "Ada Quill"
                               << "Ada Quill";
        QTest::newRow("CR") << "Ada\rQuill"
                            << "Ada Quill"
                            << "Ada Quill";
        QTest::newRow("line separator") << "Ada\u2028Quill"
                                        << "Ada Quill"
                                        << "Ada Quill";
        QTest::newRow("paragraph separator") << "Ada\u2029Quill"
                                             << "Ada Quill"
                                             << "Ada Quill";
        // Every break is a space of its own; the name is trimmed at its ends only.
        QTest::newRow("blank line and breaks at the ends") << "\r\nAda\n\nQuill\r\n"
                                                           << " Ada  Quill "
                                                           << "Ada  Quill";
    }
    void credentialDialogKeepsAPastedNameOnOneLine()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        openStaffScreen();
        openCredentialDialog();
        // The field shows the breaks as spaces at once and is not trimmed: for the last row it
        // holds " Ada  Quill ", while the store later gets "Ada  Quill".
        pasteInto("credentialDialog", "staffNameField", pasted);
        QCOMPARE(fieldText("credentialDialog", "staffNameField"), shown);
        pasteInto("credentialDialog", "staffEmailField", "ada@azure-d101.corvelpms.com\r\n");
        QCOMPARE(fieldText("credentialDialog", "staffEmailField"), QString("ada@azure-d101.corvelpms.com "));
        pasteInto("credentialDialog", "staffPhoneField", "+1 305\n555 0199");
        QCOMPARE(fieldText("credentialDialog", "staffPhoneField"), QString("+1 305 555 0199"));
        // Sent while the phone field still has the focus from the last paste, so Return has to
        // create the login from inside a text field.
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog("credentialDialog")->property("visible").toBool(), 5000);

        // Stays valid to the end of the test, because switching the login below adds no further
        // user to the list.
        const UserModel& user = m_store->state().staffUsers().back();
        QCOMPARE(ui::q(user.fullName), stored);
        QCOMPARE(user.email, std::string("ada@azure-d101.corvelpms.com"));
        QCOMPARE(user.phone, std::string("+1 305 555 0199"));
        // The message quotes the text of the field, so it is compared with shown and not with the
        // trimmed stored.
        QCOMPARE(ui::MessageService::instance()->text(),
                 QStringLiteral("\u2713 Staff user \"%1\" created with role \"front_desk\"!").arg(shown));

        // Logged in as her: the chip and the dashboard's greeting draw her name on one line.
        m_store->switchStaffUserById(user.id);
        QTRY_COMPARE(shellModel()->shownModule(), QString("dashboard"));
        QVERIFY(waitForFrame(m_view.window.get()));
        // Built from stored, so a space left at either end of the name would make this comparison
        // fail as well.
        QCOMPARE(oneDrawnLine(findItem(m_view.item, "loginChipText"), stored + " (Front Desk Agent)"), QString());
        QCOMPARE(oneDrawnLine(findItem(screen(), "greeting"), "Good day, " + stored + "!"), QString());
    }

    // The same in the provisioning dialog: the property's name reaches the store and the
    // top bar on one line, and the DataID is trimmed and in capitals as before.
    void provisioningKeepsPastedTextsOnOneLine()
    {
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(d->property("visible").toBool());
        pasteInto("provisioningDialog", "provisionName", "Grand Mirage\r\nResort");
        QCOMPARE(fieldText("provisioningDialog", "provisionName"), QString("Grand Mirage Resort"));
        pasteInto("provisioningDialog", "provisionDataId", "\nd_mirage\u2029");
        QCOMPARE(fieldText("provisioningDialog", "provisionDataId"), QString(" d_mirage "));
        click(footerItem("provisioningDialog", "provisionButton"));

        // The new property is at once the current one. Its id is 4 because three are seeded.
        const PropertyModel& added = m_store->state().currentProperty();
        QCOMPARE(added.id, 4);
        QCOMPARE(added.name, std::string("Grand Mirage Resort"));
        // The store trims " d_mirage " and puts it in capitals, while the status text below quotes
        // the field as shown, spaces included.
        QCOMPARE(added.code, std::string("D_MIRAGE"));
        QCOMPARE(dialogItem("provisioningDialog", "provisionStatus")->property("text").toString(),
                 QString("\u2713 Success! Tenant \"Grand Mirage Resort\" created with DataID \" d_mirage \". Tables "
                         "provisioned & admin credentials issued."));
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(oneDrawnLine(findItem(m_view.item, "topBarPropertyName"), "Grand Mirage Resort"), QString());
        QCOMPARE(oneDrawnLine(findItem(m_view.item, "tenantBadge"), "TENANT D101"), QString());
    }

    void enterCreatesAndEscapeCancels()
    {
        openStaffScreen();
        openCredentialDialog();
        typeInto("credentialDialog", "staffNameField", "Ada Quill");
        typeInto("credentialDialog", "staffEmailField", "ada@azure-d101.corvelpms.com");
        // typeInto() does not move the focus, so Return goes to whatever the dialog focused when
        // it opened. This shows that the dialog takes the key without a click first.
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog("credentialDialog")->property("visible").toBool(), 5000);
        QCOMPARE(m_store->state().staffUsers().back().fullName, std::string("Ada Quill"));

        openCredentialDialog();
        typeInto("credentialDialog", "staffNameField", "Bo Reyes");
        typeInto("credentialDialog", "staffEmailField", "bo@azure-d101.corvelpms.com");
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog("credentialDialog")->property("visible").toBool(), 5000);
        // Seven seeded logins and Ada make eight; Bo's filled-in form was dropped by Escape.
        QCOMPARE(m_store->state().staffUsers().size(), std::size_t{8});
    }

    void provisioningAddsAndSelectsThenClosesAfterTwoSeconds()
    {
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(d->property("visible").toBool());
        // The name is left alone, so the "Grand Mirage Resort" expected below is the text the
        // dialog starts with.
        typeInto("provisioningDialog", "provisionDataId", "  d_mirage ");
        // Started before the press, so the delay measured is never longer than the real one.
        QElapsedTimer sinceProvisioned;
        sinceProvisioned.start();
        click(footerItem("provisioningDialog", "provisionButton"));
        // A reference to the live list, with three seeded properties and the new one at its end.
        const auto& props = m_store->state().properties();
        QCOMPARE(props.size(), std::size_t{4});
        QCOMPARE(props.back().id, 4);
        QCOMPARE(props.back().name, std::string("Grand Mirage Resort"));
        QCOMPARE(props.back().code, std::string("D_MIRAGE"));
        QCOMPARE(props.back().type, std::string("hotel"));
        QCOMPARE(props.back().taxRate, 10.0);
        QCOMPARE(m_store->state().currentProperty().id, 4);
        // The units were reloaded for the new property, not just the current property changed: the
        // first one already carries its id.
        QCOMPARE(m_store->state().units().front().propertyId, 4);
        QCOMPARE(dialogItem("provisioningDialog", "provisionStatus")->property("text").toString(),
                 QString("\u2713 Success! Tenant \"Grand Mirage Resort\" created with DataID \"  d_mirage \". Tables "
                         "provisioned & admin credentials issued."));
        QVERIFY(visibleTexts(m_view.item).contains("Grand Mirage Resort"));

        // The dialog acts once per opening: a second press or Enter while it waits to
        // close provisions nothing more.
        click(footerItem("provisioningDialog", "provisionButton"));
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QVERIFY(waitForFrame(m_view.window.get()));
        // Still four after the second click and Return, so neither was taken while the dialog
        // waited to close.
        QCOMPARE(m_store->state().properties().size(), std::size_t{4});
        QCOMPARE(m_store->state().currentProperty().id, 4);
        // It closes by itself, and not before its two seconds are up.
        QTRY_VERIFY_WITH_TIMEOUT(!d->property("visible").toBool(), 5000);
        // The 100 ms below the two seconds allow for a timer that fires slightly early; the test
        // still fails on a dialog that closes at once.
        QVERIFY2(sinceProvisioned.elapsed() >= 1900, qPrintable(QString::number(sinceProvisioned.elapsed())));

        // The next opening may provision again.
        click(findItem(m_view.item, "provisioningButton"));
        // Opening again clears the block on a second press, so the next click makes the fifth
        // property.
        QTRY_VERIFY(d->property("visible").toBool());
        click(footerItem("provisioningDialog", "provisionButton"));
        QCOMPARE(m_store->state().properties().size(), std::size_t{5});
    }

    void closingByHandStopsTheDelayedClose()
    {
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        click(footerItem("provisioningDialog", "provisionButton"));
        // Closes the dialog while the delayed close is still pending, which is the state this test
        // is about.
        QMetaObject::invokeMethod(d, "close");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(!d->property("visible").toBool());
        // Reopened within the two seconds: the earlier provisioning must not close it.
        click(findItem(m_view.item, "provisioningButton"));
        // Until no delayed close is pending (the earlier one, had it been left running,
        // fires and closes the dialog first) and no transition runs.
        QObject* closeTimer = findByName(d, "provisioningCloseTimer");
        QVERIFY(closeTimer);
        // Waiting for the timer to stop, not for a fixed time, keeps the test quick when no close
        // is pending, and still lets a leftover one fire before visible is checked.
        QTRY_VERIFY(!closeTimer->property("running").toBool() && popupAtRest(d));
        QVERIFY(d->property("visible").toBool());
        // Either way will do: the text is cleared or its item is hidden. What matters is that the
        // old success message is not on show.
        QVERIFY(dialogItem("provisioningDialog", "provisionStatus")->property("text").toString().isEmpty() ||
                !dialogItem("provisioningDialog", "provisionStatus")->isVisible());
    }

    void provisioningAMallKeepsTheReservations()
    {
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(d);
        auto* box = dialogItem("provisioningDialog", "provisionClassification");
        QVERIFY(box);
        // A combo box sends activated only for a choice made by the user, not when currentIndex is
        // set from code. The test therefore sends the signal and also sets the index.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 2));
        box->setProperty("currentIndex", 2);
        click(footerItem("provisioningDialog", "provisionButton"));
        QCOMPARE(m_store->state().currentProperty().type, std::string("mall_commercial"));
        QCOMPARE(m_store->state().units().size(), std::size_t{5});
        QCOMPARE(m_store->state().mallLeases().size(), std::size_t{3});
        // The three reservations are the seeded ones: changing to a mall reloads units and leases
        // but leaves these alone.
        QCOMPARE(m_store->state().reservations().size(), std::size_t{3});
    }
    // --- a property switch asks before it discards ---

    void selectorAsksBeforeDiscarding_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("lost");
        QTest::addColumn<int>("answer");
        // The answers travel as int because the column is declared so, and are cast back in the
        // test. Two targets with three answers make six rows.
        const int stay = int(Answer::StayByReturn), escape = int(Answer::StayByEscape),
                  discard = int(Answer::SwitchAndDiscard);
        // The mall keeps the reservations; what the check-in did to the units goes.
        for (const auto& [name, target, lost] : {std::tuple{"apartments", 1, "1 check-in, 2 folio lines"},
                                                 std::tuple{"mall", 2, "1 unit change, 2 folio lines"}}) {
            // The tuple holds a plain character pointer. It is turned into a QString here because
            // QtTest wants the type of the value to match that of the column.
            QTest::addRow("%s, Stay", name) << target << QString(lost) << stay;
            QTest::addRow("%s, Escape", name) << target << QString(lost) << escape;
            QTest::addRow("%s, Switch and discard", name) << target << QString(lost) << discard;
        }
    }
    void selectorAsksBeforeDiscarding()
    {
        QFETCH(int, target);
        QFETCH(QString, lost);
        QFETCH(int, answer);
        changeTheHotel();
        QVERIFY(waitForFrame(m_view.window.get()));
        // Refers to the live state, so the same name gives the values from before and after the
        // switch.
        const PmsState& st = m_store->state();
        // Taken after the two lines were added, so the seeded count is lines - 2. The check after
        // a discard uses that.
        const std::size_t lines = folioLines();
        // A copy, as is chosen: the current property is about to change, and a reference could
        // then show the new name.
        const std::string hotel = st.currentProperty().name;
        const std::string chosen = st.properties().at(std::size_t(target)).name;

        chooseWithKeyboard(target);
        QObject* d = waitForDiscardDialog("discardChangesDialog", noticeFor(chosen, lost));
        QVERIFY(d);
        // Nothing has happened yet, and the selector shows the property in use.
        QCOMPARE(st.currentProperty().name, hotel);
        QCOMPARE(selectorShows(), ui::q(hotel));

        // The local variable fetched from the data hides the method of the same name, hence
        // this->.
        this->answer(Answer(answer));
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(!d->property("visible").toBool());
        QVERIFY(waitForFrame(m_view.window.get()));
        if (Answer(answer) == Answer::SwitchAndDiscard) {
            QCOMPARE(st.currentProperty().name, chosen);
            QCOMPARE(selectorShows(), ui::q(chosen));
            // The folio is the seed's again; the check-in is gone unless the mall kept it.
            QCOMPARE(folioLines(), lines - 2);
            // The mall, target 2, does not reload the reservations, so number 3 stays checked in.
            // The apartments, target 1, reload them and it is "confirmed" again.
            QCOMPARE(reservationStatus(3), std::string(target == 2 ? "checked_in" : "confirmed"));
            // The reload also starts the record of changes afresh, so switching again straight
            // away would have nothing to ask about.
            QCOMPARE(discardSummary(st.changesSinceLoad(), st.currentProperty()), std::string());
        } else {
            QCOMPARE(st.currentProperty().name, hotel);
            QCOMPARE(st.properties().size(), std::size_t{3});
            QCOMPARE(selectorShows(), ui::q(hotel));
            QCOMPARE(folioLines(), lines);
            QCOMPARE(reservationStatus(3), std::string("checked_in"));
            // The summary depends on the target as well as on the changes: the same check-in reads
            // as "1 check-in" for the apartments and "1 unit change" for the mall. Being told
            // "Stay" has to leave both intact.
            QCOMPARE(ui::q(discardSummary(st.changesSinceLoad(), st.properties().at(std::size_t(target)))), lost);
            // Asked again, it asks again.
            chooseWithKeyboard(target);
            // Refusing once must not count as consent for later, and the selector must be back on
            // the old entry, or chooseWithKeyboard() would start from the wrong place.
            QVERIFY(waitForDiscardDialog("discardChangesDialog", noticeFor(chosen, lost)));
            key(Qt::Key_Escape);
            QTRY_VERIFY(popupAtRest(d));
            QCOMPARE(st.currentProperty().name, hotel);
        }
    }

    void selectorSwitchesAtOnceWithNothingChanged()
    {
        // A switch, a cleaned room that was clean already and a refused charge leave
        // nothing to discard.
        m_store->switchPropertyAt(0);
        m_store->markUnitClean(1);
        // A charge of 0.0 is refused and adds no folio line, so it must not count as a change
        // either.
        QVERIFY(m_store->addFolioCharge("spa", "", 0.0) != billing::PostingRefusal::None);
        QVERIFY(waitForFrame(m_view.window.get()));
        chooseWithKeyboard(1);
        // The choice takes effect without a question; only the selector's text, checked next, may
        // need a moment to follow.
        QCOMPARE(m_store->state().currentProperty().id, m_store->state().properties().at(1).id);
        QTRY_COMPARE(selectorShows(), ui::q(m_store->state().properties().at(1).name));
        QObject* d = dialog("discardChangesDialog");
        // No dialog at all is as good as a hidden one, since it need not have been made when there
        // was nothing to ask.
        QVERIFY(!d || !d->property("visible").toBool());
    }

    void provisioningAsksBeforeDiscarding_data()
    {
        QTest::addColumn<int>("answer");
        // The two rows are the ways to refuse. Going ahead is not a row of its own, because both
        // of them end with it.
        QTest::newRow("Stay") << int(Answer::StayByReturn);
        QTest::newRow("Escape") << int(Answer::StayByEscape);
    }
    void provisioningAsksBeforeDiscarding()
    {
        QFETCH(int, answer);
        changeTheHotel();
        const PmsState& st = m_store->state();
        const std::size_t lines = folioLines();
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(d->property("visible").toBool());
        typeInto("provisioningDialog", "provisionName", "Harbourlight <b>Suites</b>");
        typeInto("provisioningDialog", "provisionDataId", "d_harbour");
        QQuickItem* provision = footerItem("provisioningDialog", "provisionButton");
        // The button is pressed from the keyboard so that it holds the focus when the question
        // opens. The test later expects the focus to come back to it.
        provision->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);

        // Markup in the name is shown as typed.
        const QString notice = noticeFor("Harbourlight <b>Suites</b>", "1 check-in, 2 folio lines");
        QObject* ask = waitForDiscardDialog("provisionDiscardDialog", notice);
        QVERIFY(ask);
        // Compares the text as drawn, where markup that was interpreted would have lost its tags.
        QVERIFY(visibleTexts(dialog("provisionDiscardDialog")->property("contentItem").value<QQuickItem*>())
                    .contains(notice));
        this->answer(Answer(answer));
        QTRY_VERIFY(popupAtRest(ask));
        QVERIFY(!ask->property("visible").toBool());
        QVERIFY(waitForFrame(m_view.window.get()));

        // Nothing provisioned, nothing discarded; the provisioning dialog stays as it was.
        QCOMPARE(st.properties().size(), std::size_t{3});
        QCOMPARE(st.currentProperty().id, 1);
        QCOMPARE(folioLines(), lines);
        QCOMPARE(reservationStatus(3), std::string("checked_in"));
        // Refusing closes the question alone. The form under it stays open with its entries, so
        // the user can go on from there.
        QVERIFY(d->property("opened").toBool());
        QCOMPARE(fieldText("provisioningDialog", "provisionName"), QString("Harbourlight <b>Suites</b>"));
        QCOMPARE(fieldText("provisioningDialog", "provisionDataId"), QString("d_harbour"));
        QQuickItem* status = dialogItem("provisioningDialog", "provisionStatus");
        QVERIFY(status->property("text").toString().isEmpty());
        // Also a condition for the next step: the Space that asks again works only when the button
        // has the focus.
        QTRY_VERIFY(provision->hasActiveFocus());

        // Provisioning again asks again; this time the switch goes ahead.
        key(Qt::Key_Space);
        QVERIFY(waitForDiscardDialog("provisionDiscardDialog", notice));
        this->answer(Answer::SwitchAndDiscard);
        // The property is added only once the question has been answered with the switch, so the
        // count goes from three to four here and not before.
        QTRY_COMPARE(st.properties().size(), std::size_t{4});
        QCOMPARE(st.currentProperty().id, 4);
        QCOMPARE(st.currentProperty().name, std::string("Harbourlight <b>Suites</b>"));
        // The new property is a hotel, so both the folio and the reservations are reloaded: the
        // two added lines are gone, and number 3 is "confirmed" again.
        QCOMPARE(folioLines(), lines - 2);
        QCOMPARE(reservationStatus(3), std::string("confirmed"));
        QTRY_VERIFY(status->property("text").toString().startsWith(QString("\u2713 Success! Tenant")));
        QTRY_VERIFY(!ask->property("visible").toBool());
        // The usual delayed close follows a provisioning that went through the question too; five
        // seconds leave ample room for it.
        QTRY_VERIFY_WITH_TIMEOUT(!d->property("visible").toBool(), 5000);

        // A closed pop-up's content leaves the window; the question is held outside it,
        // so it stays in the window to be asked again (a pop-up whose parent has no
        // window cannot be centred on the window's overlay, and the toolkit says so).
        auto* askParent = ask->property("parent").value<QQuickItem*>();
        QVERIFY(askParent);
        // Checked while the provisioning dialog is closed, which is when a parent inside its
        // content would have lost its window.
        QCOMPARE(askParent->window(), m_view.window.get());
        // One new change since the last reload, enough to bring the question back. The notice then
        // says "1 folio line" and no longer mentions the check-in.
        QCOMPARE(m_store->addFolioCharge("spa", "", 5.0), billing::PostingRefusal::None);
        click(findItem(m_view.item, "provisioningButton"));
        QTRY_VERIFY(popupAtRest(d));
        typeInto("provisioningDialog", "provisionName", "Second Wing");
        click(footerItem("provisioningDialog", "provisionButton"));
        QVERIFY(waitForDiscardDialog("provisionDiscardDialog", noticeFor("Second Wing", "1 folio line")));
        key(Qt::Key_Escape);
        QTRY_VERIFY(popupAtRest(ask));
        // Four as before: Escape refused "Second Wing".
        QCOMPARE(st.properties().size(), std::size_t{4});
    }

    void provisioningWithNothingChangedDoesNotAsk()
    {
        // The charge went with the switch to the mall; the lease added there stays
        // with a hotel, which does not reload the leases: nothing to discard.
        QCOMPARE(m_store->addFolioCharge("spa", "", 5.0), billing::PostingRefusal::None);
        // The charge is discarded without a question, because the store is called directly; it is
        // the shell's dialogs that ask.
        m_store->switchPropertyAt(2);
        m_store->addMallLease(
            {"G-14", "Quayside Tea Atelier", "Hollis Brandt", 40.0, 4100.0, 300.0, "2028-01-31", "active"});
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        click(footerItem("provisioningDialog", "provisionButton"));
        // Compared straight after the click, which also shows that no question held up the
        // provisioning.
        QCOMPARE(m_store->state().properties().size(), std::size_t{4});
        QCOMPARE(m_store->state().currentProperty().id, 4);
        // Three leases came with the mall and one was added. All four are still there under the
        // new hotel, which is why leaving them out of the question is right.
        QCOMPARE(m_store->state().mallLeases().size(), std::size_t{4});
        QObject* ask = dialog("provisionDiscardDialog");
        QVERIFY(!ask || !ask->property("visible").toBool());
    }
};

// Provides main(), which runs the private slots as tests. The generated moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(StaffProvisioningTest)
#include "staff_provisioning_test.moc"
