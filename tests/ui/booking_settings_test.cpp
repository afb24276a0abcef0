// The booking website and settings screens: key card, regeneration, dialogs,
// snippets, screen state and the settings form. Keys are compared with QVERIFY so
// a failure never prints one.

#include "ui_test_support.h"

#include "booking_site_view_model.h"
#include "clipboard_service.h"
#include "core/api_key.h"
#include "message_service.h"
#include "qt_convert.h"
#include "settings_view_model.h"
#include "theme/integration_texts.h"

#include <QClipboard>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QMimeData>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace corvel;
using namespace corvel::theme;
using namespace corvel::test;

namespace {

// Both paths are streamed straight into QString columns, where Qt Test stores a const char* as a
// QString. The tests turn them back with toUtf8().constData() before calling load().
constexpr const char* kBookingView = "views/BookingSiteView.qml";
constexpr const char* kSettingsView = "views/SettingsView.qml";

// A null item gives a fixed word instead of a crash, so a comparison with expected text fails
// readably. A negated check, such as !contains(before), also holds for that word, so pair it with
// a positive check on the same item.
QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

}  // namespace

// Drives the two screens as a user would: load() builds one over the test's own store, item() and
// inDialog() find controls by object name, click() presses them, and the checks read the store,
// the message service and the clipboard. The store, view and warning guard are new for each test,
// but the last two services are reached through instance() and outlive it, so message checks
// compare serials with a value taken at the start. The view borrows the store as a raw pointer,
// which fixes the order of cleanup().
class BookingSettingsTest : public QObject {
    Q_OBJECT

private:
    // Declared before the view so that it is destroyed after it: the QML side holds a plain
    // pointer to this store.
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    // Made anew by init() and handed to expectNoWarnings() as the last step of cleanup(); the
    // tests themselves do not touch it.
    WarningGuard* m_guard = nullptr;

    // Reads the store afresh on each call, so the result changes as soon as a key is regenerated.
    // A test that needs the old key must keep its own copy first, as the locals named before do.
    QString key() const { return ui::q(m_store->state().tenantApiKey()); }
    QString masked() const { return ui::q(maskApiKey(m_store->state().tenantApiKey())); }
    ui::MessageService* messages() const { return ui::MessageService::instance(); }
    ui::ClipboardService* clipboard() const { return ui::ClipboardService::instance(); }

