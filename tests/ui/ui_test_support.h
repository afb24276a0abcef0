#pragma once

// Shared helpers of the UI tests: a store over a fixed clock, real QML loaded from
// the application module, and a message handler that turns every QML warning into
// a test failure.

#include "core/pms_state.h"
#include "message_service.h"
#include "shell_model.h"
#include "store.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace corvel::test {

// Collects warnings and criticals from Qt while it lives; tests assert that none came.
class WarningGuard {
public:
    WarningGuard();
    ~WarningGuard();
    WarningGuard(const WarningGuard&) = delete;
    WarningGuard& operator=(const WarningGuard&) = delete;
    QStringList take();
    static QStringList& messages();

private:
    QtMessageHandler m_previous;
};

// 2026-10-15 09:30:00 UTC
inline constexpr std::int64_t kFixedEpochMs = 1'792'056'600'000;

// Ends the guard (and clears the pointer); fails the current test if Qt warned
// while it lived, listing the warnings.
void expectNoWarnings(WarningGuard*& guard);

std::unique_ptr<ui::Store> makeStore(std::int64_t epochMs = kFixedEpochMs);

// A window with one QML file of the module loaded into it, sized w x h.
struct LoadedView {
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* item = nullptr;
};

QQmlEngine& sharedEngine();

// Switches the application's Theme singleton (which Main.qml binds to the store) to
// the dark or the light theme, for views loaded without Main.qml.
// The Theme singleton of the shared engine.
QObject* themeSingleton();
void setDarkTheme(bool dark);

// Loads qrc:/CorvelPms/<relativePath> with the given initial properties into a
// new window and returns once the window has drawn its first frame. Fails the
// current test (and returns an empty view) on errors.
LoadedView loadView(const QString& relativePath, const QVariantMap& properties, int width = 1280, int height = 720);

// First object below `root` (items, popups and their content) with that objectName.
QObject* findByName(QObject* root, const QString& objectName);
QQuickItem* findItem(QObject* root, const QString& objectName);
// Makes the dialogs called `dialogName` below `root` that are made on first use
// (LazyDialog), so they can be looked up before anything opens them; returns how many
// slots of that name there are.
int makeLazyDialogs(QObject* root, const QString& dialogName);
// First visible item whose Accessible name (or text) is exactly `name`.
QQuickItem* findByAccessibleName(QQuickItem* root, const QString& name);
// First visible Text below `root` (or `root` itself) showing exactly `text` (an icon
// shows its name).
QQuickItem* findShownText(QQuickItem* root, const QString& text);
// All texts shown below `root` (Text items that are visible).
QStringList visibleTexts(QQuickItem* root);
// One role of every row of a list model, as text, by the role's QML name; fails the
// current test when the model has no such role.
QStringList roleColumn(const QAbstractItemModel* model, const QByteArray& roleName);

// Empty when the Text item draws its text for the user to read: visible, laid out
// wider and taller than nothing, and not cut short (elided or truncated) while its
// whole text fits in the room it has. Otherwise what is wrong, for the failure message.
QString notDrawnReason(QQuickItem* text);

// Whether the popup (a dialog or sheet) named `name` below `root` is on screen.
bool popupVisible(QObject* root, const char* name);
// Whether the popup is neither opening nor closing: open with its enter transition
// over, or hidden with its exit transition over. True for no popup, so the assertion
// that follows the wait reports it.
bool popupAtRest(QObject* popup);
bool popupAtRest(QObject* root, const char* name);
// Whether every popup below `root` is at rest.
bool popupsAtRest(QObject* root);
// Empties the text field of the TextInputField named `fieldName` and types `text`
// into it key by key.
void typeInto(QQuickItem* root, const char* fieldName, const QString& text);

// Scrolls the ListView that holds `delegate` so that the delegate is fully shown.
void scrollIntoView(QQuickItem* delegate);
// Clicks the centre of an item with the mouse, then waits for the frame after it.
void click(QQuickItem* item);
// Waits until the window has drawn a frame asked for now: every binding, list
// delegate, layout and polish that was pending is applied and drawn. False when no
// frame came within the time.
bool waitForFrame(QQuickWindow* window, int timeoutMs = 5000);

}  // namespace corvel::test
