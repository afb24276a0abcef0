// The frame: navigation shell, top bar, login switcher, staff screen, provisioning.

#include "ui_test_support.h"

#include "core/navigation.h"
#include "theme_tokens.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QRawFont>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTextLayout>

#include <functional>
#include <memory>

using namespace corvel;
using namespace corvel::test;

// Drives the navigation shell in a real window and checks what a user would see, hear from
// assistive technology or click. Qt Test calls init and cleanup around each test row, so a row
// starts with a fresh store, a freshly loaded shell and a warning guard, and nothing a row changes
// reaches the next. The tests act through the shell model, the store or synthetic mouse and key
// events, then wait for a frame or a property before they read the scene. Resizes, popup
// transitions and the creation of list rows finish later than the call that starts them, so that
// wait has to come before any measurement. The helpers at the top turn items into texts, glyph
// families or pixel masks, and layoutFaults serves both the screen and the dialog fit tests.
class ShellTest : public QObject {
    Q_OBJECT

private:
    // Owns the store whose raw pointer the shell receives as a property. It is declared before
    // m_view, so even plain member destruction removes the view first and no binding outlives the
    // store.
    std::unique_ptr<ui::Store> m_store;
    // Holds the window and the root item of the shell. Assigning an empty value drops both, and
    // the accessors below answer null for it.
    LoadedView m_view;
    // Created first in init and handed to expectNoWarnings last in cleanup. The drag test also
    // reads it midway with take().
    WarningGuard* m_guard = nullptr;

    // The model belongs to the loaded shell, so it is asked for on every use. A pointer kept
    // across a reload of m_view would dangle.
    ui::ShellModel* shellModel() const
    {
        return m_view.item ? m_view.item->property("model").value<ui::ShellModel*>() : nullptr;
    }
    // Read anew each time, because going to another module replaces the screen item. Tests that
    // keep the result across a navigation must expect it to be gone.
    QQuickItem* screen() const { return m_view.item ? m_view.item->property("screen").value<QQuickItem*>() : nullptr; }
    QStringList railLabels() const { return roleColumn(shellModel()->visibleModules(), "text"); }
    QString screenFile() const { return screen() ? screen()->metaObject()->className() : QString(); }
    // The Text items of the window's tooltip while it is shown; none while it is hidden.
    QList<QQuickItem*> toolTipTexts() const
    {
        // Popups are drawn under the window's overlay, not under m_view.item, so the search starts
        // from the overlay. It gathers the texts of whatever popup is open there, which means a
        // caller that wants only the tooltip must have no dialog open.
        QList<QQuickItem*> texts;
        std::vector<QQuickItem*> pending;
        for (QQuickItem* child : m_view.window->contentItem()->childItems())
            if (qstrcmp(child->metaObject()->className(), "QQuickOverlay") == 0)
                pending.push_back(child);
        // An explicit stack replaces recursion. The children are taken last in, first out, so the
        // result does not follow the visual order.
        while (!pending.empty()) {
            QQuickItem* i = pending.back();
            pending.pop_back();
            // Skipping the item here also skips its children, so a hidden tooltip contributes
            // nothing although its items still exist.
            if (!i->isVisible())
                continue;
            if (i->inherits("QQuickText") && !i->property("text").toString().isEmpty())
                texts << i;
            for (QQuickItem* child : i->childItems())
                pending.push_back(child);
        }
        return texts;
    }

    // The glyph item of the rail entry of a module (the entry is named by its label).
    QQuickItem* railGlyph(const QString& key) const
    {
        auto* rail = findItem(m_view.item, "navigationRail");
        if (!rail)
            return nullptr;
        QString label;
        // Turns the module key into the label by which the entry is announced. The label is used
        // because a compact rail draws no label text, while the accessible name is there in both
        // forms.
        for (const NavModule& m : moduleTable())
            if (QString::fromStdString(m.key) == key)
                label = QString::fromStdString(m.label);
        QQuickItem* entry = findByAccessibleName(rail, label);
        return entry ? findItem(entry, "railGlyph") : nullptr;
    }