    // Replaces the current view with one over m_store, in a window of 1500 by 2000. Tests that
    // depend on the width call loadView() themselves instead.
    void load(const char* path)
    {
        m_view = loadView(QString::fromUtf8(path), {{"store", QVariant::fromValue(m_store.get())}}, 1500, 2000);
        QVERIFY(m_view.item);
    }
    QQuickItem* item(const QString& name) const { return findItem(m_view.item, name); }
    // Returns a QObject because a Qt Quick popup is not itself an item; its state is read through
    // properties such as visible, opened and contentItem.
    QObject* dialog(const QString& name) const { return findByName(m_view.item, name); }
    // A dialog that has not been made yet counts as closed, so this may be asked before the first
    // opening.
    bool isOpen(const QString& name) const
    {
        QObject* d = dialog(name);
        return d && d->property("visible").toBool();
    }
    // The search starts at the dialog, not at the screen, because a popup's content is shown in
    // the window's overlay and not among the screen's child items.
    QQuickItem* inDialog(const QString& dialogName, const QString& name) const
    {
        return findItem(dialog(dialogName), name);
    }
    // Clicks the button and waits until the dialog it opens has finished opening.
    void openFrom(const QString& buttonName)
    {
        click(item(buttonName));
        QTRY_VERIFY(popupsAtRest(m_view.item));
    }

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees a
    // key, theme choice or form text that an earlier row left in a store or view.
    void init()
    {
        // The guard comes first, so that warnings raised while the store and the view are built
        // fall within its life.
        m_guard = new WarningGuard();
        m_store = makeStore();
        // A known starting text. The package dialog test relies on finding this exact word after
        // Cancel to show that nothing was copied.
        clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup()
    {
        // The view goes first because its bindings still point at the store, then the store goes.
        // The guard is checked last, so warnings from tearing down either one count as well.
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    // --- key card on both screens ---

    // The card's model follows the key in the store it is given, whichever screen owns
    // it: bullets until revealed, the new key at once after a regeneration, nothing
    // without a store.
    void theKeyCardFollowsTheStoresKey_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("booking website") << false;
        QTest::newRow("settings") << true;
    }
    // Works on the view-models directly, without any QML. The same steps run for both screens, and
    // the success message after regenerating is the one expectation that differs.
    void theKeyCardFollowsTheStoresKey()
    {
        QFETCH(bool, settings);
        ui::BookingSiteViewModel site;
        ui::SettingsViewModel settingsVm;
        // The cast gives both branches of the conditional a common type. The two view-models are
        // different classes, so one has to become the base pointer before the other can convert to
        // it.
        ui::ScreenViewModel* screen = settings ? static_cast<ui::ScreenViewModel*>(&settingsVm) : &site;
        ui::ApiKeyCardModel* card = settings ? settingsVm.keyCard() : site.keyCard();
        QVERIFY(card);
        QCOMPARE(card->shownKey(), QString());

        screen->setStore(m_store.get());
        QCOMPARE(card->store(), m_store.get());
        QCOMPARE(card->shownKey(), masked());
        // Without this, a masking function that returned the key unchanged would satisfy the
        // comparison above.
        QVERIFY(card->shownKey() != key());
        QCOMPARE(card->revealLabel(), QString("Reveal"));
        QCOMPARE(card->revealTooltip(), QString("Reveal Key"));
        card->toggleReveal();
        QCOMPARE(card->shownKey(), key());
        QCOMPARE(card->revealLabel(), QString("Hide"));
        QCOMPARE(card->revealTooltip(), QString("Hide Key"));
        QCOMPARE(card->revealIcon(), QString("visibility_off"));

        // The spy is checked for being non-empty, not for an exact count, so the model is free to
        // announce the change more than once during a regeneration.
        QSignalSpy shown(card, &ui::ApiKeyCardModel::shownKeyChanged);
        const QString before = key();
        card->regenerate();
        QVERIFY(key() != before);
        QVERIFY(!shown.isEmpty());
        // The card was revealed before regenerating and must stay so: the new key is expected
        // whole, not as bullets.
        QCOMPARE(card->shownKey(), key());
        QCOMPARE(messages()->text(), settings ? QString("\u2713 New tenant API key generated successfully!")
                                              : QString("\u2713 New Public API Key generated successfully."));

        screen->setStore(nullptr);
        QCOMPARE(card->store(), nullptr);
        QCOMPARE(card->shownKey(), QString());
        // Replaces whatever is on the clipboard with a marker, so that a copy made without a
        // store, even of an empty text, would show as a difference.
        clipboard()->setText(QStringLiteral("kept"));
        card->copyKey();  // without a store there is no key to copy
        QCOMPARE(clipboard()->text(), QString("kept"));
    }

    void theHeaderButtonsShareTheTitlesLine_data()
    {
        // The screen's width inside the shell at 1280, 1600 and 1200 px windows (rail 256
        // or 72 wide), and in the smallest window, where the buttons go below the text.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("buttonsBeside");
        // The column holds the screen's width, not the window's: the rows come to 1024, 1344, 1128
        // and 728 pixels. The 1200 window therefore gives the screen more room than the 1280 one,
        // because its rail is 72 wide instead of 256.
        QTest::newRow("1280 window") << 1280 - 256 << true;
        QTest::newRow("1600 window") << 1600 - 256 << true;
        QTest::newRow("1200 window") << 1200 - 72 << true;
        QTest::newRow("800 window") << 800 - 72 << false;
    }
    // Loads the view itself, since the width is what varies here, and then compares rectangles in
    // scene coordinates, because the items need not share a parent.
    void theHeaderButtonsShareTheTitlesLine()
    {
        QFETCH(int, width);
        QFETCH(bool, buttonsBeside);
        m_view = loadView("views/BookingSiteView.qml", {{"store", QVariant::fromValue(m_store.get())}}, width, 720);
        QVERIFY(m_view.item);
        QQuickItem* title = item("siteTitle");
        QQuickItem* badge = item("liveBadge");
        QVERIFY(title && badge);
        // Positions mean nothing until the badge has been laid out, so wait for a real width and
        // then for a drawn frame before measuring.
        QTRY_VERIFY(badge->isVisible() && badge->width() > 0);
        QVERIFY(waitForFrame(m_view.window.get()));
        // The title wraps in its column rather than being cut.
        QCOMPARE(notDrawnReason(title), QString());
        // contentWidth is the width the wrapped text really takes. If it exceeded the item's
        // width, a word would stick out of the column; half a pixel is allowed for rounding.
        QVERIFY(title->property("contentWidth").toReal() <= title->width() + 0.5);
        const QRectF t = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF b = badge->mapRectToScene(QRectF(0, 0, badge->width(), badge->height()));
        const QString where = QStringLiteral("title %1,%2..%3,%4, badge %5,%6..%7,%8")
                                  .arg(t.left())
                                  .arg(t.top())
                                  .arg(t.right())
                                  .arg(t.bottom())
                                  .arg(b.left())
                                  .arg(b.top())
                                  .arg(b.right())
                                  .arg(b.bottom());
        // The badge follows the title: right after it on its line, or, when the line has
        // no room left, at the start of the next one.
        const bool onTheLine = b.top() >= t.top() - 0.5 && b.bottom() <= t.bottom() + 0.5 && b.left() > t.right() &&
                               b.left() - t.right() <= 12.5;
        // With a title spanning 100 to 400 across and 20 to 60 down, a badge starting at 412 is on
        // the line, because its gap of 12 is within 12.5, while one at 413 is not. A badge on the
        // next line must have its top at 59.5 or lower and its left edge between 99.5 and 100.5.
        const bool below = b.top() >= t.bottom() - 0.5 && qAbs(b.left() - t.left()) <= 0.5;
        QVERIFY2(onTheLine || below, qPrintable(where));
        QVERIFY(b.right() <= width);
        // The buttons on the title's line, at the right and inside the window.
        QQuickItem* test = item("testApiButton");
        const QRectF button = test->mapRectToScene(QRectF(0, 0, test->width(), test->height()));
        // A button whose top is above the title's bottom edge shares the title's line. Comparing
        // with the column makes the 728 pixel row demand the opposite: there the button must start
        // at or below that edge.
        QCOMPARE(button.top() < t.bottom(), buttonsBeside);
        QQuickItem* guide = item("publishGuideButton");
        // Maps the guide button's top right corner, so the check is that its right edge stays
        // inside the screen.
        QVERIFY(guide->mapToScene(QPointF(guide->width(), 0)).x() <= width);
        if (buttonsBeside)
            QVERIFY2(button.left() >= t.right(), qPrintable(where));
    }

    void dialogTitleIconsHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("size");
        QTest::newRow("test response") << "testApiButton"
                                       << "testApiDialog" << 20;
        QTest::newRow("package") << "downloadWebsiteButton"
                                 << "packageDialog" << 22;
    }
    // Waits on the opened property instead of using openFrom(), because sizes are measured here
    // and a dialog counts as opened when its enter transition has ended.
    void dialogTitleIconsHaveTheirSizes()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(int, size);
        load("views/BookingSiteView.qml");
        click(item(button));
        // The fetched column is a local variable that hides the member function of the same name,
        // hence the explicit this.
        QObject* d = this->dialog(dialog);
        QVERIFY(d);
        QTRY_VERIFY(d->property("opened").toBool());
        auto* icon = findItem(d->property("header").value<QQuickItem*>(), "dialogTitleIcon");
        QVERIFY(icon && icon->isVisible());
        QCOMPARE(icon->property("size").toInt(), size);
        // The size property is what was asked for, while the width is what the layout gave, so a
        // squeezed icon passes the first check and fails this one.
        QCOMPARE(icon->width(), qreal(size));
        if (dialog == "testApiDialog") {
            // 12 between the request lines and the response box.
            QQuickItem* request = findItem(d->property("contentItem").value<QQuickItem*>(), "testRequestText");
            QQuickItem* response = findItem(d->property("contentItem").value<QQuickItem*>(), "testResponseText");
            QVERIFY(request && response);
            // The box around the response is the text's parent. Its top is mapped into the
            // coordinates of the request's parent so that both sides of the subtraction use one
            // system: a request at y 0 with a height of 40 needs the box to start at 52.
            const qreal boxTop = response->parentItem()->mapToItem(request->parentItem(), QPointF(0, 0)).y();
            QCOMPARE(boxTop - (request->y() + request->height()), 12.0);
        }
        // Closing through the method keeps the test independent of each dialog's own button names.
        // The wait lets the exit transition end before cleanup() drops the view.
        QMetaObject::invokeMethod(d, "close");
        QTRY_VERIFY(!d->property("visible").toBool());
    }

    void keyCard_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("reveal");
        // Names the property in which the toggle carries its label: the booking website writes it
        // on the button, while settings puts it in the tooltip.
        QTest::addColumn<QString>("revealProperty");
        QTest::addColumn<QString>("maskedLabel");
        QTest::addColumn<QString>("revealedLabel");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QColor>("colour");
        // The other arrangement's controls, which are not built at all.
        QTest::addColumn<QStringList>("notBuilt");
        QTest::newRow("booking website") << kBookingView << "keyText"
                                         << "revealButton"
                                         << "text"
                                         << "Reveal"
                                         << "Hide"
                                         << "copyKeyButton"
                                         << "\u2713 API Key copied to clipboard!" << QColor(0xFF1A73E8)
                                         << QStringList{"settingsRevealButton", "settingsCopyKeyButton"};
        QTest::newRow("settings") << kSettingsView << "settingsKeyText"
                                  << "settingsRevealButton"
                                  << "tooltip"
                                  << "Reveal Key"
                                  << "Hide Key"
                                  << "settingsCopyKeyButton"
                                  << "\u2713 Tenant API Key copied to clipboard!" << QColor(0xFF10B981)
                                  << QStringList{"revealButton", "regenerateButton", "copyKeyButton"};
    }
    // Walks one card through masked, revealed and masked again, then tries both ways of copying.
    // The two must differ: the text field's own copy gives what is shown, and the copy button
    // gives the key.
    void keyCard()
    {
        QFETCH(QString, view);
        QFETCH(QString, keyText);
        QFETCH(QString, reveal);
        QFETCH(QString, revealProperty);
        QFETCH(QString, maskedLabel);
        QFETCH(QString, revealedLabel);
        QFETCH(QString, copy);
        QFETCH(QString, message);
        QFETCH(QColor, colour);
        QFETCH(QStringList, notBuilt);
        load(view.toUtf8().constData());
        for (const QString& name : notBuilt)
            QVERIFY2(!item(name), qPrintable(name));

        QQuickItem* shown = item(keyText);
        QQuickItem* toggle = item(reveal);
        QVERIFY(shown && toggle);
        QVERIFY(textOf(shown) == masked());
        // The comparison above takes its expected text from maskApiKey(). This one does not depend
        // on it: characters 12 to 31 of the key must not be readable, so a mask that left that
        // stretch visible would fail here.
        QVERIFY(!textOf(shown).contains(key().mid(12, 20)));
        QCOMPARE(toggle->property(revealProperty.toUtf8()).toString(), maskedLabel);

        click(toggle);
        QVERIFY(textOf(shown) == key());
        QCOMPARE(toggle->property(revealProperty.toUtf8()).toString(), revealedLabel);
        click(toggle);
        QVERIFY(textOf(shown) == masked());
        QCOMPARE(toggle->property(revealProperty.toUtf8()).toString(), maskedLabel);

        // Selecting and copying the masked text gives the bullets only.
        QMetaObject::invokeMethod(shown, "selectAll");
        QMetaObject::invokeMethod(shown, "copy");
        QVERIFY(clipboard()->text() == masked());

        // The copy button copies the whole key even while it is masked.
        const int serial = messages()->serial();
        click(item(copy));
        QVERIFY(clipboard()->text() == key());
        // Marked as a secret for clipboard managers.
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->data(QString::fromLatin1(ui::ClipboardService::kSecretHintFormat)), QByteArray("secret"));
        QCOMPARE(messages()->serial(), serial + 1);
        QCOMPARE(messages()->text(), message);
        QCOMPARE(messages()->color(), colour);
        QCOMPARE(messages()->durationMs(), 2000);
        // Copying the key must not reveal it on the screen as a side effect.
        QVERIFY(textOf(shown) == masked());
    }

    void regenerateThenCancelKeepsTheKey_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("button");
        QTest::newRow("booking website") << kBookingView << "regenerateButton";
        QTest::newRow("settings") << kSettingsView << "settingsRegenerateButton";
    }
    void regenerateThenCancelKeepsTheKey()
    {
        QFETCH(QString, view);
        QFETCH(QString, button);
        load(view.toUtf8().constData());
        const QString before = key();
        const int serial = messages()->serial();
        openFrom(button);
        QVERIFY(isOpen("regenerateDialog"));
        // Both screens are expected to show the same title, although their success messages
        // differ.
        QCOMPARE(dialog("regenerateDialog")->property("title").toString(), QString("Regenerate Public API Key?"));
        click(inDialog("regenerateDialog", "regenerateCancelButton"));
        QTRY_VERIFY(popupAtRest(dialog("regenerateDialog")));
        QVERIFY(!isOpen("regenerateDialog"));
        QVERIFY(key() == before);
        // An unchanged serial proves that no message was sent; the message text could not, since
        // an older one may still be held there.
        QCOMPARE(messages()->serial(), serial);
    }

    // Follows one new key through the places that show it on this screen: the card, the setup
    // step, the embed snippets and two dialogs. Some of these already exist when the key changes
    // and must update, while others are built afterwards and must read the store's current key.
    void regenerateOnBookingSiteReachesEveryText()
    {
        load(kBookingView);
        const QString before = key();
        // Revealed before the regeneration, so that the card later has to show the new key whole.
        // A masked card would prove less about which key it holds.
        click(item("revealButton"));
        openFrom("regenerateButton");
        click(inDialog("regenerateDialog", "regenerateConfirmButton"));
        QTRY_VERIFY(popupAtRest(dialog("regenerateDialog")));
        QVERIFY(!isOpen("regenerateDialog"));
        const QString now = key();
        QVERIFY(now != before);
        // The key must be well formed for this tenant's id, so a new key that is merely different
        // from the old one is not enough.
        QVERIFY(isWellFormedApiKey(ui::s(now), "d101"));
        QCOMPARE(messages()->text(), QString("\u2713 New Public API Key generated successfully."));
        QCOMPARE(messages()->color(), QColor(0xFF10B981));
        QCOMPARE(messages()->durationMs(), 4000);

        // Still revealed: the new key whole; step 2 carries it too.
        QVERIFY(textOf(item("keyText")) == now);
        QVERIFY(textOf(item("setupStep2")).contains(now));
        QVERIFY(!textOf(item("setupStep2")).contains(before));

        // The embed section first exists after this click, so its boxes are built with the new key
        // already in the store. The code property is what gets copied; the last check looks at the
        // text that is drawn.
        click(item("pill_embed"));
        QVERIFY(item("iframeBox")->property("code").toString().contains(now));
        QVERIFY(item("fetchBox")->property("code").toString().contains(now));
        QVERIFY(textOf(item("iframeBoxCode")).contains(now));

        // Hidden again: the masked form of the new key.
        click(item("revealButton"));
        QVERIFY(textOf(item("keyText")) == masked());

        // The dialogs read the new key when they open.
        openFrom("downloadWebsiteButton");
        // endsWith() also shows that nothing follows the key on the line, which contains() would
        // let through.
        QVERIFY(textOf(inDialog("packageDialog", "packageKeyLine")).endsWith(now));
        click(inDialog("packageDialog", "packageCancelButton"));
        // Wait for this dialog to be gone before pressing the next button, since a popup that is
        // still closing can stand in the way of the click.
        QTRY_VERIFY(popupAtRest(dialog("packageDialog")));
        openFrom("testApiButton");
        QVERIFY(textOf(inDialog("testApiDialog", "testRequestText")).endsWith(now));
    }

    void regenerateOnSettingsReachesTheExample()
    {
        load(kSettingsView);
        const QString before = key();
        openFrom("settingsRegenerateButton");
        QCOMPARE(textOf(inDialog("regenerateDialog", "regenerateConfirmButton")), QString("Regenerate Key"));
        click(inDialog("regenerateDialog", "regenerateConfirmButton"));
        QTRY_VERIFY(popupAtRest(dialog("regenerateDialog")));
        const QString now = key();
        QVERIFY(now != before);
        QCOMPARE(messages()->text(), QString("\u2713 New tenant API key generated successfully!"));
        QCOMPARE(messages()->color(), QColor(0xFF10B981));
        // The card was never revealed here, so it shows the bullets of the new key, while the
        // request example below carries the same key in full.
        QVERIFY(textOf(item("settingsKeyText")) == masked());
        QVERIFY(textOf(item("requestExampleText")).contains(now));
        QVERIFY(!textOf(item("requestExampleText")).contains(before));
    }

    // --- booking website sections ---

    void pillsSwitchSectionsAndReselectingChangesNothing()
    {
        load(kBookingView);
        auto* vm = m_view.item->property("viewModel").value<QObject*>();
        QVERIFY(vm);
        QVERIFY(item("architectureCard")->isVisible());
        QVERIFY(item("quickSetupCard")->isVisible());
        // Only the chosen section is built; the others do not exist.
        QCOMPARE(item("endpointsCard"), nullptr);

        // The view-model is held as a plain QObject, so the signal is named by its string form
        // instead of by a member pointer.
        QSignalSpy spy(vm, SIGNAL(activeSectionChanged()));
        // This section is already the active one. The signal must go out on a change, not on a
        // click, so the count stays at 0 here, and stays at 1 when the endpoints pill is pressed a
        // second time below.
        click(item("pill_overview"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(vm->property("activeSection").toString(), QString("overview"));

        click(item("pill_endpoints"));
        QCOMPARE(spy.count(), 1);
        // Choosing a section removes the previous one from the item tree, and does not just hide
        // it.
        QCOMPARE(item("architectureCard"), nullptr);
        QVERIFY(item("endpointsCard")->isVisible());
        click(item("pill_endpoints"));
        QCOMPARE(spy.count(), 1);
        QVERIFY(item("pill_endpoints")->property("selected").toBool());
        QVERIFY(!item("pill_overview")->property("selected").toBool());

        // GET blue, POST green.
        const QList<QPair<QString, QColor>> methods = {{"GET", QColor(0xFF1A73E8)},
                                                       {"GET", QColor(0xFF1A73E8)},
                                                       {"POST", QColor(0xFF10B981)},
                                                       {"POST", QColor(0xFF10B981)},
                                                       {"GET", QColor(0xFF1A73E8)}};
        // The badges are named by position, method_0 to method_4, so the list above also fixes the
        // order in which the five endpoints appear.
        for (int i = 0; i < methods.size(); ++i) {
            QQuickItem* badge = item(QStringLiteral("method_%1").arg(i));
            QVERIFY(badge);
            QCOMPARE(badge->property("text").toString(), methods[i].first);
            QCOMPARE(badge->property("textColor").value<QColor>(), methods[i].second);
        }
    }

    // --- the section files the view-models name ---

    // Each pill of the booking website and each tile of the settings names the file of
    // its section; an unknown id names the first one. Choosing changes the file and
    // says so.
    void eachSectionIdNamesItsFile_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("file");
        QTest::newRow("overview") << false << "overview"
                                  << "BookingOverviewSection";
        QTest::newRow("endpoints") << false << "endpoints"
                                   << "BookingEndpointsSection";
        QTest::newRow("embed") << false << "embed"
                               << "BookingEmbedSection";
        QTest::newRow("branding") << false << "branding"
                                  << "BookingBrandingSection";
        QTest::newRow("unknown section") << false << "pricing"
                                         << "BookingOverviewSection";
        QTest::newRow("no section") << false << ""
                                    << "BookingOverviewSection";
        QTest::newRow("api and booking") << true << "api_booking"
                                         << "SettingsApiSection";
        QTest::newRow("property profile") << true << "property_profile"
                                          << "SettingsProfileSection";
        QTest::newRow("roles") << true << "roles"
                               << "SettingsRolesSection";
        QTest::newRow("unknown category") << true << "profile"
                                          << "SettingsApiSection";
    }
    void eachSectionIdNamesItsFile()
    {
        QFETCH(bool, settings);
        QFETCH(QString, id);
        QFETCH(QString, file);
        const QString url = QStringLiteral("qrc:/CorvelPms/views/%1.qml").arg(file);
        // The same resource has two spellings: QFile takes the path with a leading colon, while
        // QML takes the qrc: URL. This check catches a section name that has no file behind it,
        // which comparing strings alone would not.
        QVERIFY(QFile::exists(QStringLiteral(":/CorvelPms/views/%1.qml").arg(file)));
        QCOMPARE(
            settings ? ui::SettingsViewModel::sectionSourceFor(id) : ui::BookingSiteViewModel::sectionSourceFor(id),
            url);

        // As QML reads it: the property and its change signal.
        ui::BookingSiteViewModel site;
        ui::SettingsViewModel settingsVm;
        QObject* vm = settings ? static_cast<QObject*>(&settingsVm) : &site;
        const char* choice = settings ? "activeCategory" : "activeSection";
        const QString first = settings ? "SettingsApiSection" : "BookingOverviewSection";
        // An unknown name gives index -1 and an invalid property, which the next line reports as a
        // plain failure. The notify signal matters because QML bindings are updated through it.
        const QMetaProperty source = vm->metaObject()->property(vm->metaObject()->indexOfProperty("sectionSource"));
        QVERIFY(source.isValid() && source.hasNotifySignal());
        // A new view-model starts on its first section, before any choice is made.
        QCOMPARE(source.read(vm).toString(), QStringLiteral("qrc:/CorvelPms/views/%1.qml").arg(first));
        QSignalSpy spy(vm, source.notifySignal());
        QVERIFY(vm->setProperty(choice, id));
        QCOMPARE(source.read(vm).toString(), url);
        // Rows whose file is the first one are left out, since their URL does not change. The id
        // "pricing", for example, falls back to BookingOverviewSection, which was already named;
        // "roles" moves from SettingsApiSection to SettingsRolesSection and must signal exactly
        // once.
        if (file != first)
            QCOMPARE(spy.count(), 1);
    }

    // The screen builds the file its view-model names, and hands the section the
    // view-model.
    void theScreenShowsTheSectionItsViewModelNames_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("loaderName");
        QTest::addColumn<QString>("choice");   // the view-model's property
        QTest::addColumn<QString>("chooser");  // the start of the pills' or tiles' names
        // Each list begins with a section that is not shown at the start and ends with the one
        // that is, so every click causes a real change and the last one checks the way back.
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("booking website") << kBookingView << "bookingSection"
                                         << "activeSection"
                                         << "pill_" << QStringList{"endpoints", "embed", "branding", "overview"};
        QTest::newRow("settings") << kSettingsView << "settingsCategory"
                                  << "activeCategory"
                                  << "category_" << QStringList{"property_profile", "roles", "api_booking"};
    }
    // Checks the chain from pill or tile to view-model to loader: the click sets the choice, the
    // choice gives sectionSource, the loader takes it as its source, and the item it builds
    // receives the view-model.
    void theScreenShowsTheSectionItsViewModelNames()
    {
        QFETCH(QString, view);
        QFETCH(QString, loaderName);
        QFETCH(QString, choice);
        QFETCH(QString, chooser);
        QFETCH(QStringList, ids);
        load(view.toUtf8().constData());
        auto* vm = m_view.item->property("viewModel").value<QObject*>();
        QQuickItem* loader = item(loaderName);
        QVERIFY(vm && loader);
        for (const QString& id : ids) {
            click(item(chooser + id));
            QCOMPARE(vm->property(choice.toUtf8().constData()).toString(), id);
            QCOMPARE(loader->property("source").toUrl(), QUrl(vm->property("sectionSource").toString()));
            auto* section = loader->property("item").value<QQuickItem*>();
            QVERIFY(section);
            // Compares object identity. A section with a view-model of its own would look right at
            // first but would not share choices with the screen.
            QCOMPARE(section->property("viewModel").value<QObject*>(), vm);
        }
    }

    // A screen with a badge beside its title gives its own title line: it stands above
    // the line under the title, as the title does on the other screens.
    void theTitleLineStandsAboveTheSubtitle_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("onTitleLine");
        QTest::newRow("booking website") << kBookingView << "liveBadge";
        QTest::newRow("settings") << kSettingsView << "tenantBadge";
    }
    void theTitleLineStandsAboveTheSubtitle()
    {
        QFETCH(QString, view);
        QFETCH(QString, onTitleLine);
        load(view.toUtf8().constData());
        QQuickItem* badge = item(onTitleLine);
        QQuickItem* subtitle = item("screenSubtitle");
        QVERIFY(badge && subtitle);
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY(badge->isVisible() && subtitle->isVisible());
        // The bottom edge of the badge and the top edge of the subtitle are both mapped to the
        // scene, because the two items need not have the same parent.
        const qreal badgeBottom = badge->mapToScene(QPointF(0, badge->height())).y();
        const qreal subtitleTop = subtitle->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(
            badgeBottom <= subtitleTop,
            qPrintable(QStringLiteral("badge ends at %1, subtitle starts at %2").arg(badgeBottom).arg(subtitleTop)));
        // The standard title item still exists on these screens but must be hidden, otherwise the
        // title would appear twice.
        QCOMPARE(findItem(m_view.item, "screenTitle")->isVisible(), false);
    }

    void embedSnippetsCopyTheirWholeCode_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("iframe") << "iframeBox";
        QTest::newRow("fetch") << "fetchBox";
    }
    void embedSnippetsCopyTheirWholeCode()
    {
        QFETCH(QString, box);
        load(kBookingView);
        click(item("pill_embed"));
        const QString code = item(box)->property("code").toString();
        QVERIFY(code.contains(key()));
        // Each copy button is named after its box, so "iframeBox" leads to "iframeBoxCopy".
        click(item(box + "Copy"));
        QVERIFY(clipboard()->text() == code);
        QCOMPARE(messages()->text(), QString("\u2713 Snippet copied to clipboard!"));
        QCOMPARE(messages()->color(), QColor(0xFF1A73E8));
        QCOMPARE(messages()->durationMs(), 2000);
    }

    // A preset is a choice held by the view-model: it recolours the preview's button, while the
    // store's revision and the key must be the same at the end as before the first click.
    void brandPresetChangesOnlyThePreview()
    {
        load(kBookingView);
        auto* vm = m_view.item->property("viewModel").value<QObject*>();
        click(item("pill_branding"));
        QCOMPARE(vm->property("selectedBrandColor").value<QColor>(), QColor(0xFF1A73E8));
        // The object names are built from the preset's visible name, spaces included.
        QVERIFY(item("preset_Google Blue")->property("selected").toBool());
        const QString keyBefore = key();
        const int revision = m_store->revision();

        click(item("preset_Luxury Gold"));
        QCOMPARE(vm->property("selectedBrandColor").value<QColor>(), QColor(0xFFC59B27));
        QCOMPARE(item("bookNowButton")->property("fillColor").value<QColor>(), QColor(0xFFC59B27));
        QVERIFY(item("preset_Luxury Gold")->property("selected").toBool());
        QVERIFY(!item("preset_Google Blue")->property("selected").toBool());
        click(item("preset_Burgundy Wine"));
        QCOMPARE(vm->property("selectedBrandColor").value<QColor>(), QColor(0xFF9C27B0));
        QCOMPARE(m_store->revision(), revision);
        QVERIFY(key() == keyBefore);
    }

    void baseUrlCopiesTheAddress()
    {
        load(kBookingView);
        QCOMPARE(textOf(item("baseUrlText")), QString("https://cloud.example.test/backend/index.php/api/v1/public"));
        // The tenant id is shown in capitals on this line; the test response dialog gives the same
        // id in lower case, as d101.
        QCOMPARE(textOf(item("prefixLine")), QString("Mapped to dynamic tenant table prefix: D101"));
        click(item("copyBaseUrlButton"));
        QCOMPARE(clipboard()->text(), QString("https://cloud.example.test/backend/index.php/api/v1/public"));
        QCOMPARE(messages()->text(), QString("\u2713 API Base URL copied!"));
        QCOMPARE(messages()->durationMs(), 2000);
    }

    // --- dialogs ---

    void testResponseIsValidJsonWithTheStoreValues_data()
    {
        QTest::addColumn<int>("propertyIndex");
        QTest::addColumn<QString>("provisionedName");
        QTest::addColumn<QString>("expectedName");
        // An index of 0 or more switches to an existing property. The last row uses -1, which
        // makes the test create a property with the given name instead.
        QTest::newRow("seed hotel") << 0 << QString() << "The Grand Azure Luxury Hotel";
        QTest::newRow("apartments") << 1 << QString() << "Azure Horizon Serviced Apartments";
        // Quotes and backslashes have to be escaped when the response text is built, or it would
        // not parse as JSON. After parsing, the name must come back exactly as it was given.
        QTest::newRow("quote and backslash") << -1 << "The \"Blue\" Inn \\ Annex"
                                             << "The \"Blue\" Inn \\ Annex";
    }
    void testResponseIsValidJsonWithTheStoreValues()
    {
        QFETCH(int, propertyIndex);
        QFETCH(QString, provisionedName);
        QFETCH(QString, expectedName);
        if (propertyIndex >= 0) {
            m_store->switchPropertyAt(propertyIndex);
        } else {
            PropertyModel property{77, ui::s(provisionedName), "BLUE", "hotel", "EUR", 7.0};
            // Done before the view is loaded. The expected name in this row is the new property's,
            // so creating it must also make it the current one.
            m_store->mutableState().provisionProperty(property);
        }
        load(kBookingView);
        openFrom("testApiButton");
        QVERIFY(isOpen("testApiDialog"));
        QVERIFY(textOf(inDialog("testApiDialog", "testRequestText")) ==
                "Request: GET /api/v1/public/property\nX-API-Key: " + key());

        const QString response = textOf(inDialog("testApiDialog", "testResponseText"));
        // The number of lines is fixed as well, since the parser would accept the same data
        // written on a single line.
        QCOMPARE(response.split('\n').size(), 13);
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(response.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject data = doc.object().value("data").toObject();
        QCOMPARE(doc.object().value("success").toBool(), true);
        QCOMPARE(data.value("tenant_dataid").toString(), QString("d101"));
        QCOMPARE(data.value("property_name").toString(), expectedName);
        // USD and 12.0 are expected in every row, even for the property created with EUR and 7.0;
        // the name is the one expected value that varies between the rows.
        QCOMPARE(data.value("currency").toString(), QString("USD"));
        // Checked in the raw text, because after parsing 12 and 12.0 are the same number and the
        // written form would be lost.
        QVERIFY(response.contains("\"tax_rate\": 12.0,"));
        QCOMPARE(data.value("available_units").toInt(), 4);

        click(inDialog("testApiDialog", "testCloseButton"));
        QTRY_VERIFY(popupAtRest(dialog("testApiDialog")));
        QVERIFY(!isOpen("testApiDialog"));
    }

    void packageDialogCancelAndDownload_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("opener");
        QTest::newRow("booking header") << kBookingView << "downloadWebsiteButton";
        QTest::newRow("settings header") << kSettingsView << "headerDownloadButton";
        QTest::newRow("settings package card") << kSettingsView << "packageDownloadCardButton";
    }
    // Opens the dialog twice from the same button. The first round cancels and must leave the
    // clipboard and the messages alone; the second downloads and must change both. Doing both in
    // one view also shows that the dialog can be opened again.
    void packageDialogCancelAndDownload()
    {
        QFETCH(QString, view);
        QFETCH(QString, opener);
        load(view.toUtf8().constData());
        const int serial = messages()->serial();
        openFrom(opener);
        QVERIFY(isOpen("packageDialog"));
        QVERIFY(textOf(inDialog("packageDialog", "packageKeyLine")) == "Pre-configured with your API Key: " + key());
        QCOMPARE(textOf(inDialog("packageDialog", "packageEndpointLine")),
                 QString("API Endpoint: https://cloud.example.test/backend/index.php/api/v1/public"));
        // Collects the texts from the dialog's content item, since lines such as the file names
        // are looked up by their wording and not by an object name.
        const QStringList texts = visibleTexts(dialog("packageDialog")->property("contentItem").value<QQuickItem*>());
        QVERIFY(
            texts.contains("\u2022 Luxury responsive booking portal customized with The Grand Azure Luxury Hotel."));
        QVERIFY(texts.contains("README.md"));

        click(inDialog("packageDialog", "packageCancelButton"));
        QTRY_VERIFY(popupAtRest(dialog("packageDialog")));
        QVERIFY(!isOpen("packageDialog"));
        QCOMPARE(clipboard()->text(), QString("before"));
        QCOMPARE(messages()->serial(), serial);

        openFrom(opener);
        click(inDialog("packageDialog", "packageDownloadButton"));
        QTRY_VERIFY(popupAtRest(dialog("packageDialog")));
        QVERIFY(!isOpen("packageDialog"));
        // Download puts the key alone on the clipboard. This and the message below hold the key,
        // so they are compared inside QVERIFY.
        QVERIFY(clipboard()->text() == key());
        QVERIFY(messages()->text() ==
                "\u2713 Package ready! API Key \"" + key() + "\" copied. Files located in `h:/pms/booking-site/`.");
        QCOMPARE(messages()->color(), QColor(0xFF10B981));
        QCOMPARE(messages()->durationMs(), 4000);
    }

    void publishingGuideOpensAndCloses_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("opener");
        QTest::newRow("booking") << kBookingView << "publishGuideButton";
        QTest::newRow("settings") << kSettingsView << "deployGuideButton";
    }
    void publishingGuideOpensAndCloses()
    {
        QFETCH(QString, view);
        QFETCH(QString, opener);
        load(view.toUtf8().constData());
        const QString clip = clipboard()->text();
        openFrom(opener);
        QVERIFY(isOpen("publishGuideDialog"));
        const QStringList texts =
            visibleTexts(dialog("publishGuideDialog")->property("contentItem").value<QQuickItem*>());
        // The example host comes from the shared constant, so the guide and this check change
        // together when it does.
        QVERIFY(texts.contains("1. Standalone Domain (e.g. " + ui::q(std::string(kExampleBookingHost)) + "):"));
        QVERIFY(texts.contains("3. Styling & Personalization:"));
        click(inDialog("publishGuideDialog", "guideUnderstoodButton"));
        QTRY_VERIFY(popupAtRest(dialog("publishGuideDialog")));
        QVERIFY(!isOpen("publishGuideDialog"));
        QCOMPARE(clipboard()->text(), clip);
    }

    // --- settings ---

    void curlCopyTakesOnlyTheAvailabilityRequest()
    {
        load(kSettingsView);
        const QString example = textOf(item("requestExampleText"));
        const QStringList lines = example.split('\n');
        QCOMPARE(lines.size(), 9);
        click(item("copyCurlButton"));
        QVERIFY(clipboard()->text() == lines[1] + "\n" + lines[2]);
        // The command ends with the whole key and its closing quote, even though the card on the
        // same screen stays masked, as the last check confirms.
        QVERIFY(clipboard()->text().endsWith("X-Tenant-Api-Key: " + key() + "\""));
        QCOMPARE(messages()->text(), QString("\u2713 cURL command copied!"));
        QCOMPARE(messages()->color(), QColor(0xFF10B981));
        QCOMPARE(messages()->durationMs(), 4000);
        QVERIFY(textOf(item("settingsKeyText")) == masked());
    }

    void settingsStartsOnTheApiTabAndTilesSwitch()
    {
        load(kSettingsView);
        QCOMPARE(textOf(item("tenantBadge")), QString("TENANT D101"));
        QVERIFY(item("category_api_booking")->property("selected").toBool());
        QVERIFY(item("settingsKeyCard")->isVisible());
        // The sections that are not chosen do not exist at all, so the lookup gives null instead
        // of a hidden item.
        QCOMPARE(item("profileCard"), nullptr);
        QCOMPARE(item("staffRolesCard"), nullptr);
        click(item("category_roles"));
        QCOMPARE(item("settingsKeyCard"), nullptr);
        QVERIFY(item("staffRolesCard")->isVisible());
        // Reveal state survives a trip through the other tabs.
        click(item("category_api_booking"));
        click(item("settingsRevealButton"));
        click(item("category_property_profile"));
        click(item("category_api_booking"));
        // The card is removed and built again between the two visits, so the revealed state has to
        // live outside it, in the view-model, for the key to be shown whole here.
        QVERIFY(textOf(item("settingsKeyText")) == key());
    }

    // The form belongs to the screen: it takes its first values from the store, then keeps what is
    // typed through saving, a property switch and a change of tab. Saving shows a message and
    // leaves the store as it was. Only a newly built screen reads the store's name again.
    void profileFormKeepsTypedTextAndNeverChangesTheStore()
    {
        load(kSettingsView);
        click(item("category_property_profile"));
        QQuickItem* name = item("profileNameField");
        QVERIFY(name);
        QCOMPARE(name->property("text").toString(), QString("The Grand Azure Luxury Hotel"));
        QCOMPARE(item("profileCurrencyField")->property("text").toString(), QString("USD"));
        QCOMPARE(item("profileTimesField")->property("text").toString(), QString());
        QVERIFY(item("profileTimesField")->property("readOnly").toBool());

        // The named item is a wrapper; the input that takes the mouse and the keys is the one in
        // its field property.
        auto* field = name->property("field").value<QQuickItem*>();
        click(field);
        // Selects the present name first, so that the typed text replaces it instead of being
        // added to it.
        QTest::keySequence(m_view.window.get(), QKeySequence::SelectAll);
        for (const char c : QByteArray("Azure Typed Name"))
            QTest::keyClick(m_view.window.get(), c);
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(name->property("text").toString(), QString("Azure Typed Name"));

        click(item("saveProfileButton"));
        QCOMPARE(messages()->text(), QString("\u2713 Property profile settings saved successfully!"));
        QCOMPARE(messages()->color(), QColor(0xFF10B981));
        // The name is read in two ways, as the store's current property and as the first entry in
        // its list, so a write to either one would be noticed.
        QCOMPARE(m_store->propertyName(), QString("The Grand Azure Luxury Hotel"));
        QCOMPARE(m_store->properties()->get(0, "name").toString(), QString("The Grand Azure Luxury Hotel"));
        QCOMPARE(ui::q(m_store->state().currentProperty().currency), QString("USD"));

        // A property switch rebuilds nothing of the form.
        m_store->switchPropertyAt(1);
        QVERIFY(waitForFrame(m_view.window.get()));
        QCOMPARE(item("profileNameField")->property("text").toString(), QString("Azure Typed Name"));
        // Nor does visiting another tab.
        click(item("category_roles"));
        click(item("category_property_profile"));
        QCOMPARE(item("profileNameField")->property("text").toString(), QString("Azure Typed Name"));
        // The store did move to the second property. The field keeping its text is therefore the
        // form's doing, not a sign that the switch failed.
        QCOMPARE(m_store->propertyName(), QString("Azure Horizon Serviced Apartments"));

        // A new screen starts from the store's name again.
        m_view = {};
        load(kSettingsView);
        click(item("category_property_profile"));
        QCOMPARE(item("profileNameField")->property("text").toString(), QString("Azure Horizon Serviced Apartments"));
    }

    // The five profile texts take any length: a long paste arrives whole in the field
    // and in the screen's form, and so does a long text set from outside.
    void profileFieldsTakeTextOfAnyLength_data()
    {
        QTest::addColumn<QString>("field");
        // Kept as a QByteArray because QObject's property functions take a plain C string.
        QTest::addColumn<QByteArray>("formValue");
        QTest::newRow("display name") << "profileNameField" << QByteArray("profileName");
        QTest::newRow("domain") << "profileDomainField" << QByteArray("profileDomain");
        QTest::newRow("phone") << "profilePhoneField" << QByteArray("profilePhone");
        QTest::newRow("email") << "profileEmailField" << QByteArray("profileEmail");
        QTest::newRow("currency") << "profileCurrencyField" << QByteArray("profileCurrency");
    }
    void profileFieldsTakeTextOfAnyLength()
    {
        QFETCH(QString, field);
        QFETCH(QByteArray, formValue);
        load(kSettingsView);
        click(item("category_property_profile"));
        QQuickItem* wrapper = item(field);
        QVERIFY(wrapper);
        auto* input = wrapper->property("field").value<QQuickItem*>();
        QVERIFY(input);
        auto* form = m_view.item->property("viewModel").value<QObject*>();
        QVERIFY(form);

        // 40 000 characters, each stretch numbered so a cut anywhere shows.
        QString longText;
        // Each stretch, such as "00000 Azure ", is 12 characters, so the loop stops after 3334 of
        // them at 40008 characters and truncate() takes off the last 8. The highest number used is
        // 3333, which fits the five digits.
        for (int i = 0; longText.size() < 40000; ++i)
            longText += QStringLiteral("%1 Azure ").arg(i, 5, 10, QLatin1Char('0'));
        longText.truncate(40000);
        QGuiApplication::clipboard()->setText(longText);
        click(input);
        QTest::keyClick(m_view.window.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_view.window.get(), Qt::Key_V, Qt::ControlModifier);
        // The sizes are compared first so that a cut text reports two numbers; the contents are
        // then compared with QVERIFY, which does not print 40 000 characters.
        QCOMPARE(input->property("text").toString().size(), longText.size());
        QVERIFY(input->property("text").toString() == longText);
        QVERIFY(form->property(formValue.constData()).toString() == longText);

        const QString longer = longText + QStringLiteral("!");
        // Sets the form from outside after the field has been edited by hand. The extra character
        // makes the length 40 001, which shows that the field still follows the form and was not
        // cut loose by the paste.
        form->setProperty(formValue.constData(), longer);
        QCOMPARE(input->property("text").toString().size(), longer.size());
        QVERIFY(form->property(formValue.constData()).toString() == longer);
    }

    // The sandbox badge's shield is drawn in amber in both themes, while its words keep
    // the badge's own colour.
    void sandboxShieldIsAmber_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("words");
        QTest::newRow("light") << false << QColor(0xB0, 0x60, 0x00);
        QTest::newRow("dark") << true << QColor(0xF5, 0x9E, 0x0B);
    }
    void sandboxShieldIsAmber()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, words);
        setDarkTheme(dark);
        // The theme is not part of the test's own store or view, so it is set back here. The scope
        // guard does that even when a failed check returns early.
        const auto lightAgain = qScopeGuard([] { setDarkTheme(false); });
        load(kBookingView);
        const QString sandbox = QStringLiteral("Scoped Public Sandbox \u2022 No GL Access");
        QQuickItem* badge = findByAccessibleName(m_view.item, sandbox);
        QVERIFY(badge);
        // The icon is itself a text item whose content is the glyph's name, so it is found by the
        // word "shield".
        QQuickItem* shield = findShownText(badge, QStringLiteral("shield"));
        QQuickItem* label = findShownText(badge, sandbox);
        QVERIFY(shield && label);
        QCOMPARE(notDrawnReason(label), QString());
        QCOMPARE(notDrawnReason(shield), QString());
        const QColor amber(0xF5, 0x9E, 0x0B);
        // Allows 12 steps in each channel. In the light theme the words have a red of 176 against
        // the amber's 245, a difference of 69, so a shield drawn in the words' colour cannot pass
        // as amber there.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 &&
                   std::abs(a.blue() - b.blue()) <= 12;
        };
        // The glyph's own colour is its pixel farthest from the badge's fill.
        const QRect r = shield->mapRectToScene(QRectF(0, 0, shield->width(), shield->height())).toAlignedRect();
        // Kept outside the lambda so that the failure message can name the colour found by the
        // last attempt.
        QColor glyph;
        const auto drawn = [&] {
            const QImage image = m_view.window->grabWindow();
            // Samples the fill three pixels to the left of the shield at half its height, which is
            // inside the badge but off the glyph.
            const QColor fill = image.pixelColor(QPoint(r.left() - 3, r.center().y()));
            // Starts below any possible distance, so the first pixel is always taken and glyph
            // always holds a colour.
            int farthest = -1;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Adds up the differences of the three channels. Smoothed edge pixels are a
                    // mix of fill and glyph and so lie nearer to the fill, which makes the
                    // farthest pixel one from the solid part of the glyph.
                    const int d = std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                                  std::abs(c.blue() - fill.blue());
                    if (d > farthest) {
                        farthest = d;
                        glyph = c;
                    }
                }
            return near(glyph, amber);
        };
        // The theme fades in over a moment.
        QTRY_VERIFY2(drawn(), qPrintable(glyph.name()));
        QTRY_VERIFY2(near(label->property("color").value<QColor>(), words),
                     qPrintable(label->property("color").value<QColor>().name()));
    }

    void staffListShowsEveryLoginWithItsRole()
    {
        // A login without a name, made before the view is loaded. Its row is expected to show the
        // address and the role's readable title, with front_desk appearing as "Front Desk Agent".
        m_store->mutableState().createStaffCredential("nameless@example.test", "", "", "front_desk");
        load(kSettingsView);
        click(item("category_roles"));
        auto* list = item("settingsStaffList");
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), 8);
        // Room for eight rows of at least 64 pixels, 512 in all, so the list shows its rows in
        // full instead of scrolling inside a smaller height.
        QVERIFY(list->height() >= 8 * 64);
        const QStringList texts = visibleTexts(list);
        QVERIFY(texts.contains("SUPER_ADMIN"));
        QVERIFY(texts.contains("gregor.ashdown@azure-d101.corvelpms.com \u2022 Role: Super Administrator"));
        QVERIFY(texts.contains("nameless@example.test \u2022 Role: Front Desk Agent"));
        // The texts come in drawing order, and this fixes the place of the role code within its
        // row: the third text after the first single letter "G".
        QCOMPARE(texts.indexOf("SUPER_ADMIN"), texts.indexOf("G") + 3);

        // "Add Staff Login" changes nothing and opens nothing: logins are made on the
        // staff screen. Pressed by mouse, Enter and Space.
        const int revision = m_store->revision();
        QQuickItem* add = item("addStaffLoginButton");
        QVERIFY(add);
        click(add);
        // Key presses go to the item with focus, so the button has to take it before Enter and
        // Space can reach it.
        add->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_view.window.get(), Qt::Key_Return);
        QTest::keyClick(m_view.window.get(), Qt::Key_Space);
        QTRY_VERIFY(popupsAtRest(m_view.item));
        // Dialogs are made when first opened: none may have been made, and no pop-up shows.
        for (QObject* o : m_view.item->findChildren<QObject*>()) {
            // The popup classes are private to Qt, so they are recognised by class name. A plain
            // popup, such as a tooltip, may exist as long as it is hidden; a dialog may not exist
            // at all.
            if (!o->inherits("QQuickPopup"))
                continue;
            QVERIFY2(!o->inherits("QQuickDialog"), qPrintable(o->objectName()));
            QVERIFY2(!o->property("visible").toBool(), qPrintable(o->objectName()));
        }
        QCOMPARE(m_store->revision(), revision);
        QCOMPARE(m_store->staffUsers()->count(), 8);
    }
};

