#pragma once

// Plays a user at the real window: looks at what is on screen (the open pop-up, or
// the shell and its screen when none is open), picks something a user could do
// there and does it with the mouse or the keyboard. Knows the console only by the
// object names of its controls and by the kinds of Qt Quick controls it is built of.

#include "soak_inputs.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace corvel::soak {

class Driver {
public:
    Driver(QQuickWindow* window, Rng& rng);

    // Performs one action and lets its effects settle; returns what was done, or an
    // empty text when the chosen action was not possible on this screen.
    QString step();

    // Where a click on `item` goes: the middle of the part of it a user sees (inside
    // the window and every clipping area around it), on a whole pixel of the window.
    // None when no part of it shows, so no input is ever sent outside the window.
    std::optional<QPoint> aimAt(QQuickItem* item) const;

    // Runs events until `done` holds or `ms` have passed; false on timeout.
    static bool waitFor(const std::function<bool()>& done, int ms);
    // Until every pop-up has finished opening or closing (bounded).
    void settle();
    // Whether a pop-up of one of these names is on screen (opening, open or closing).
    bool showing(const QStringList& objectNames) const;

private:
    // --- what is on screen ---
    QList<QObject*> popups() const;                // every pop-up but tool tips
    QObject* topPopup() const;                     // the open pop-up a user faces, if any
    static QQuickItem* popupItem(QObject* popup);  // the item the pop-up is drawn as
    QQuickItem* layerRoot(QObject* popup) const;   // where the user can act right now
    bool reachable(QQuickItem* item) const;        // shown, enabled, on screen, not clipped
    QPointF centre(QQuickItem* item) const;
    QList<QQuickItem*> collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted) const;
    QQuickItem* named(QQuickItem* root, const QString& objectName) const;
    bool popupsAtRest() const;

    // --- actions; each returns its description or an empty text ---
    QString clickRail();
    QString ctrlDigit();
    QString otherShortcut();
    QString toggleTheme();
    QString resize();
    QString openDialog();
    QString clickSomething(QQuickItem* layer);
    QString typeIntoField(QQuickItem* layer);
    QString fillForm(QQuickItem* layer);
    QString enterInField(QQuickItem* layer);
    QString chooseInDropDown(QQuickItem* layer);
    QString confirmPopup(QObject* popup);
    QString dismissPopup(QObject* popup);
    QString pressKey();
    QString scroll(QQuickItem* layer);
    QString drag(QQuickItem* layer);
    QString hover();
    QString clickAnywhere();
    QString doubleClick(QQuickItem* layer);

    // --- input ---
    void click(const QPointF& at);
    void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    QString typeText(QQuickItem* field, const QString& text);

    QString describe(QObject* o) const;

    QQuickWindow* m_window;
    Rng& m_rng;
};

}  // namespace corvel::soak
