// Staff screen (log in as, quick role chips, credential dialog) and tenant provisioning.

#include "ui_test_support.h"

#include "clipboard_service.h"
#include "qt_convert.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>

#include <functional>

using namespace corvel;
using namespace corvel::test;

// Drives the navigation shell with clicks, keys and clipboard pastes, then checks the outcome in
// the store's state, in the message service and in what the window draws. Around each test run,
// and so around each data row, init builds a new store and view and cleanup takes them down, so
// the ids and counts asserted start from the same data. Staff tests go through openStaffScreen and
// then, where needed, openCredentialDialog, whereas provisioning tests start from a button in the
// shell itself. Dialog contents are looked up by object name at the moment of use. A failed check
// inside a helper returns from that helper only, not from the test that called it.
class StaffProvisioningTest : public QObject {
    Q_OBJECT

private:
    // The view receives this store as a raw pointer, so the store has to outlive m_view. Declaring
    // it first keeps that order in the implicit destruction too.
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    // Read from the shell's QML property on each call, so it belongs to the view now loaded. It is
    // null if the property holds no such model.
    ui::ShellModel* shellModel() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    // Navigation changes which item the shell shows, so call this again after a change of module
    // instead of keeping the pointer.
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    QObject* dialog(const QString& name) const { return findByName(m_view.item, name); }
    QQuickItem* dialogItem(const QString& dialogName, const QString& itemName) const
    {
        // A popup is a plain QObject and not a visual item, so the search has to start at its
        // contentItem. A missing dialog gives null, which callers check or let fail.
        QObject* d = dialog(dialogName);
        return d ? findItem(d->property("contentItem").value<QQuickItem*>(), itemName) : nullptr;
    }
    QQuickItem* footerItem(const QString& dialogName, const QString& itemName) const
    {
        // The footer is an item separate from contentItem, so dialogItem would not find the
        // buttons that sit there.
        QObject* d = dialog(dialogName);
        return d ? findItem(d->property("footer").value<QQuickItem*>(), itemName) : nullptr;
    }
    void typeInto(const QString& dialogName, const QString& field, const QString& text)
    {
        QQuickItem* f = dialogItem(dialogName, field);
        QVERIFY2(f, qPrintable(field));
        // Writes the property directly: no key events, no focus change, and blanks at the ends
        // stay as given. Tests of trimming rely on that; tests of pasting need pasteInto instead.
        f->setProperty("text", text);
    }
    // Pastes `text` from the system clipboard over what the dialog's field holds, by keyboard.
    void pasteInto(const QString& dialogName, const QString& field, const QString& text)
    {
        QQuickItem* f = dialogItem(dialogName, field);
        QVERIFY2(f, qPrintable(field));
        // The named item wraps the real input, and only the inner one can take the keys sent
        // below.
        auto* input = f->property("field").value<QQuickItem*>();
        QVERIFY(input);
        input->forceActiveFocus(Qt::TabFocusReason);
        // Key clicks go to the window, which passes them to whatever has active focus, so select
        // and paste must wait until that is this input.
        QTRY_VERIFY(input->hasActiveFocus());
        QGuiApplication::clipboard()->setText(text);
        // Selecting everything first makes the paste replace the content. The provisioning name
        // starts filled in, so without this the pasted name would be joined to the default one.
        QTest::keyClick(m_view.window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.window.get(), Qt::Key_V, Qt::ControlModifier);
    }
    QString fieldText(const QString& dialogName, const QString& field) const
    {
        QQuickItem* f = dialogItem(dialogName, field);
        // A missing field yields a marker with its name, so a failed comparison says which field
        // was absent and an expected empty text cannot match by accident.
        return f ? f->property("text").toString() : QStringLiteral("<missing %1>").arg(field);
    }
    // Empty when the text shows `expected` drawn whole on one line.
    static QString oneDrawnLine(QQuickItem* text, const QString& expected)
    {
        if (!text)
            return QStringLiteral("no such text");
        // The text property holds the whole string even when the item elides or wraps it, so
        // equality alone proves nothing about the drawing; the line count and notDrawnReason
        // settle the rest.
        if (text->property("text").toString() != expected)
            return QStringLiteral("shows \"%1\"").arg(text->property("text").toString());
        if (text->property("lineCount").toInt() != 1)
            return QStringLiteral("%1 lines").arg(text->property("lineCount").toInt());
        return notDrawnReason(text);
    }
    void openStaffScreen()
    {
        shellModel()->navigateToModule("staff_rbac");
        // Polled, since the shown module may follow the request later. The frame awaited next lets
        // the new screen be laid out before tests click or measure in it.
        QTRY_COMPARE(shellModel()->shownModule(), QString("staff_rbac"));
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY(screen());
    }
    void openCredentialDialog()
    {
        // The button is looked up in the current screen, so openStaffScreen must have run before.
        click(findItem(screen(), "addStaffButton"));
        // Being at rest only means that no transition is running, which holds for a closed dialog
        // as well; the visible check after it is what proves the dialog opened.
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog("credentialDialog")->property("visible").toBool(), 5000);
    }