// Screen state across store notifications and module changes, in the shell.
class BookingSettingsShellTest : public QObject {
    Q_OBJECT

private:
    // Declared before the view, which holds a plain pointer to it, and released after it in
    // cleanup().
    std::unique_ptr<ui::Store> m_store;
    LoadedView m_view;
    WarningGuard* m_guard = nullptr;

    ui::ShellModel* shell() const { return m_view.item->property("model").value<ui::ShellModel*>(); }
    // Read from the shell on each call, because a change of module can replace the screen.
    // Pointers obtained through screen(), vm() or item() must not be kept across show().
    QQuickItem* screen() const { return m_view.item->property("screen").value<QQuickItem*>(); }
    QObject* vm() const { return screen()->property("viewModel").value<QObject*>(); }
    QQuickItem* item(const QString& name) const { return findItem(screen(), name); }
    // Navigates through the shell's model, as code and not as a click on the rail, then waits for
    // a drawn frame so that the new screen is there before anything is looked up in it.
    void show(const char* module)
    {
        shell()->navigateToModule(QString::fromUtf8(module));
        QVERIFY(waitForFrame(m_view.window.get()));
    }

private slots:
    void init()
    {
        m_guard = new WarningGuard();
        m_store = makeStore();
        // The whole shell is loaded once for each test, and the tests move between modules inside
        // it. item() searches only the screen shown at that moment.
        m_view = loadView("shell/NavigationShell.qml", {{"store", QVariant::fromValue(m_store.get())}}, 1600, 1800);
        QVERIFY(m_view.item);
    }
    void cleanup()
    {
        m_view = {};
        m_store.reset();
        expectNoWarnings(m_guard);
    }