    // What an icon's text is drawn with: the families of its glyphs and how many there
    // are. An icon font draws a name as one ligature glyph; a font that did not load, or
    // lacks the name, leaves the name spelt out in letters of a fallback family.
    struct DrawnGlyphs {
        // One entry per glyph run, so a text drawn from two fonts gives two entries and fails a
        // comparison with a one-element list.
        QStringList families;
        // Summed over all runs. The name dark_mode counts 1 as a ligature but several when it is
        // spelt out in letters.
        int count = 0;
    };
    static DrawnGlyphs drawnGlyphs(QQuickItem* icon)
    {
        // Lays the text out a second time, apart from the scene, with the same string and font as
        // the item. The glyph runs can be asked for only once endLayout has been called.
        QTextLayout layout(icon->property("text").toString(), icon->property("font").value<QFont>());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        DrawnGlyphs drawn;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            drawn.families << run.rawFont().familyName();
            drawn.count += int(run.glyphIndexes().size());
        }
        return drawn;
    }

    // The shape an icon draws on screen, whatever its colours: the pixels of its box
    // that are nearer to its colour than to the background at the box's corner.
    QImage inkOf(QQuickItem* icon) const
    {
        // The grab renders the window as it is now, so callers wait for a frame after changing
        // anything. The RGB32 format drops the alpha channel, leaving three channels to compare.
        const QImage frame = m_view.window->grabWindow().convertToFormat(QImage::Format_RGB32);
        // Scene coordinates are used directly as pixel positions in the grab, which holds at a
        // device pixel ratio of 1. Rounding outwards keeps the antialiased edge pixels inside the
        // box.
        const QRect box = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height())).toAlignedRect();
        const QImage pixels = frame.copy(box);
        // The corner pixel stands for the background, so the glyph must not reach the top left
        // corner of its box.
        const QColor background = pixels.pixelColor(0, 0);
        const QColor ink = icon->property("color").value<QColor>();
        // The sum of the three channel differences, from 0 for equal colours to 765 between black
        // and white.
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        // Measuring against the icon's own colour pair makes masks from different states or themes
        // comparable.
        const int contrast = distance(ink, background);
        // Grayscale8 stores one byte per pixel, which is what lets scanLine(y)[x] address a pixel.
        // A new QImage holds uninitialised data, so it has to be filled before only the inked
        // pixels are set.
        QImage mask(pixels.size(), QImage::Format_Grayscale8);
        mask.fill(0);
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (2 * distance(pixels.pixelColor(x, y), background) > contrast)
                    mask.scanLine(y)[x] = 255;
        return mask;
    }
    // Counts the set pixels of a mask from inkOf. The tests use it as a lower bound, so that two
    // blank masks cannot pass as matching icons.
    static int inked(const QImage& mask)
    {
        int n = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                n += mask.constScanLine(y)[x] ? 1 : 0;
        return n;
    }
    static int pixelsApart(const QImage& a, const QImage& b)
    {
        // Masks of different sizes cannot be compared pixel by pixel, so they count as wholly
        // different: 24x24 against 20x20 gives 576 + 400 = 976. The early return also keeps the
        // loop from reading past the smaller image.
        if (a.size() != b.size())
            return a.width() * a.height() + b.width() * b.height();
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.constScanLine(y)[x] != b.constScanLine(y)[x] ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        // The guard comes before the store and the shell so that warnings printed while the QML
        // loads are caught as well.
        m_guard = new WarningGuard();
        m_store = makeStore();
        // 1280 is above the width of 1200 at which the rail extends, so tests that do not resize
        // see the extended rail with its labels.
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1280, 720);
        QVERIFY(m_view.item);
        QVERIFY(shellModel());
    }
    void cleanup()
    {
        // The view goes first because its bindings still refer to the store. The guard is
        // evaluated last, so warnings printed during the teardown count too.
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void startsWithEveryModuleAndTheDashboard()
    {
        // The starting login is the super administrator, whose rail holds the whole module table.
        // The other tests rely on this count and on the order of the entries.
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
        // activeModule is what was asked for and shownModule is what the current login may see.
        // The request has to survive the change of login, otherwise the last two checks could not
        // find the screen again.
        shellModel()->navigateToModule("staff_rbac");
        QCOMPARE(shellModel()->shownModule(), QString("staff_rbac"));
        m_store->setDemoRole("housekeeper");
        QVERIFY(waitForFrame(m_view.window.get()));
        // The rail now has only two entries, and its index refers to this shortened list. That is
        // why it reads 0 here and 7 once the full list is back.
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
        // This login sees neither of the two modules requested below. A click therefore changes
        // activeModule while the dashboard stays on show, which tells a request apart from a
        // navigation.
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
        // The rows sit on both sides of each end of the ten-entry table: 0 and 9 are the valid
        // limits, -1 and 10 lie just outside.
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
        // Starts from index 2, reservations, so that an ignored index is visible as no change.
        // Starting from the dashboard, an index wrongly clamped to 0 would look the same as one
        // ignored.
        shellModel()->navigateByIndex(2);
        shellModel()->navigateByIndex(index);
        QCOMPARE(shellModel()->activeModule(), expected);
    }

    void railExtendsOnlyAbove1200_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("extended");
        // The limit is exclusive: 1200 still gives the compact rail and 1201 is the first width
        // that extends it.
        QTest::newRow("1200") << 1200 << false;
        QTest::newRow("1201") << 1201 << true;
        QTest::newRow("900") << 900 << false;
    }
    void railExtendsOnlyAbove1200()
    {
        QFETCH(int, width);
        QFETCH(bool, extended);
        m_view.window->resize(width, 720);
        // The window resize reaches the root item through events, so the width is awaited before a
        // frame is taken. Otherwise the rail could be read in its old form.
        QTRY_COMPARE(m_view.item->width(), qreal(width));
        QVERIFY(waitForFrame(m_view.window.get()));
        auto* rail = findItem(m_view.item, "navigationRail");
        QVERIFY(rail);
        QCOMPARE(rail->property("extended").toBool(), extended);
        QCOMPARE(visibleTexts(rail).contains("Corvel"), extended);
        QCOMPARE(visibleTexts(rail).contains("Tape Chart"), extended);
        // The minimum depends on the form of the rail: 240 when extended with labels, 72 when only
        // the icons are shown.
        QVERIFY(rail->width() >= (extended ? 240 : 72));

        // Every entry is shown whole without scrolling the rail, Settings included.
        QQuickItem* list = nullptr;
        // The list is found by its type, not by a name. If the rail held several list views, the
        // last one found would be used.
        for (QQuickItem* child : rail->findChildren<QQuickItem*>())
            if (child->inherits("QQuickListView"))
                list = child;
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 10);
        // A list view's content need not begin at 0, so being scrolled to the top means that
        // contentY equals originY.
        QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
        // Half a pixel of slack absorbs fractional entry heights, so only a real overflow fails.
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
        // Here the list becomes interactive because its entries no longer fit. Waiting for that
        // also waits for the resize to be laid out.
        QTRY_VERIFY(list->property("interactive").toBool());
        QQuickItem* bar = nullptr;
        for (QQuickItem* child : list->findChildren<QQuickItem*>())
            if (child->inherits("QQuickScrollBar"))
                bar = child;
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        // A visible scroll bar can still have a transparent or empty handle. The handle itself is
        // therefore checked for full opacity, which may take a fade to reach, and for a size.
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
        // The name marks this one instance. A screen that was rebuilt would come up without it,
        // even if the new object landed at the same address.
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
        // The marker is compared instead of the pointer, since a new screen may be allocated where
        // the old one was.
        QVERIFY(screen()->objectName() != QString("kept"));
    }

    void controlsExposeTheirNamesToAssistiveTechnology_data()
    {
        QTest::addColumn<QString>("name");
        // Each row is named after the text it looks for, so a failure names the missing control
        // directly.
        for (const char* n : {"Switch to Dark Theme", "Tenant Public Booking Website", "Tenant Settings & API Key",
                              "Tenant Provisioning Desk", "Gregor Ashdown (Super Administrator)", "Dashboard",
                              "Tape Chart", "Staff & Roles", "Settings", "The Grand Azure Luxury Hotel", "TENANT D101"})
            QTest::newRow(n) << QString::fromUtf8(n);
    }
    void controlsExposeTheirNamesToAssistiveTechnology()
    {
        QFETCH(QString, name);
        // 1400 is wide enough for the extended rail, so its entries are searched in the form that
        // draws labels.
        m_view.window->resize(1400, 800);
        QTRY_COMPARE(m_view.item->size(), QSizeF(1400, 800));
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY2(findByAccessibleName(m_view.item, name), qPrintable(name));
    }

    // Both Material icon fonts are in the application's font database under their own
    // families, and the Theme hands them out.
    void bothIconFontsAreLoaded()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains("Material Icons"), qPrintable(families.join(", ")));
        QVERIFY2(families.contains("Material Icons Outlined"), qPrintable(families.join(", ")));
        QObject* theme = themeSingleton();
        QVERIFY(theme);
        // Compares the names the Theme gives out with the registered families. A mismatch would
        // make every icon fall back to another font although both fonts are loaded.
        QCOMPARE(theme->property("iconFont").toString(), QString("Material Icons"));
        QCOMPARE(theme->property("outlinedIconFont").toString(), QString("Material Icons Outlined"));
    }

    // A rail entry at rest draws the outlined icon, and the filled one once its module is
    // shown: each one glyph of its font, and two different shapes on screen. (The same
    // glyph in the two colours of the states differs in a pixel or two at most.)
    void railEntriesAreOutlinedAtRestAndFilledWhenSelected_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("shapeChanges");
        for (const NavModule& m : moduleTable()) {
            // The storefront and the globe are drawn alike in both styles of the fonts.
            const bool alike = m.key == "mall" || m.key == "booking_site";
            QTest::newRow(m.key.c_str()) << QString::fromStdString(m.key) << !alike;
        }
    }
    void railEntriesAreOutlinedAtRestAndFilledWhenSelected()
    {
        QFETCH(QString, key);
        QFETCH(bool, shapeChanges);
        // The entry under test must not be selected at first, so another module is shown. For the
        // dashboard, which is shown at the start, that has to be folio.
        shellModel()->navigateToModule(key == "dashboard" ? "folio" : "dashboard");
        QVERIFY(waitForFrame(m_view.window.get()));
        QQuickItem* glyph = railGlyph(key);
        QVERIFY(glyph);
        const DrawnGlyphs atRest = drawnGlyphs(glyph);
        QCOMPARE(atRest.families, QStringList{"Material Icons Outlined"});
        QCOMPARE(atRest.count, 1);
        const QImage outlined = inkOf(glyph);

        shellModel()->navigateToModule(key);
        QVERIFY(waitForFrame(m_view.window.get()));
        // Looked up again so that the test does not depend on the rail keeping the same item
        // through the selection.
        glyph = railGlyph(key);
        QVERIFY(glyph);
        const DrawnGlyphs selected = drawnGlyphs(glyph);
        QCOMPARE(selected.families, QStringList{"Material Icons"});
        QCOMPARE(selected.count, 1);
        const QImage filled = inkOf(glyph);

        // Guards the comparison below, and is the only pixel check for the modules drawn alike.
        // More than 40 inked pixels rules out an empty or barely drawn icon.
        QVERIFY2(inked(outlined) > 40 && inked(filled) > 40,
                 qPrintable(
                     QStringLiteral("inked pixels: %1 at rest, %2 selected").arg(inked(outlined)).arg(inked(filled))));
        if (shapeChanges) {
            // The mask already ignores colour, so what remains is the outline. Twelve pixels lies
            // well above the pixel or two that antialiasing in another colour can shift.
            const int apart = pixelsApart(outlined, filled);
            QVERIFY2(apart >= 12, qPrintable(QStringLiteral("the two icons differ in %1 pixels").arg(apart)));
        }
    }

    // The theme button: an outlined crescent moon in the light theme, the sun in the dark.
    void themeButtonShowsTheOutlinedMoonInTheLightTheme()
    {
        auto* themeButton = findItem(m_view.item, "themeButton");
        QVERIFY(themeButton);
        // The icon is the button's content item. The same item stays in use after the theme
        // changes, so the pointer is kept for the second half of the test.
        auto* icon = themeButton->property("contentItem").value<QQuickItem*>();
        QVERIFY(icon);
        QCOMPARE(icon->property("text").toString(), QString("dark_mode"));
        DrawnGlyphs drawn = drawnGlyphs(icon);
        QCOMPARE(drawn.families, QStringList{"Material Icons Outlined"});
        QCOMPARE(drawn.count, 1);
        // Has to be taken before the click, while the light theme still shows the moon.
        const QImage moon = inkOf(icon);

        click(themeButton);
        QVERIFY(m_store->isDarkMode());
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(icon->property("text").toString(), QString("wb_sunny"));
        drawn = drawnGlyphs(icon);
        QCOMPARE(drawn.families, QStringList{"Material Icons"});
        QCOMPARE(drawn.count, 1);

        // The outlined moon is a thin crescent: its filled form would ink far more pixels.
        icon->setProperty("text", "dark_mode");
        icon->setProperty("outlined", false);
        QVERIFY(waitForFrame(m_view.window.get()));
        const QImage filledMoon = inkOf(icon);
        // The margin is absolute: an outlined moon of 60 pixels requires a filled one of more than
        // 90.
        QVERIFY2(
            inked(moon) > 30 && inked(filledMoon) > inked(moon) + 30,
            qPrintable(
                QStringLiteral("outlined moon %1 pixels, filled moon %2").arg(inked(moon)).arg(inked(filledMoon))));
    }

    // When the installed fonts change, the program reads the fonts again: the toolkit
    // is told (and lays every text out anew), and the program's icon fonts are still
    // there afterwards, the rail and the theme button drawing the same glyphs.
    void aFontChangeKeepsTheIconFonts()
    {
        auto* themeButton = findItem(m_view.item, "themeButton");
        QVERIFY(themeButton);
        auto* icon = themeButton->property("contentItem").value<QQuickItem*>();
        QVERIFY(icon);
        // The reference mask from before the reload. The last line demands exact equality with it,
        // so the theme, the size and the position of the icon must stay unchanged in between.
        const QImage before = inkOf(icon);
        QVERIFY(inked(before) > 30);

        // The spy must be connected before the reload, since the signal is expected by the time
        // reloadFonts returns and the count is read without waiting.
        QSignalSpy changed(qGuiApp, &QGuiApplication::fontDatabaseChanged);
        corvel::ui::reloadFonts();
        QVERIFY(changed.count() > 0);
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains("Material Icons"), qPrintable(families.join(", ")));
        QVERIFY2(families.contains("Material Icons Outlined"), qPrintable(families.join(", ")));

        // Changing the word and changing it back makes the icon lay its text out again with the
        // reloaded fonts. Without this, glyphs kept from before the reload could satisfy the
        // checks below.
        icon->setProperty("text", "wb_sunny");
        QVERIFY(waitForFrame(m_view.window.get()));
        icon->setProperty("text", "dark_mode");
        QVERIFY(waitForFrame(m_view.window.get()));
        const DrawnGlyphs drawn = drawnGlyphs(icon);
        QCOMPARE(drawn.families, QStringList{"Material Icons Outlined"});
        QCOMPARE(drawn.count, 1);
        QCOMPARE(inkOf(icon), before);
    }

    // A tooltip reads its own words, nothing added; the control's shortcut is told to
    // assistive technology as the description, beside the tooltip as the name.
    void toolTipsReadTheirWordsAndTheShortcutIsDescribed_data()
    {
        // Holds an object name or, for a rail entry, an accessible name; the test tries them in
        // that order.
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
        // Uses a width of 1600, where the rail is extended, whereas the last row needs the compact
        // rail of 1200.
        QTest::newRow("rail settings") << "railSettingsButton" << false << 1600 << "Tenant Settings & API Key"
                                       << "Ctrl+0";
        QTest::newRow("provisioning") << "provisioningButton" << false << 1280 << "Tenant Provisioning Desk"
                                      << "";
        // The digit follows the position in the module table: Housekeeping has index 5 and gets
        // Ctrl+6, the booking site has index 8 and gets Ctrl+9, and settings, the tenth, gets
        // Ctrl+0.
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
        // Runs on every way out, including the early return of a failed check, so hover effects do
        // not stay on for the tests that follow.
        const auto noHover = qScopeGuard([] { QGuiApplication::styleHints()->setUseHoverEffects(false); });
        // The old view is dropped before the new one is made. With a single assignment the new
        // shell would be loaded while the old window still existed.
        m_view = {};
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, width, 720);
        QVERIFY(m_view.item);
        // The store starts in the light theme, so one toggle is enough to reach the dark one.
        if (dark)
            m_store->toggleTheme();
        QVERIFY(waitForFrame(m_view.window.get()));
        QQuickItem* target = findItem(m_view.item, control);
        if (!target)
            target = findByAccessibleName(m_view.item, control);
        QVERIFY2(target && target->isVisible(), qPrintable(control));
        // Proves that the text found later was brought up by the hover and was not on screen
        // already.
        QVERIFY(toolTipTexts().isEmpty());

        // The window is made active before the pointer moves, so the hover is tried in the state a
        // user would have it in.
        m_view.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.window.get()));
        // From a spot over no control: the pointer may still rest where a row left it.
        QTest::mouseMove(m_view.window.get(), QPoint(width / 2, 700));
        // The centre of the control is mapped to scene coordinates, which are the window
        // coordinates mouseMove expects.
        QTest::mouseMove(m_view.window.get(),
                         target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        // A tooltip may appear only after a delay, so its text is polled for instead of being read
        // at once.
        QTRY_VERIFY(!toolTipTexts().isEmpty());
        const QList<QQuickItem*> drawn = toolTipTexts();
        // Exactly one text item: a shortcut drawn beside the words would be a second one and fail
        // here.
        QCOMPARE(drawn.size(), 1);
        QCOMPARE(drawn.front()->property("text").toString(), tip);
        QCOMPARE(notDrawnReason(drawn.front()), QString());

        // Asks the accessibility interface, which is what a screen reader gets, rather than the
        // QML properties behind it.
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
        // The key is sent to the window, not to the dialog, so this also covers the open popup
        // receiving it.
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(popupAtRest(dialog));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 5000);
        // Closing must leave the current login alone; the name is the one the store starts with.
        QCOMPARE(m_store->currentUserName(), QString("Gregor Ashdown"));
    }

    void everySwitcherRowIsReadableAndReachable_data()
    {
        // The extra logins come on top of the seven seeded ones. Seven rows fit at a height of 720
        // but not at 600, nine no longer fit at 720, and eighteen do not fit even at 900.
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
        // Added before the dialog is opened, so the count read below includes them. The index
        // makes each address and name distinct, and the long names are meant to exceed the
        // dialog's width.
        for (int i = 0; i < extraLogins; ++i)
            m_store->mutableState().createStaffCredential(
                "reservations.night.desk." + std::to_string(i) + "@azure-d101.corvelpms.com",
                "Maximiliana Theodora Auerbach-Wittgenstein " + std::to_string(i), "+1 305 555 0200", "mall_manager");
        m_view.window->resize(size);
        QTRY_COMPARE(m_view.item->size(), QSizeF(size));
        click(findItem(m_view.item, "loginChip"));
        QObject* dialog = findByName(m_view.item, "staffSwitcher");
        // A popup reports opened only when its enter transition has ended. The geometry below
        // would be wrong while the dialog is still scaling or moving.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 5000);
        auto* content = dialog->property("contentItem").value<QQuickItem*>();

        QCOMPARE(notDrawnReason(findItem(content, "switcherSubtitle")), QString());

        auto* list = qobject_cast<QQuickItem*>(findByName(content, "switcherList"));
        QVERIFY(list);
        // The loop further down relies on ids running from 1 to this number without gaps, with the
        // added logins behind the seeded ones.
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
            // The size of a scroll bar is the visible share of the content, so a value below 1
            // means there is something to scroll to.
            QVERIFY(bar->property("size").toReal() < 1.0);
        }
        // The dialog stays inside the window.
        auto* background = dialog->property("background").value<QQuickItem*>();
        // The background is measured because it spans the whole dialog, while the content item
        // leaves out the padding around it.
        const QRectF box = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()));
        QVERIFY(box.top() >= 0 && box.bottom() <= size.height());

        for (int id = 1; id <= logins; ++id) {
            QQuickItem* row = nullptr;
            // The macro evaluates this expression on every attempt, so each one scrolls and
            // searches again. That is needed because a list view creates rows only near its
            // visible part, and a row far down does not exist until it is scrolled to.
            QTRY_VERIFY((row = [&] {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, id - 1), Q_ARG(int, 4));  // Contain
                return findItem(list, QStringLiteral("switcherRow%1").arg(id));
            }()));
            // Works in the list's own coordinates, where 0 and the list's height are the visible
            // edges. It captures by reference, so every retry sees the current position of the
            // row.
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
                // For the added logins, a natural width greater than the given one confirms that
                // the name really is too long. The floor of 200 makes sure that a useful part of
                // it is still shown.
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
        // The second line of a row joins the address and the role with a bullet, given here as an
        // escape and decoded from UTF-8.
        QVERIFY(visibleTexts(content).contains(
            QString::fromUtf8("rosa.delmar@azure-d101.corvelpms.com \u2022 Housekeeping Supervisor")));
        // The row is announced as name and role together, so it is found by that text, which
        // appears nowhere as one drawn line.
        QQuickItem* rosa = findByAccessibleName(content, "Rosa Delmar, Housekeeping Supervisor");
        QVERIFY(rosa);
        // The row may lie below the visible part of the list, where a click at its position would
        // miss it.
        scrollIntoView(rosa);
        click(rosa);
        QTRY_VERIFY(popupAtRest(dialog));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->property("visible").toBool(), 5000);
        QCOMPARE(m_store->currentUserName(), QString("Rosa Delmar"));
        // The choice must reach the whole shell: the store, the chip in the top bar and the rail,
        // which shrinks to the modules of the new role.
        QVERIFY(visibleTexts(m_view.item).contains("Rosa Delmar (Housekeeping Supervisor)"));
        QCOMPARE(railLabels(), (QStringList{"Dashboard", "Housekeeping"}));
    }

    // What keeps a screen or dialog from being read or used in a window of `window`:
    // a text cut without an ellipsis or squeezed until nothing of it shows, a text or a
    // control outside the window (unless it scrolls sideways into view), two texts
    // drawn over each other. One line each.
    static QStringList layoutFaults(QQuickItem* root, const QRectF& window)
    {
        // Icon glyphs are named by ligature words; they are pictures, not texts.
        const QString iconFont = themeSingleton()->property("iconFont").toString();
        // Text in either icon family is left out of the checks, since the length of a ligature
        // word says nothing about the width of the picture.
        const QString outlinedIconFont = themeSingleton()->property("outlinedIconFont").toString();
        // Looks through all ancestors for a flickable whose content is wider than itself. Content
        // 1200 wide in a view of 760 counts, so an item beyond the window's edge can still be
        // scrolled into view.
        const auto scrollsSideways = [](QQuickItem* item) {
            for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
                if (p->inherits("QQuickFlickable") &&
                    p->property("contentWidth").toReal() > p->property("width").toReal() + 0.5)
                    return true;
            return false;
        };
        // The part of an item that can be seen: inside the window and every ancestor that clips.
        const auto shownRect = [&window](QQuickItem* item) {
            QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) & window;
            // Each clipping ancestor can only make the rectangle smaller, so the walk stops as
            // soon as nothing is left of it.
            for (QQuickItem* p = item->parentItem(); p && !r.isEmpty(); p = p->parentItem())
                if (p->clip())
                    r &= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
            return r;
        };
        // The faults of single items are collected during the walk. Overlaps need the complete
        // list of drawn texts and are therefore found afterwards.
        QStringList faults;
        QList<QPair<QString, QRectF>> drawn;  // texts as drawn, to find two on top of each other
        // A std::function, because the lambda calls itself for the children and a lambda held by
        // auto could not name itself.
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            // Ends the walk for the whole subtree: the children of a hidden or fully transparent
            // item are not drawn either.
            if (!item->isVisible() || item->opacity() <= 0.0)
                return;
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const QString family = item->property("font").value<QFont>().family();
            const bool text = item->inherits("QQuickText") && !item->property("text").toString().isEmpty() &&
                              family != iconFont && family != outlinedIconFont;
            if (text) {
                const QString t = item->property("text").toString().left(40);
                const qreal implicit = item->implicitWidth();
                const int elide = item->property("elide").toInt();
                const int wrap = item->property("wrapMode").toInt();
                const qreal pixelSize = item->property("font").value<QFont>().pixelSize();
                if (elide == 0 && wrap == 0 && item->width() + 0.5 < implicit && !item->clip())
                    faults << QString("\"%1\" needs %2 px, has %3 and no ellipsis")
                                  .arg(t)
                                  .arg(implicit)
                                  .arg(item->width());
                // A shortened text must keep about two and a half times its font size, or its
                // natural width if that is less. At 14 pixels the floor is 35, so a truncated text
                // of 30 pixels is a fault.
                if (item->property("truncated").toBool() && item->width() < qMin(implicit, 2.5 * pixelSize))
                    faults << QString("\"%1\" squeezed to %2 px").arg(t).arg(item->width());
                if (r.right() > window.right() + 0.5 && !scrollsSideways(item))
                    faults << QString("\"%1\" runs out of the window to %2").arg(t).arg(r.right());
                // What the glyphs cover, not the whole box of the item.
                const qreal inkWidth = qMin(item->width(), item->property("contentWidth").toReal());
                const qreal inkHeight = qMin(item->height(), item->property("contentHeight").toReal());
                const int align = item->property("horizontalAlignment").toInt();
                // Places the glyphs within the box by the alignment. A centred text 80 wide in an
                // item of 200 begins at (200 - 80) / 2 = 60.
                const qreal inkX = align == Qt::AlignRight     ? item->width() - inkWidth
                                   : align == Qt::AlignHCenter ? (item->width() - inkWidth) / 2
                                                               : 0;
                const int valign = item->property("verticalAlignment").toInt();
                const qreal inkY = valign == Qt::AlignBottom    ? item->height() - inkHeight
                                   : valign == Qt::AlignVCenter ? (item->height() - inkHeight) / 2
                                                                : 0;
                // Cut down to what is visible, so a text scrolled out of its list cannot collide
                // with one drawn above or below that list.
                const QRectF ink = item->mapRectToScene(QRectF(inkX, inkY, inkWidth, inkHeight)) & shownRect(item);
                if (!ink.isEmpty())
                    drawn.append({t, ink.adjusted(1, 1, -1, -1)});
            }
            // Only enabled items in the tab order count as controls, and an item without width is
            // passed over. The check covers the left and right edges, not the top and bottom.
            if (item->activeFocusOnTab() && item->isEnabled() && r.width() > 0 &&
                (r.right() > window.right() + 0.5 || r.left() < -0.5) && !scrollsSideways(item))
                faults << QString("control %1 \"%2\" out of reach at %3..%4")
                              .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())
                              .arg(r.left())
                              .arg(r.right());
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(root);
        // The inner loop starts behind the outer index, so each pair is reported once and no text
        // is compared with itself.
        for (int i = 0; i < drawn.size(); ++i)
            for (int j = i + 1; j < drawn.size(); ++j)
                if (drawn[i].second.intersects(drawn[j].second))
                    faults
                        << QString("\"%1\" and \"%2\" are drawn over each other").arg(drawn[i].first, drawn[j].first);
        return faults;
    }

    // From the smallest window up, every control can be reached and every text is
    // drawn whole or cut with an ellipsis, on every screen of the rail.
    void everyScreenFitsFromTheSmallestWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("module");
        const QList<QSize> sizes{{800, 500}, {1000, 600}, {1280, 720}};
        const QStringList modules{"dashboard",    "tape_chart", "reservations", "folio",        "accounting",
                                  "housekeeping", "mall",       "staff_rbac",   "booking_site", "settings"};
        // Three sizes, two properties and ten modules give sixty rows. Size, property and module
        // all appear in the row's name, so a failure can be run on its own.
        for (const QSize& size : sizes) {
            for (int property : {0, 2}) {
                for (const QString& module : modules)
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), property == 0 ? "hotel" : "mall",
                                  qPrintable(module))
                        << size << property << module;
            }
        }
    }
    void everyScreenFitsFromTheSmallestWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, property);
        QFETCH(QString, module);
        // The property is switched before the module is opened, so the screen is first built with
        // that property's data.
        m_store->switchPropertyAt(property);
        m_view.window->resize(size);
        shellModel()->navigateToModule(module);
        QTRY_COMPARE(m_view.window->width(), size.width());
        QVERIFY(waitForFrame(m_view.window.get()));
        // A second frame, so that sizes which change during the first one are laid out before
        // anything is measured.
        QVERIFY(waitForFrame(m_view.window.get()));
        // Starts at the window's content item, so the top bar and the rail are judged together
        // with the screen.
        const QStringList faults = layoutFaults(m_view.window->contentItem(), QRectF(QPointF(0, 0), size));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // A screen opens without building its dialogs or the lists of its drop-downs; each
    // is made when first asked for.
    void screensOpenWithoutTheirDialogs_data()
    {
        QTest::addColumn<QString>("module");
        for (const NavModule& m : moduleTable())
            QTest::newRow(m.key.c_str()) << QString::fromStdString(m.key);
    }
    void screensOpenWithoutTheirDialogs()
    {
        QFETCH(QString, module);
        shellModel()->navigateToModule(module);
        QTRY_COMPARE(shellModel()->shownModule(), module);
        QTRY_VERIFY(screen());
        QVERIFY(waitForFrame(m_view.window.get()));
        // Any popup object that exists counts, whether open or closed, because the point is that
        // it has not been built yet. A popup without an object name is listed by its class.
        QStringList made;
        for (QObject* o : m_view.item->findChildren<QObject*>())
            if (o->inherits("QQuickPopup"))
                made << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                   : o->objectName());
        QVERIFY2(made.isEmpty(), qPrintable(made.join(", ")));
    }
    // Dragging the window's corner over a screen, narrow to wide and back, in odd steps,
    // then jumping from wide to each of those sizes (as maximising and restoring do):
    // the screen settles at every size without a binding that feeds on itself (the
    // guard reports the warning a loop prints).
    void screensSettleWhileTheWindowIsDragged_data() { screensOpenWithoutTheirDialogs_data(); }
    void screensSettleWhileTheWindowIsDragged()
    {
        QFETCH(QString, module);
        QQuickWindow* window = m_view.window.get();
        shellModel()->navigateToModule(module);
        QTRY_COMPARE(shellModel()->shownModule(), module);
        QVERIFY(waitForFrame(window));
        // Shrinks in 40 steps from 1700x1100 to 803x749 and passes the rail's limit of 1200 on the
        // way. The frame awaited after each step makes the screen lay itself out at that size
        // instead of skipping to the last one.
        for (int width = 1700, height = 1100; width >= 800; width -= 23, height -= 9) {
            window->resize(width, qMax(height, 500));
            QVERIFY(waitForFrame(window));
        }
        // Grows back in steps of another length, so most of the widths differ from those met on
        // the way down. It ends at 1699x993.
        for (int width = 800, height = 500; width <= 1700; width += 31, height += 17) {
            window->resize(width, height);
            QVERIFY(waitForFrame(window));
        }
        // Returns to 1700x1150 before each target, so every size is reached in one large jump and
        // not from its neighbour.
        for (int width = 800, height = 500; width <= 1700; width += 29, height += 13) {
            window->resize(1700, 1150);
            QVERIFY(waitForFrame(window));
            window->resize(width, height);
            QVERIFY(waitForFrame(window));
        }
        // A layout that loops may still look right, so the printed warnings are what decides this
        // test.
        const QStringList warnings = m_guard->take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }
    // Made once and kept: the second opening shows the same dialog, not a new one.
    void aDialogIsMadeOnFirstOpeningAndKept()
    {
        shellModel()->navigateToModule("reservations");
        // Both the screen and its button may appear only after the navigation returns. The test
        // for null comes first because the expression is evaluated repeatedly while there may be
        // no screen yet.
        QTRY_VERIFY(screen() && findItem(screen(), "addReservationButton"));
        QVERIFY(!findByName(m_view.item, "newReservationDialog"));
        QQuickItem* add = findItem(screen(), "addReservationButton");
        click(add);
        // A QPointer turns null when its object is destroyed. If closing deleted the dialog, the
        // check after the second opening would fail cleanly instead of reading freed memory.
        QPointer<QObject> first = findByName(m_view.item, "newReservationDialog");
        QVERIFY(first);
        QTRY_VERIFY(first->property("opened").toBool());
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        // The second click waits for the dialog to be gone, since an open dialog could swallow it.
        QTRY_VERIFY(!first->property("visible").toBool());
        click(add);
        QTRY_VERIFY(first && first->property("opened").toBool());
        QCOMPARE(findByName(m_view.item, "newReservationDialog"), first.data());
        int dialogs = 0;
        // Counts only objects that are dialogs, whatever else in the tree carries the same name.
        for (QObject* o : m_view.item->findChildren<QObject*>("newReservationDialog"))
            dialogs += o->inherits("QQuickDialog") ? 1 : 0;
        QCOMPARE(dialogs, 1);
        QTest::keyClick(m_view.window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!first->property("visible").toBool());
    }

    // The same for every dialog, opened in the smallest window.
    void everyDialogFitsTheSmallestWindow_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("dialog");
        // Each dialog is paired with the module to open first. Three names occur under both
        // booking_site and settings and are tried in each.
        const QList<QPair<QString, QString>> dialogs{
            {"dashboard", "staffSwitcher"},
            {"dashboard", "provisioningDialog"},
            {"dashboard", "discardChangesDialog"},
            {"reservations", "newReservationDialog"},
            {"reservations", "checkInDialog"},
            {"folio", "chargeDialog"},
            {"folio", "paymentDialog"},
            {"accounting", "journalDialog"},
            {"mall", "newLeaseDialog"},
            {"staff_rbac", "credentialDialog"},
            {"booking_site", "testApiDialog"},
            {"booking_site", "packageDialog"},
            {"booking_site", "publishGuideDialog"},
            {"booking_site", "regenerateDialog"},
            {"settings", "packageDialog"},
            {"settings", "publishGuideDialog"},
            {"settings", "regenerateDialog"},
            {"tape_chart", "unitActionSheet"},
        };
        for (const auto& [module, dialog] : dialogs)
            QTest::addRow("%s %s", qPrintable(module), qPrintable(dialog)) << module << dialog;
    }
    void everyDialogFitsTheSmallestWindow()
    {
        QFETCH(QString, module);
        QFETCH(QString, dialog);
        const QSize size(800, 500);
        m_view.window->resize(size);
        shellModel()->navigateToModule(module);
        QTRY_COMPARE(m_view.window->width(), size.width());
        QVERIFY(waitForFrame(m_view.window.get()));
        // Dialogs are made the first time they are asked for.
        QVERIFY2(makeLazyDialogs(m_view.item, dialog) > 0, qPrintable(dialog));
        // This dialog and the unit sheet are opened through functions of their screen, which take
        // the record they are about. The others are opened further down by calling open on the
        // popup.
        if (dialog == "checkInDialog")
            QVERIFY(QMetaObject::invokeMethod(screen(), "openCheckIn", Q_ARG(QVariant, 3),
                                              Q_ARG(QVariant, QVariant::fromValue<QQuickItem*>(nullptr))));
        if (dialog == "unitActionSheet")
            QVERIFY(QMetaObject::invokeMethod(screen(), "openSheet", Q_ARG(int, 1)));
        QObject* popup = nullptr;
        // Several objects may share the name, so one is chosen whose parent is visible or is the
        // overlay. An instance belonging to something hidden could not be measured.
        for (QObject* candidate : m_view.item->findChildren<QObject*>(dialog)) {
            auto* parent = candidate->property("parent").value<QQuickItem*>();
            if (parent && (parent->isVisible() || parent->inherits("QQuickOverlay")))
                popup = candidate;
        }
        QVERIFY2(popup, qPrintable(dialog));
        // Gives the dialog a long text with many counts, so the fit in 800x500 is tried with far
        // more than a line or two.
        if (dialog == "discardChangesDialog")
            popup->setProperty("bodyText",
                               "Switching to Azure Horizon Serviced Apartments reloads its demonstration data and "
                               "discards: 2 check-ins, 1 check-out, 3 new reservations, 4 unit changes, 5 "
                               "housekeeping updates, 6 folio lines.");
        // The two dialogs opened through their screen may be visible already, and are then not
        // opened a second time.
        if (!popup->property("visible").toBool())
            QVERIFY(QMetaObject::invokeMethod(popup, "open"));
        QTRY_VERIFY(popup->property("opened").toBool());
        QVERIFY(waitForFrame(m_view.window.get()));
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        // The parent of the content item is the frame of the entire popup, so the title and the
        // buttons are measured along with the content.
        QQuickItem* frame = content->parentItem();
        const QRectF r = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        QVERIFY2(
            QRectF(QPointF(0, 0), size).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r),
            qPrintable(QString("%1 at %2,%3 %4x%5").arg(dialog).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        // Starts at the dialog's frame, so the texts of the screen behind it are not reported as
        // drawn over by the dialog.
        const QStringList faults = layoutFaults(frame, QRectF(QPointF(0, 0), size));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }
};

// Supplies the main function, which creates the application object and runs the private slots. The
// moc output is included below because a class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(ShellTest)
#include "shell_test.moc"