private slots:
    void init()
    {
        // Installed before the store and the view exist, so that warnings raised while they are
        // built are caught as well.
        m_guard = new WarningGuard();
        // The message service is one instance shared by all tests in the process. Clearing it
        // keeps a message from an earlier test from satisfying or breaking a later check, such as
        // the one that expects no message after a refused form.
        ui::MessageService::instance()->show({}, ui::MessageService::Kind::Info);
        m_store = makeStore();
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1400, 900);
        QVERIFY(m_view.item);
    }
    void cleanup()
    {
        // The order matters: the view goes first because its QML still holds the store pointer,
        // then the store, and the guard is evaluated last so that warnings from the teardown count
        // too.
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void startsWithSevenRowsAndTheAdministratorCurrent()
    {
        openStaffScreen();
        auto* list = findItem(screen(), "staffList");
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), 7);
        const QStringList texts = visibleTexts(screen());
        QCOMPARE(texts.count("ACTIVE NOW"), 1);
        // One row is the current login and the other six offer the button, which together make the
        // seven rows.
        QCOMPARE(texts.count("Log In As"), 6);
        // A row builds only what it shows: the badge or the button, never both.
        int badges = 0, buttons = 0;
        // Walks the whole item tree under the list, including items that are built but hidden,
        // which a count of visible texts would miss.
        const std::function<void(QQuickItem*)> count = [&](QQuickItem* built) {
            const QString text = built->property("text").toString();
            // The type test picks out the badge or button itself; an inner label carrying the same
            // text would otherwise be counted a second time. The bool result adds 0 or 1.
            badges += text == "ACTIVE NOW" && built->inherits("QQuickRectangle");
            buttons += text == "Log In As" && built->inherits("QQuickAbstractButton");
            for (QQuickItem* child : built->childItems())
                count(child);
        };
        count(list);
        QCOMPARE(badges, 1);
        QCOMPARE(buttons, 6);
        QVERIFY(
            texts.contains("Tenant DataID: d101 \u2022 Each tenant can have multiple login credentials with feature "
                           "access gated by role."));
        QQuickItem* superChip = findByAccessibleName(screen(), "Super Admin");
        QVERIFY(superChip);
        // The selected chip mirrors the role of the current login, here the one the store starts
        // with.
        QVERIFY(superChip->property("selected").toBool());
    }

    void everyRowIsDrawnAndReachableAt1280x720()
    {
        m_view.window->resize(1280, 720);
        // The new window size reaches the root item later, so the measurements below must wait for
        // it.
        QTRY_COMPARE(m_view.item->width(), 1280.0);
        openStaffScreen();
        auto* page = qobject_cast<QQuickItem*>(findByName(screen(), "staffPage"));
        QVERIFY(page);
        // The table grows with its rows; the screen scrolls as a whole.
        QQuickItem* table = findItem(screen(), "staffTable");
        QVERIFY(table);
        // The minimum is 44 + 7 * 68 = 520 for the seven rows. A table that kept a smaller fixed
        // height and scrolled inside itself would fail here.
        QVERIFY2(table->height() >= 44 + 7 * 68, qPrintable(QString::number(table->height())));
        // Proves that the page really has to scroll at this size; otherwise the loop below would
        // pass without testing any scrolling.
        QVERIFY(page->property("contentHeight").toReal() > page->height());
        for (int id = 1; id <= 7; ++id) {
            QQuickItem* row = findItem(screen(), QStringLiteral("staffRow%1").arg(id));
            QVERIFY2(row, qPrintable(QString::number(id)));
            // Scrolled by the page (as Page Down or the focus would), the row is fully shown.
            const QPointF inPage = row->mapToItem(page->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
            // Lines the row's bottom up with the page's bottom, but never scrolls above the start.
            // With a page 600 high, a row ending at 800 gives contentY 200, and a row ending at
            // 300 gives max(0, -300) = 0.
            page->setProperty("contentY", qMax(0.0, inPage.y() + row->height() - page->height()));
            QCoreApplication::processEvents();
            // Mapped to the page and not to its content, so the rectangle already includes the
            // scroll offset.
            const QRectF shown = row->mapRectToItem(page, QRectF(0, 0, row->width(), row->height()));
            // Half a pixel of slack absorbs fractional positions. Testing the top as well catches
            // a row taller than the page, whose bottom alone would fit.
            QVERIFY2(shown.top() >= -0.5 && shown.bottom() <= page->height() + 0.5,
                     qPrintable(QStringLiteral("row %1 at %2..%3 of %4")
                                    .arg(id)
                                    .arg(shown.top())
                                    .arg(shown.bottom())
                                    .arg(page->height())));
            // notDrawnReason returns an empty string for a text that is drawn properly, so a
            // failure prints the reason itself.
            QCOMPARE(notDrawnReason(findItem(row, "staffName")), QString());
            // The role pill keeps its text inside itself and inside its column.
            QQuickItem* pill = findItem(row, "rolePill");
            QVERIFY(pill);
            QQuickItem* label = findItem(pill, "badgeLabel");
            QVERIFY(label && label->inherits("QQuickText"));
            QCOMPARE(notDrawnReason(label), QString());
            const qreal painted = label->property("contentWidth").toReal();
            // Compares the painted width, not the label's own width, which could be clipped to
            // fit. A pill 100 wide accepts a text of at most 84.5.
            QVERIFY2(painted <= pill->width() - 15.5, qPrintable(QStringLiteral("%1: text %2 wide in a pill %3 wide")
                                                                     .arg(label->property("text").toString())
                                                                     .arg(painted)
                                                                     .arg(pill->width())));
            QVERIFY2(label->property("contentHeight").toReal() <= pill->height(),
                     qPrintable(label->property("text").toString()));
            // Text inside the pill is not enough: a pill that grew with a long role name could
            // still spill out of its column.
            QVERIFY(pill->width() <= pill->parentItem()->width());
        }
    }

    void logInAsSwitchesAndLeavesTheScreen()
    {
        openStaffScreen();
        QQuickItem* paulaRow = findByAccessibleName(screen(), "Paula Renwick, Front Desk Agent");
        QVERIFY(paulaRow);
        // Six rows have a button with this same accessible name, so the search is limited to the
        // row found above.
        QQuickItem* button = findByAccessibleName(paulaRow, "Log In As");
        QVERIFY(button);
        click(button);
        // Compared once, without polling: the login switch, its message and the module change are
        // all expected to be complete when the click returns.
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
        // This chip is the one already selected at the start, and pressing it leaves the staff
        // screen shown, while the other two roles end on the dashboard.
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
        // Each of the two fields is left empty alone and then both together, so neither check can
        // hide behind the other.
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
        // Waiting for rest first lets a wrongly started closing transition finish, so the visible
        // check sees the final state and not a dialog on its way out.
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(dialog("credentialDialog")->property("visible").toBool(), 5000);
        // Still the seven logins the store started with, so the refusal happened before anything
        // was added.
        QCOMPARE(m_store->state().staffUsers().size(), std::size_t{7});
        QVERIFY(ui::MessageService::instance()->text().isEmpty());
    }

    void credentialDialogTrimsAndCreates()
    {
        openStaffScreen();
        openCredentialDialog();
        // Emptiness is judged on the raw text: three blanks pass the check that refuses "", and
        // trimming then stores an empty name, as asserted below.
        typeInto("credentialDialog", "staffNameField", "   ");
        typeInto("credentialDialog", "staffEmailField", "  ada@azure-d101.corvelpms.com ");
        typeInto("credentialDialog", "staffPhoneField", " +1 305 555 0199 ");
        typeInto("credentialDialog", "staffPasswordField", "s3cret");
        click(footerItem("credentialDialog", "createUserButton"));
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog("credentialDialog")->property("visible").toBool(), 5000);
        const auto& users = m_store->state().staffUsers();
        QCOMPARE(users.size(), std::size_t{8});
        // The new login is appended at the end and takes the next id, 8 after the seven existing
        // ones.
        QCOMPARE(users.back().id, 8);
        QCOMPARE(users.back().fullName, std::string());
        QCOMPARE(users.back().email, std::string("ada@azure-d101.corvelpms.com"));
        QCOMPARE(users.back().phone, std::string("+1 305 555 0199"));
        // The test never touches the role, so this is the form's starting choice.
        QCOMPARE(users.back().role, std::string("front_desk"));
        // The message quotes the name as typed, with its blanks, whereas the store holds the
        // trimmed one.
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
        // The three stages of a name: what is on the clipboard, what the field shows after the
        // paste, and what the store keeps after trimming. The last two differ only when breaks sit
        // at the ends.
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("LF") << "Ada\nQuill"
                            << "Ada Quill"
                            << "Ada Quill";
        // The pair CR LF counts as one break and so gives one space, not two. In the last row the
        // leading CR LF becomes one space, the two LF become two, and the closing CR LF one,
        // giving " Ada  Quill "; trimming the ends leaves "Ada  Quill".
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
        // Must go through the clipboard and keyboard: setting the text property would skip the
        // input's own handling of pasted line breaks, which is what is tested.
        pasteInto("credentialDialog", "staffNameField", pasted);
        QCOMPARE(fieldText("credentialDialog", "staffNameField"), shown);
        // The trailing CR LF shows as one space in the field, and the stored address below has
        // lost it through trimming.
        pasteInto("credentialDialog", "staffEmailField", "ada@azure-d101.corvelpms.com\r\n");
        QCOMPARE(fieldText("credentialDialog", "staffEmailField"), QString("ada@azure-d101.corvelpms.com "));
        pasteInto("credentialDialog", "staffPhoneField", "+1 305\n555 0199");
        QCOMPARE(fieldText("credentialDialog", "staffPhoneField"), QString("+1 305 555 0199"));
        // Return is sent while the phone field, pasted into last, has focus, so submitting has to
        // work from inside an input.
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QTRY_VERIFY(popupAtRest(dialog("credentialDialog")));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog("credentialDialog")->property("visible").toBool(), 5000);

        const UserModel& user = m_store->state().staffUsers().back();
        QCOMPARE(ui::q(user.fullName), stored);
        QCOMPARE(user.email, std::string("ada@azure-d101.corvelpms.com"));
        QCOMPARE(user.phone, std::string("+1 305 555 0199"));
        // Built from the shown text and not the stored one, because the message repeats the name
        // before trimming.
        QCOMPARE(ui::MessageService::instance()->text(),
                 QStringLiteral("\u2713 Staff user \"%1\" created with role \"front_desk\"!").arg(shown));

        // Logged in as her: the chip and the dashboard's greeting draw her name on one line.
        m_store->switchStaffUserById(user.id);
        QTRY_COMPARE(shellModel()->shownModule(), QString("dashboard"));
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(oneDrawnLine(findItem(m_view.item, "loginChipText"), stored + " (Front Desk Agent)"), QString());
        // The login switch has changed the module, so screen() now yields the dashboard with its
        // greeting.
        QCOMPARE(oneDrawnLine(findItem(screen(), "greeting"), "Good day, " + stored + "!"), QString());
    }

    // The same in the provisioning dialog: the property's name reaches the store and the
    // top bar on one line, and the DataID is trimmed and in capitals as before.
    void provisioningKeepsPastedTextsOnOneLine()
    {
        // The button belongs to the shell, so provisioning needs no staff screen opened first.
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(d->property("visible").toBool());
        pasteInto("provisioningDialog", "provisionName", "Grand Mirage\r\nResort");
        QCOMPARE(fieldText("provisioningDialog", "provisionName"), QString("Grand Mirage Resort"));
        // The line feed and the paragraph separator each turn into a space, giving " d_mirage ".
        // The store then keeps "D_MIRAGE", while the status text quotes the untrimmed form.
        pasteInto("provisioningDialog", "provisionDataId", "\nd_mirage\u2029");
        QCOMPARE(fieldText("provisioningDialog", "provisionDataId"), QString(" d_mirage "));
        click(footerItem("provisioningDialog", "provisionButton"));

        const PropertyModel& added = m_store->state().currentProperty();
        // Provisioning makes the new property current at once; it is the fourth, so its id is 4.
        QCOMPARE(added.id, 4);
        QCOMPARE(added.name, std::string("Grand Mirage Resort"));
        QCOMPARE(added.code, std::string("D_MIRAGE"));
        QCOMPARE(dialogItem("provisioningDialog", "provisionStatus")->property("text").toString(),
                 QString("\u2713 Success! Tenant \"Grand Mirage Resort\" created with DataID \" d_mirage \". Tables "
                         "provisioned & admin credentials issued."));
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(oneDrawnLine(findItem(m_view.item, "topBarPropertyName"), "Grand Mirage Resort"), QString());
        // The new DataID becomes the code of the property and does not change this badge, which
        // still shows the tenant's own.
        QCOMPARE(oneDrawnLine(findItem(m_view.item, "tenantBadge"), "TENANT D101"), QString());
    }

    void enterCreatesAndEscapeCancels()
    {
        openStaffScreen();
        openCredentialDialog();
        typeInto("credentialDialog", "staffNameField", "Ada Quill");
        typeInto("credentialDialog", "staffEmailField", "ada@azure-d101.corvelpms.com");
        // typeInto gave no field the focus, so Return has to work from wherever the focus lies
        // once the dialog has opened.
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
        // Eight is the seven original logins plus the one created by Return; the one abandoned
        // with Escape adds nothing.
        QCOMPARE(m_store->state().staffUsers().size(), std::size_t{8});
    }

    void provisioningAddsAndSelectsThenClosesAfterTwoSeconds()
    {
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(d->property("visible").toBool());
        // Only the DataID is entered. The name, type and tax rate checked below come from the
        // values the form starts with.
        typeInto("provisioningDialog", "provisionDataId", "  d_mirage ");
        // Started before the press, so the delay measured is never longer than the real one.
        QElapsedTimer sinceProvisioned;
        sinceProvisioned.start();
        click(footerItem("provisioningDialog", "provisionButton"));
        const auto& props = m_store->state().properties();
        QCOMPARE(props.size(), std::size_t{4});
        QCOMPARE(props.back().id, 4);
        QCOMPARE(props.back().name, std::string("Grand Mirage Resort"));
        QCOMPARE(props.back().code, std::string("D_MIRAGE"));
        QCOMPARE(props.back().type, std::string("hotel"));
        QCOMPARE(props.back().taxRate, 10.0);
        QCOMPARE(m_store->state().currentProperty().id, 4);
        // The unit list follows the switch: its first unit already belongs to the new property.
        QCOMPARE(m_store->state().units().front().propertyId, 4);
        QCOMPARE(dialogItem("provisioningDialog", "provisionStatus")->property("text").toString(),
                 QString("\u2713 Success! Tenant \"Grand Mirage Resort\" created with DataID \"  d_mirage \". Tables "
                         "provisioned & admin credentials issued."));
        QVERIFY(visibleTexts(m_view.item).contains("Grand Mirage Resort"));

        // The dialog acts once per opening: a second press or Enter while it waits to
        // close provisions nothing more.
        click(footerItem("provisioningDialog", "provisionButton"));
        // Mouse and keyboard are both tried, since either could trigger the action on its own. The
        // frame awaited next gives a late effect the chance to show before counting.
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(m_store->state().properties().size(), std::size_t{4});
        QCOMPARE(m_store->state().currentProperty().id, 4);
        // It closes by itself, and not before its two seconds are up.
        QTRY_VERIFY_WITH_TIMEOUT(!d->property("visible").toBool(), 5000);
        // The bound leaves 100 ms of tolerance below the two seconds, and the 5000 ms timeout
        // above limits the delay from the other side.
        QVERIFY2(sinceProvisioned.elapsed() >= 1900, qPrintable(QString::number(sinceProvisioned.elapsed())));

        // The next opening may provision again.
        click(findItem(m_view.item, "provisioningButton"));
        QTRY_VERIFY(d->property("visible").toBool());
        click(footerItem("provisioningDialog", "provisionButton"));
        // Three original properties plus one from each of the two openings. The second count shows
        // that the once-only lock is released on reopening.
        QCOMPARE(m_store->state().properties().size(), std::size_t{5});
    }

    void closingByHandStopsTheDelayedClose()
    {
        click(findItem(m_view.item, "provisioningButton"));
        QObject* d = dialog("provisioningDialog");
        QTRY_VERIFY(popupAtRest(d));
        click(footerItem("provisioningDialog", "provisionButton"));
        // The dialog is known here only as a QObject, so its close method is called by name. This
        // comes right after the provisioning press, while the delayed close is still pending.
        QMetaObject::invokeMethod(d, "close");
        QTRY_VERIFY(popupAtRest(d));
        QVERIFY(!d->property("visible").toBool());
        // Reopened within the two seconds: the earlier provisioning must not close it.
        click(findItem(m_view.item, "provisioningButton"));
        // Until no delayed close is pending (the earlier one, had it been left running,
        // fires and closes the dialog first) and no transition runs.
        QObject* closeTimer = findByName(d, "provisioningCloseTimer");
        // Without this check a renamed timer would give null and the wait below would dereference
        // it.
        QVERIFY(closeTimer);
        QTRY_VERIFY(!closeTimer->property("running").toBool() && popupAtRest(d));
        QVERIFY(d->property("visible").toBool());
        // The success text of the earlier opening must not be seen again; it may be either cleared
        // or merely hidden.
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
        // Setting currentIndex from code does not count as a user's choice, so the activated
        // signal is raised by hand with the same index. Index 2 ends up as the type
        // mall_commercial checked below.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(int, 2));
        box->setProperty("currentIndex", 2);
        click(footerItem("provisioningDialog", "provisionButton"));
        QCOMPARE(m_store->state().currentProperty().type, std::string("mall_commercial"));
        // These counts are literals and not compared with values taken before the press, so they
        // must be kept in step with the data the store starts with and with what provisioning a
        // mall produces.
        QCOMPARE(m_store->state().units().size(), std::size_t{5});
        QCOMPARE(m_store->state().mallLeases().size(), std::size_t{3});
        QCOMPARE(m_store->state().reservations().size(), std::size_t{3});
    }
};

// Supplies main, creates the application object that the clipboard and window need, and runs the
// private slots as tests, with init, cleanup and the _data slots called around them. The moc
// include must follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(StaffProvisioningTest)
#include "staff_provisioning_test.moc"