    void bookingStateSurvivesNotificationsAndResetsOnLeaving()
    {
        show("booking_site");
        QVERIFY(vm());
        click(item("revealButton"));
        click(item("pill_branding"));
        click(item("preset_Emerald Mint"));
        QCOMPARE(vm()->property("selectedBrandColor").value<QColor>(), QColor(0xFF00897B));

        // A property switch and a theme change both make the store notify its listeners. Neither
        // may reset the reveal, the chosen section or the brand colour.
        m_store->switchPropertyAt(1);
        m_store->toggleTheme();
        QVERIFY(waitForFrame(m_view.window.get()));
        QVERIFY(vm()->property("keyCard").value<QObject*>()->property("revealed").toBool());
        QCOMPARE(vm()->property("activeSection").toString(), QString("branding"));
        QCOMPARE(vm()->property("selectedBrandColor").value<QColor>(), QColor(0xFF00897B));
        QVERIFY(item("keyText")->property("text").toString() == ui::q(m_store->state().tenantApiKey()));

        // Leaving for another module and coming back must give a fresh state. The new card starts
        // masked even though it was left revealed, so the key does not stay on show.
        show("dashboard");
        show("booking_site");
        QVERIFY(!vm()->property("keyCard").value<QObject*>()->property("revealed").toBool());
        QCOMPARE(vm()->property("activeSection").toString(), QString("overview"));
        QCOMPARE(vm()->property("selectedBrandColor").value<QColor>(), QColor(0xFF1A73E8));
        QVERIFY(item("keyText")->property("text").toString() == ui::q(maskApiKey(m_store->state().tenantApiKey())));
    }

