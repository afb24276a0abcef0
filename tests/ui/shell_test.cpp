// The frame: navigation shell, top bar, login switcher, staff screen, provisioning.

#include "ui_test_support.h"

#include "core/navigation.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>

using namespace corvel;
using namespace corvel::test;

class ShellTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    ui::ShellModel* shellModel() const
    {
        return m_view.item ? m_view.item->property("model").value<ui::ShellModel*>() : nullptr;
    }
    QQuickItem* screen() const { return m_view.item ? m_view.item->property("screen").value<QQuickItem*>() : nullptr; }
    QStringList railLabels() const
    {
        QStringList labels;
        for (const QVariant& v : shellModel()->visibleModules())
            labels << v.toMap().value("label").toString();
        return labels;
    }
    QString screenFile() const { return screen() ? screen()->metaObject()->className() : QString(); }
    // The Text items of the window's tooltip while it is shown; none while it is hidden.
    QList<QQuickItem*> toolTipTexts() const
    {
        QList<QQuickItem*> texts;
        std::vector<QQuickItem*> pending;
        for (QQuickItem* child : m_view.window->contentItem()->childItems())
            if (qstrcmp(child->metaObject()->className(), "QQuickOverlay") == 0)
                pending.push_back(child);
        while (!pending.empty()) {
            QQuickItem* i = pending.back();
            pending.pop_back();
            if (!i->isVisible())
                continue;
            if (i->inherits("QQuickText") && !i->property("text").toString().isEmpty())
                texts << i;
            for (QQuickItem* child : i->childItems())
                pending.push_back(child);
        }
        return texts;
    }