    void settingsStateResetsOnLeaving()
    {
        show("settings");
        click(item("settingsRevealButton"));
        click(item("category_roles"));
        // Goes by way of the other screen that has a key card, so the check also covers state
        // carried over between the two.
        show("booking_site");
        show("settings");
        QVERIFY(!vm()->property("keyCard").value<QObject*>()->property("revealed").toBool());
        QCOMPARE(vm()->property("activeCategory").toString(), QString("api_booking"));
    }

    void aKeyRegeneratedInSettingsShowsOnTheBookingSite()
    {
        show("settings");
        const QString before = ui::q(m_store->state().tenantApiKey());
        click(item("settingsRegenerateButton"));
        // Looked up after the click, since the dialog is made when it is first opened.
        QObject* dialog = findByName(screen(), "regenerateDialog");
        QTRY_VERIFY(popupAtRest(dialog));
        click(findItem(dialog, "regenerateConfirmButton"));
        QTRY_VERIFY(popupAtRest(dialog));
        const QString now = ui::q(m_store->state().tenantApiKey());
        QVERIFY(now != before);

        show("booking_site");
        // The booking screen starts masked, so the key has to be revealed before it can be
        // compared whole.
        click(item("revealButton"));
        QVERIFY(item("keyText")->property("text").toString() == now);
        QVERIFY(item("setupStep2")->property("text").toString().contains(now));
        // Read from the view-model because the embed section, which shows these snippets, is not
        // built while the overview is active.
        QVERIFY(vm()->property("iframeSnippet").toString().contains(now));
        QVERIFY(vm()->property("fetchSnippet").toString().contains(now));
    }

    // Rows whose titles wrap are placed again once the screen has its width: the key
    // tile sits in the middle of the card's title row, clear of the key field, and the
    // code example's title beside its icon, whatever screen was shown before, however
    // the window was resized and in either theme.
    void wrappingTitleRowsSettleAtEveryWidth_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("after the booking website") << QString("booking_site");
        QTest::newRow("after the dashboard") << QString("dashboard");
    }
    // Tries four widths in both themes, eight combinations for each data row, all within one
    // running shell, so that sizes left over from the previous round get a chance to cause
    // trouble.
    void wrappingTitleRowsSettleAtEveryWidth()
    {
        QFETCH(QString, before);
        // Maps the middle of an item to the scene, so that items of different heights can be
        // compared: one that is 48 high and starts at 100 has its middle at 124.
        const auto centreY = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height() / 2)).y(); };
        const auto rect = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        for (int width : {1200, 1280, 1600, 1900}) {
            for (bool dark : {false, true}) {
                const QString where = QString("%1 px, %2").arg(width).arg(dark ? "dark" : "light");
                m_view.window->resize(width, 1000);
                // The store offers a toggle and no direct setting, so it is called only when the
                // present theme is the wrong one.
                if (m_store->isDarkMode() != dark)
                    m_store->toggleTheme();
                // Going to another module first makes settings come up anew at the current width,
                // instead of only being resized in place.
                show(before.toUtf8().constData());
                show("settings");
                QQuickItem* card = item("settingsKeyCard");
                QVERIFY(card);
                QQuickItem* tile = findItem(card, "keyTile");
                QQuickItem* header = findItem(card, "keyHeader");
                QQuickItem* field = findItem(card, "keyField");
                QVERIFY(tile && header && field);
                // Retried, because a wrapped title may need more than one layout pass to settle.
                // With the row's middle at 124, the tile's may lie between 123 and 125.
                QTRY_VERIFY2(
                    qAbs(centreY(tile) - centreY(header)) <= 1.0,
                    qPrintable(
                        QString("%1: tile at %2, its row at %3").arg(where).arg(centreY(tile)).arg(centreY(header))));
                QVERIFY2(rect(tile).bottom() <= rect(field).top(), qPrintable(where));
                // Being centred is not enough: a tile taller than its row would still have the
                // right middle, so its whole rectangle must lie inside the row.
                QVERIFY2(rect(header).contains(rect(tile)), qPrintable(where));
                QQuickItem* icon = item("curlIcon");
                QQuickItem* heading = item("curlHeading");
                QVERIFY(icon && heading);
                // On one line, the heading's middle is its text's middle.
                QCOMPARE(heading->property("lineCount").toInt(), 1);
                QTRY_VERIFY2(
                    qAbs(centreY(icon) - centreY(heading)) <= 1.0,
                    qPrintable(
                        QString("%1: icon at %2, heading at %3").arg(where).arg(centreY(icon)).arg(centreY(heading))));
            }
        }
    }

    // The login's role is changed while the shell is running. Asking for either module must then
    // leave the dashboard on show, whether the request comes first or after another refused one.
    void hiddenForLoginsWithoutPropertiesManage()
    {
        m_store->setDemoRole("front_desk");
        QVERIFY(waitForFrame(m_view.window.get()));
        show("booking_site");
        QCOMPARE(shell()->shownModule(), QString("dashboard"));
        show("settings");
        QCOMPARE(shell()->shownModule(), QString("dashboard"));
    }
};

// Written by hand because two test classes share one program. The application object comes first,
// since the windows and the clipboard need it, and it outlives both classes.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    int status = 0;
    {
        BookingSettingsTest screens;
        // qExec() returns the number of failed tests. Combining with OR keeps any failure visible
        // but is not a sum: 1 and then 3 give 3. What matters is that the result is 0 exactly when
        // both runs return 0.
        status |= QTest::qExec(&screens, argc, argv);
    }
    {
        BookingSettingsShellTest shell;
        status |= QTest::qExec(&shell, argc, argv);
    }
    return status;
}

#include "booking_settings_test.moc"