private slots:
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1280, 720);
        QVERIFY(m_view.item);
        QVERIFY(shellModel());
    }
    void cleanup()
    {
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void startsWithEveryModuleAndTheDashboard()
    {
        QCOMPARE(railLabels().size(), 10);
        QCOMPARE(shellModel()->shownModule(), QString("dashboard"));
        QCOMPARE(shellModel()->railIndex(), 0);
        const QStringList texts = visibleTexts(m_view.item);
        QVERIFY(texts.contains("The Grand Azure Luxury Hotel"));
        QVERIFY(texts.contains("TENANT D101"));
        QVERIFY(texts.contains("Gregor Ashdown (Super Administrator)"));
    }

    void hiddenModuleFallsBackAndReturnsWithItsLogin()
    {
        shellModel()->navigateToModule("staff_rbac");
        QCOMPARE(shellModel()->shownModule(), QString("staff_rbac"));
        m_store->setDemoRole("housekeeper");
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(railLabels(), (QStringList{"Dashboard", "Housekeeping"}));
        QCOMPARE(shellModel()->shownModule(), QString("dashboard"));
        QCOMPARE(shellModel()->activeModule(), QString("staff_rbac"));
        QCOMPARE(shellModel()->railIndex(), 0);
        m_store->setDemoRole("super_admin");
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(shellModel()->shownModule(), QString("staff_rbac"));
        QCOMPARE(shellModel()->railIndex(), 7);
    }

    void topBarButtonsOnlyRequestModules()
    {
        m_store->setDemoRole("front_desk");
        auto* settingsButton = findItem(m_view.item, "settingsButton");
        QVERIFY(settingsButton);
        click(settingsButton);
        QCOMPARE(shellModel()->activeModule(), QString("settings"));
        QCOMPARE(shellModel()->shownModule(), QString("dashboard"));
        click(findItem(m_view.item, "bookingSiteButton"));
        QCOMPARE(shellModel()->activeModule(), QString("booking_site"));
        QCOMPARE(shellModel()->shownModule(), QString("dashboard"));
    }

    void navigateByIndexIgnoresIndexesOutsideTheTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 0 << "dashboard";
        QTest::newRow("folio") << 3 << "folio";
        QTest::newRow("last") << 9 << "settings";
        QTest::newRow("ten") << 10 << "reservations";
        QTest::newRow("minus one") << -1 << "reservations";
    }
    void navigateByIndexIgnoresIndexesOutsideTheTable()
    {
        QFETCH(int, index);
        QFETCH(QString, expected);
        shellModel()->navigateByIndex(2);
        shellModel()->navigateByIndex(index);
        QCOMPARE(shellModel()->activeModule(), expected);
    }

    void railExtendsOnlyAbove1200_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("extended");
        QTest::newRow("1200") << 1200 << false;
        QTest::newRow("1201") << 1201 << true;
        QTest::newRow("900") << 900 << false;
    }
    void railExtendsOnlyAbove1200()
    {
        QFETCH(int, width);
        QFETCH(bool, extended);
        m_view.window->resize(width, 720);
        QTRY_COMPARE(m_view.item->width(), qreal(width));
        QVERIFY(waitForFrame(m_view.window.get()));
        auto* rail = findItem(m_view.item, "navigationRail");
        QVERIFY(rail);
        QCOMPARE(rail->property("extended").toBool(), extended);
        QCOMPARE(visibleTexts(rail).contains("Corvel"), extended);
        QCOMPARE(visibleTexts(rail).contains("Tape Chart"), extended);
        QVERIFY(rail->width() >= (extended ? 240 : 72));

        // Every entry is shown whole without scrolling the rail, Settings included.
        QQuickItem* list = nullptr;
        for (QQuickItem* child : rail->findChildren<QQuickItem*>())
            if (child->inherits("QQuickListView"))
                list = child;
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 10);
        QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        QVERIFY2(list->property("contentHeight").toReal() <= list->height() + 0.5,
                 qPrintable(QStringLiteral("entries need %1 px, the rail shows %2")
                                .arg(list->property("contentHeight").toReal())
                                .arg(list->height())));
    }

    // A window too short even for the smallest entries: the rail scrolls, and its
    // scroll bar is drawn, not only switched on.
    void aShortRailShowsItsScrollBar()
    {
        m_view.window->resize(1000, 420);
        auto* rail = findItem(m_view.item, "navigationRail");
        QVERIFY(rail);
        QQuickItem* list = nullptr;
        for (QQuickItem* child : rail->findChildren<QQuickItem*>())
            if (child->inherits("QQuickListView"))
                list = child;
        QVERIFY(list);
        QTRY_VERIFY(list->property("interactive").toBool());
        QQuickItem* bar = nullptr;
        for (QQuickItem* child : list->findChildren<QQuickItem*>())
            if (child->inherits("QQuickScrollBar"))
                bar = child;
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        auto* handle = bar->property("contentItem").value<QQuickItem*>();
        QVERIFY(handle);
        QTRY_COMPARE(handle->opacity(), 1.0);
        QVERIFY(handle->width() > 0 && handle->height() > 0);
    }

    void themeToggleKeepsTheScreenAndItsState()
    {
        shellModel()->navigateToModule("staff_rbac");
        QTRY_COMPARE(shellModel()->shownModule(), QString("staff_rbac"));
        QVERIFY(waitForFrame(m_view.window.get()));
        QQuickItem* before = screen();
        QVERIFY(before);
        before->setProperty("objectName", "kept");
        auto* themeButton = findItem(m_view.item, "themeButton");
        QVERIFY(themeButton);
        QCOMPARE(themeButton->property("tooltip").toString(), QString("Switch to Dark Theme"));
        click(themeButton);
        QVERIFY(m_store->isDarkMode());
        QCOMPARE(screen(), before);
        QCOMPARE(screen()->objectName(), QString("kept"));
        QCOMPARE(themeButton->property("tooltip").toString(), QString("Switch to Google Blue & White Theme"));
        // Another module discards the screen.
        shellModel()->navigateToModule("dashboard");
        QTRY_COMPARE(shellModel()->shownModule(), QString("dashboard"));
        QVERIFY(screen() != nullptr);
        QVERIFY(screen()->objectName() != QString("kept"));
    }

    void controlsExposeTheirNamesToAssistiveTechnology_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"Switch to Dark Theme", "Tenant Public Booking Website", "Tenant Settings & API Key",
                              "Tenant Provisioning Desk", "Gregor Ashdown (Super Administrator)", "Dashboard",
                              "Tape Chart", "Staff & Roles", "Settings", "The Grand Azure Luxury Hotel", "TENANT D101"})
            QTest::newRow(n) << QString::fromUtf8(n);
    }
    void controlsExposeTheirNamesToAssistiveTechnology()
    {
        QFETCH(QString, name);
        m_view.window->resize(1400, 800);
        QTRY_COMPARE(m_view.item->size(), QSizeF(1400, 800));
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY2(findByAccessibleName(m_view.item, name), qPrintable(name));
    }

    // A tooltip reads its own words, nothing added; the control's shortcut is told to
    // assistive technology as the description, beside the tooltip as the name.
    void toolTipsReadTheirWordsAndTheShortcutIsDescribed_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("theme, light") << "themeButton" << false << 1280 << "Switch to Dark Theme"
                                      << "Ctrl+Shift+L";
        QTest::newRow("theme, dark") << "themeButton" << true << 1280 << "Switch to Google Blue & White Theme"
                                     << "Ctrl+Shift+L";
        QTest::newRow("booking website") << "bookingSiteButton" << false << 1280 << "Tenant Public Booking Website"
                                         << "Ctrl+9";
        QTest::newRow("top bar settings") << "settingsButton" << false << 1280 << "Tenant Settings & API Key"
                                          << "Ctrl+0";
        QTest::newRow("rail settings") << "railSettingsButton" << false << 1600 << "Tenant Settings & API Key"
                                       << "Ctrl+0";
        QTest::newRow("provisioning") << "provisioningButton" << false << 1280 << "Tenant Provisioning Desk"
                                      << "";
        QTest::newRow("compact rail entry") << "Housekeeping" << false << 1200 << "Housekeeping"
                                            << "Ctrl+6";
    }
    void toolTipsReadTheirWordsAndTheShortcutIsDescribed()
    {
        QFETCH(QString, control);
        QFETCH(bool, dark);
        QFETCH(int, width);
        QFETCH(QString, tip);
        QFETCH(QString, shortcut);
        // As on a desktop with a mouse: the control under the pointer is hovered. Controls
        // read this when they are made, so the shell is loaded again.
        QGuiApplication::styleHints()->setUseHoverEffects(true);
        const auto noHover = qScopeGuard([] { QGuiApplication::styleHints()->setUseHoverEffects(false); });
        m_view = {};
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, width, 720);
        QVERIFY(m_view.item);
        if (dark)
            m_store->toggleTheme();
        QVERIFY(waitForFrame(m_view.window.get()));
        QQuickItem* target = findItem(m_view.item, control);
        if (!target)
            target = findByAccessibleName(m_view.item, control);
        QVERIFY2(target && target->isVisible(), qPrintable(control));
        QVERIFY(toolTipTexts().isEmpty());

        m_view.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.window.get()));
        // From a spot over no control: the pointer may still rest where a row left it.
        QTest::mouseMove(m_view.window.get(), QPoint(width / 2, 700));
        QTest::mouseMove(m_view.window.get(),
                         target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QTRY_VERIFY(!toolTipTexts().isEmpty());
        const QList<QQuickItem*> drawn = toolTipTexts();
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn.front()->property("text").toString(), tip);
        QCOMPARE(notDrawnReason(drawn.front()), QString());

        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), tip);
        QCOMPARE(iface->text(QAccessible::Description), shortcut);
    }

    void escapeClosesTheSwitcherWithoutAChange()
    {
        click(findItem(m_view.item, "loginChip"));
        QObject* dialog = findByName(m_view.item, "staffSwitcher");
        QTRY_VERIFY(popupAtRest(dialog));
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 5000);
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(popupAtRest(dialog));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 5000);
        QCOMPARE(m_store->currentUserName(), QString("Gregor Ashdown"));
    }

    void everySwitcherRowIsReadableAndReachable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("extraLogins");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1600x900, seed logins") << QSize(1600, 900) << 0 << false;
        QTest::newRow("1280x720, seed logins") << QSize(1280, 720) << 0 << false;
        QTest::newRow("1280x600, seed logins") << QSize(1280, 600) << 0 << true;
        QTest::newRow("1600x900, eleven more logins") << QSize(1600, 900) << 11 << true;
        QTest::newRow("1200x720, long names") << QSize(1200, 720) << 2 << true;
    }
    void everySwitcherRowIsReadableAndReachable()
    {
        QFETCH(QSize, size);
        QFETCH(int, extraLogins);
        QFETCH(bool, scrolls);
        for (int i = 0; i < extraLogins; ++i)
            m_store->mutableState().createStaffCredential(
                "reservations.night.desk." + std::to_string(i) + "@azure-d101.corvelpms.com",
                "Maximiliana Theodora Auerbach-Wittgenstein " + std::to_string(i), "+1 305 555 0200", "mall_manager");
        m_view.window->resize(size);
        QTRY_COMPARE(m_view.item->size(), QSizeF(size));
        click(findItem(m_view.item, "loginChip"));
        QObject* dialog = findByName(m_view.item, "staffSwitcher");
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 5000);
        auto* content = dialog->property("contentItem").value<QQuickItem*>();

        QCOMPARE(notDrawnReason(findItem(content, "switcherSubtitle")), QString());

        auto* list = qobject_cast<QQuickItem*>(findByName(content, "switcherList"));
        QVERIFY(list);
        const int logins = 7 + extraLogins;
        QCOMPARE(list->property("count").toInt(), logins);
        // Every login shows when the window has room; taller than the dialog allows, the
        // scroll bar is on screen, not only on hover.
        const bool overflows = list->property("contentHeight").toReal() > list->height() + 0.5;
        QCOMPARE(overflows, scrolls);
        auto* bar = qobject_cast<QQuickItem*>(findByName(list, "switcherScrollBar"));
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), scrolls);
        if (scrolls) {
            QCOMPARE(bar->property("policy").toInt(), 2);  // ScrollBar.AlwaysOn
            QVERIFY(bar->property("size").toReal() < 1.0);
        }
        // The dialog stays inside the window.
        auto* background = dialog->property("background").value<QQuickItem*>();
        const QRectF box = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()));
        QVERIFY(box.top() >= 0 && box.bottom() <= size.height());

        for (int id = 1; id <= logins; ++id) {
            QQuickItem* row = nullptr;
            QTRY_VERIFY((row = [&] {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, id - 1), Q_ARG(int, 4));  // Contain
                return findItem(list, QStringLiteral("switcherRow%1").arg(id));
            }()));
            const auto fullyShown = [&] {
                const QRectF r = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
                return r.top() >= -0.5 && r.bottom() <= list->height() + 0.5;
            };
            QTRY_VERIFY2(fullyShown(), qPrintable(QString::number(id)));
            // A name longer than the dialog is wide may end in an ellipsis; a seed name fits.
            QQuickItem* name = findItem(row, "switcherName");
            if (id <= 7) {
                QTRY_COMPARE(notDrawnReason(name), QString());
            } else {
                QVERIFY(name->isVisible() && name->width() > 200);
                QVERIFY(name->implicitWidth() > name->width());
            }
            // E-mail and role are readable in full: wrapped, never cut.
            QQuickItem* sub = findItem(row, "switcherSubline");
            // A row just created for the scrolled-to place is laid out with its next polish.
            QTRY_COMPARE(notDrawnReason(sub), QString());
            QVERIFY(
                sub->property("text").toString().endsWith(id <= 7 ? QString() : QString("Mall / Commercial Manager")));
            // Nothing of the row hides under the scroll bar.
            if (scrolls)
                QVERIFY(row->mapToItem(list, QPointF(row->width(), 0)).x() <= bar->x() + 0.5);
        }
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 5000);
    }

    void loginSwitcherMakesTheChosenLoginCurrent()
    {
        auto* chip = findItem(m_view.item, "loginChip");
        QVERIFY(chip);
        click(chip);
        QObject* dialog = findByName(m_view.item, "staffSwitcher");
        QTRY_VERIFY(popupAtRest(dialog));
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("visible").toBool(), 5000);
        auto* content = dialog->property("contentItem").value<QQuickItem*>();
        QVERIFY(visibleTexts(content).contains(
            QString::fromUtf8("rosa.delmar@azure-d101.corvelpms.com \u2022 Housekeeping Supervisor")));
        QQuickItem* rosa = findByAccessibleName(content, "Rosa Delmar, Housekeeping Supervisor");
        QVERIFY(rosa);
        scrollIntoView(rosa);
        click(rosa);
        QTRY_VERIFY(popupAtRest(dialog));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 5000);
        QCOMPARE(m_store->currentUserName(), QString("Rosa Delmar"));
        QVERIFY(visibleTexts(m_view.item).contains("Rosa Delmar (Housekeeping Supervisor)"));
        QCOMPARE(railLabels(), (QStringList{"Dashboard", "Housekeeping"}));
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
