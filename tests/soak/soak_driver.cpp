/*
 * Drives a Quick window with random but plausible user input, one action per call of step(), and
 * answers with a sentence saying what was done. step() finds the topmost visible pop-up, takes its
 * item or else the window's content as the layer to act in, and draws a weighted action. Most
 * actions gather candidates by walking the item tree, choose one with the random generator and
 * send mouse, key, wheel or input-method events. An empty string from an action means it found
 * nothing to act on, and step() then draws again. Once a drawn action succeeds, settle() lets
 * deletions and pop-up transitions finish, because the next step looks everything up afresh.
 */
#include "soak_driver.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSet>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace corvel::soak {
namespace {

// Controls that open a pop-up, and the pop-up they open ("" for controls that act
// at once). A trailing '*' matches every object name that starts with the rest.
// The top bar's two are on every screen; they are drawn less often, so the
// screens' own dialogs get their share.
struct Opener {
    const char* control;
    const char* popup;
    // The share of a control relative to the others on screen, not a percentage. With
    // checkInButton (6), provisioningButton (1) and loginChip (2) showing, the chip is drawn 2
    // times in 9.
    int weight = 6;
};
constexpr Opener kOpeners[] = {
    {"checkInButton", "checkInDialog"},
    {"checkOutButton", ""},
    {"folioButton", ""},
    {"postChargeButton", "chargeDialog"},
    {"collectPaymentButton", "paymentDialog"},
    {"printInvoiceButton", "invoicePreviewDialog"},
    {"addReservationButton", "newReservationDialog"},
    {"newReservationButton", ""},
    {"addStoreLeaseButton", "newLeaseDialog"},
    {"tenantBillingButton", ""},
    {"addStaffButton", "credentialDialog"},
    {"addStaffLoginButton", ""},
    {"regenerateButton", "regenerateDialog"},
    {"settingsRegenerateButton", "regenerateDialog"},
    {"provisioningButton", "provisioningDialog", 1},
    {"loginChip", "staffSwitcher", 2},
    {"journalButton", "journalDialog"},
    {"testApiButton", "testApiDialog"},
    {"downloadWebsiteButton", "packageDialog"},
    {"headerDownloadButton", "packageDialog"},
    {"packageDownloadCardButton", "packageDialog"},
    {"publishGuideButton", "publishGuideDialog"},
    {"deployGuideButton", "publishGuideDialog"},
    {"unitCard_*", "unitActionSheet"},
    {"runAuditButton", ""},
    {"nightAuditButton", ""},
    {"nextStatusButton", ""},
    {"refreshBoardButton", ""},
    {"saveProfileButton", ""},
    {"revealButton", ""},
    {"settingsRevealButton", ""},
    {"roomMatrixButton", ""},
    {"viewAllButton", ""},
    {"tapeChartButton", ""},
};

// Compares case-sensitively, and a star counts only as the last character: "unitCard_*" accepts
// "unitCard_12", while a pattern without a star must equal the whole name.
bool matches(const QString& objectName, const char* pattern)
{
    const QString p = QString::fromLatin1(pattern);
    if (p.endsWith(QLatin1Char('*')))
        return objectName.startsWith(p.chopped(1));
    return objectName == p;
}

// The QML type of an object ("FilledButton" for FilledButton_QMLTYPE_12).
QString typeName(const QObject* o)
{
    QString name = QString::fromLatin1(o->metaObject()->className());
    const int cut = name.indexOf(QLatin1String("_QML"));
    // Cut before the prefix is stripped, so both kinds of name come out short: a QML type loses
    // its generated suffix, and QQuickTextInput becomes TextInput. confirmPopup() compares the
    // result with "FilledButton", so a change here alters which buttons it prefers, not just the
    // report.
    if (cut > 0)
        name.truncate(cut);
    if (name.startsWith(QLatin1String("QQuick")))
        name = name.mid(6);
    return name;
}

bool isButton(const QQuickItem* i)
{
    return i->inherits("QQuickAbstractButton");
}
bool isDropDown(const QQuickItem* i)
{
    return i->inherits("QQuickComboBox");
}
bool isTextField(const QQuickItem* i)
{
    // The toolkit's TextField and TextArea derive from these two classes, so they match as well.
    // Read-only ones are left out, because typing would not change them.
    if (i->inherits("QQuickTextInput") || i->inherits("QQuickTextEdit"))
        return !i->property("readOnly").toBool();
    return false;
}
bool isClickable(const QQuickItem* i)
{
    // Item delegates are covered by isButton(), since the toolkit derives them from its abstract
    // button.
    return isButton(i) || isDropDown(i) || i->inherits("QQuickMouseArea") || isTextField(i);
}

// The key a keyboard would report with a character; the text is what counts for
// text fields, the key for shortcuts.
Qt::Key keyFor(char32_t c)
{
    // Must come before the ASCII range: 'a' is 0x61, while Qt::Key_A is 0x41, so passing it
    // straight through would not give the letter's key. Capitals need no such step, as their code
    // is already the key's.
    if (c >= U'a' && c <= U'z')
        return Qt::Key(Qt::Key_A + int(c - U'a'));
    if (c >= 0x20 && c < 0x7F)
        return Qt::Key(c);
    // Key codes for Latin-1 letters are those of the capitals, so U+00E9 is raised to U+00C9,
    // which is Qt::Key_Eacute. Characters outside the basic plane do not fit one QChar and get
    // Key_unknown; their text still travels with the event.
    if (c < 0x10000)
        return Qt::Key(QChar(char16_t(c)).toUpper().unicode());
    return Qt::Key_unknown;
}

}  // namespace

Driver::Driver(QQuickWindow* window, Rng& rng) : m_window(window), m_rng(rng) {}

// Events are processed while the condition is polled, so animations and timers advance during the
// wait. The answer is false when the time runs out, and callers decide whether that matters.
bool Driver::waitFor(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

void Driver::settle()
{
    QCoreApplication::processEvents();
    // processEvents() does not by itself deliver deferred deletions when no event loop is running
    // around it, so they are sent explicitly. Otherwise objects given to deleteLater() could
    // linger in the trees that the next step walks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An opening or closing that does not finish in time is not a fault by itself;
    // a window that stopped answering is caught by the watchdog.
    waitFor([this] { return popupsAtRest(); }, 3000);
}

// --- what is on screen ---

bool Driver::showing(const QStringList& objectNames) const
{
    const QList<QObject*> all = popups();
    // Tests "visible" and not "opened", so a pop-up that is still fading in or out counts as
    // showing.
    return std::any_of(all.begin(), all.end(), [&](QObject* p) {
        return objectNames.contains(p->objectName()) && p->property("visible").toBool();
    });
}

// Lists closed pop-ups along with open ones, so callers check "visible" or "opened" themselves.
// Tool tips are left out, since they are not something to confirm or dismiss and would otherwise
// be taken for the top layer.
QList<QObject*> Driver::popups() const
{
    QList<QObject*> found;
    // An item can be reached both as a visual child and as an object child. Without this set it
    // would be walked and listed twice, and a cycle between the two relations would never end.
    QSet<QObject*> seen;
    std::vector<QObject*> todo{m_window};
    while (!todo.empty()) {
        QObject* o = todo.back();
        todo.pop_back();
        if (!o || seen.contains(o))
            continue;
        seen.insert(o);
        if (o->inherits("QQuickPopup") && !o->inherits("QQuickToolTip"))
            found.append(o);
        // Both relations are followed because neither is complete: a pop-up is a plain QObject,
        // seen only among object children, while an item's visual parent may differ from its
        // QObject parent.
        if (auto* item = qobject_cast<QQuickItem*>(o))
            for (QQuickItem* child : item->childItems())
                todo.push_back(child);
        for (QObject* child : o->children())
            todo.push_back(child);
    }
    return found;
}

// Finds the item that carries the pop-up on screen by climbing from its content item. Answers null
// for a null pop-up, one without content, or one whose content is not placed in a pop-up item.
QQuickItem* Driver::popupItem(QObject* popup)
{
    auto* content = popup ? popup->property("contentItem").value<QQuickItem*>() : nullptr;
    for (QQuickItem* p = content; p; p = p->parentItem())
        if (p->inherits("QQuickPopupItem"))
            return p;
    return nullptr;
}

// Picks the visible pop-up drawn last. Null means that none is visible, which step() takes as
// leave to use the whole screen.
QObject* Driver::topPopup() const
{
    QObject* top = nullptr;
    qreal topZ = 0;
    int topOrder = -1;
    for (QObject* p : popups()) {
        if (!p->property("visible").toBool())
            continue;
        QQuickItem* item = popupItem(p);
        if (!item)
            continue;
        const qreal z = item->z();
        // Siblings with equal z are painted in child order, so the later one lies on top. Two
        // pop-ups at z 0 with indexes 2 and 5 give the one at 5; an item without a parent counts
        // as index 0.
        const int order = item->parentItem() ? int(item->parentItem()->childItems().indexOf(item)) : 0;
        if (!top || z > topZ || (z == topZ && order > topOrder)) {
            top = p;
            topZ = z;
            topOrder = order;
        }
    }
    return top;
}

// A given pop-up confines the action to its own item, and the window's content is used only
// without one. The result may be null if the pop-up has no item; collect() answers an empty list
// for that.
QQuickItem* Driver::layerRoot(QObject* popup) const
{
    if (popup)
        return popupItem(popup);
    return m_window->contentItem();
}

// Answers the middle whole pixel of the part of the item that lies within the window and within
// its clipping ancestors, or nothing if no whole pixel is left. Items drawn over it are not
// considered.
std::optional<QPoint> Driver::aimAt(QQuickItem* item) const
{
    if (!item || !m_window)
        return std::nullopt;
    // Whole pixels of the window: an event at x == width is outside it.
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                       .intersected(QRectF(0, 0, m_window->width(), m_window->height()));
    // A clipping ancestor, such as a scrolling view, hides whatever lies beyond its own bounds
    // even where the window would still have room.
    for (QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->clip())
            shown = shown.intersected(p->mapRectToScene(QRectF(0, 0, p->width(), p->height())));
    // The two-point QRect includes its last pixel, hence the minus one. A strip from y 690.5 to
    // 704 covers pixels 691 to 703 and is aimed at 697. A strip from 10.2 to 10.8 gives 11 to 10,
    // an empty rectangle, and so no aim.
    const QRect pixels(QPoint(int(std::ceil(shown.left())), int(std::ceil(shown.top()))),
                       QPoint(int(std::ceil(shown.right())) - 1, int(std::ceil(shown.bottom())) - 1));
    if (shown.isEmpty() || pixels.isEmpty())
        return std::nullopt;
    return pixels.center();
}

QPointF Driver::centre(QQuickItem* item) const
{
    // Controls the caller found are aimed at where they show; one that shows nowhere
    // is aimed at its middle, kept inside the window.
    if (const auto at = aimAt(item))
        return QPointF(*at);
    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // The last pixel is one less than the size, so a 914 wide window allows x up to 913. The inner
    // max keeps the upper bound from dropping below the lower one, which std::clamp requires.
    return QPointF(std::clamp(c.x(), 0.0, std::max(0.0, m_window->width() - 1.0)),
                   std::clamp(c.y(), 0.0, std::max(0.0, m_window->height() - 1.0)));
}

// Decides whether a mouse user could hit the item. The actions that click a chosen control check
// this first; those that set the focus directly may do without it. It accepts null, so the result
// of named() can be passed straight in.
bool Driver::reachable(QQuickItem* item) const
{
    // Visibility and enabled state already take the ancestors into account, so asking the item
    // alone is enough.
    if (!item || !item->isVisible() || !item->isEnabled() || item->width() < 1 || item->height() < 1)
        return false;
    // Opacity, unlike visibility, is reported per item, so every ancestor has to be asked: a fully
    // opaque button in a panel faded to 0 cannot be seen.
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (p->opacity() < 0.05)
            return false;
    return aimAt(item).has_value();
}

// Walks the tree depth first, parents before children, and tests the root too. `wanted` is called
// only for visible, enabled items.
QList<QQuickItem*> Driver::collect(QQuickItem* root, const std::function<bool(QQuickItem*)>& wanted) const
{
    QList<QQuickItem*> found;
    if (!root)
        return found;
    std::vector<QQuickItem*> todo{root};
    while (!todo.empty()) {
        QQuickItem* item = todo.back();
        todo.pop_back();
        // Skips the whole subtree, not just the item, because children of a hidden or disabled
        // item are hidden or disabled with it.
        if (!item->isVisible() || !item->isEnabled())
            continue;
        if (wanted(item))
            found.append(item);
        const QList<QQuickItem*> children = item->childItems();
        // Reversed, so the list comes out in the order of the item tree.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            todo.push_back(*it);
    }
    return found;
}

// Answers the first match in tree order, or null. A hidden or disabled item is not found, even if
// its name matches.
QQuickItem* Driver::named(QQuickItem* root, const QString& objectName) const
{
    const auto list = collect(root, [&](QQuickItem* i) { return i->objectName() == objectName; });
    return list.isEmpty() ? nullptr : list.first();
}

// During an opening transition a pop-up is visible but not yet opened, and during a closing one it
// is no longer opened but still visible. The two properties agree only when it is fully open or
// fully closed.
bool Driver::popupsAtRest() const
{
    for (QObject* p : popups())
        if (p->property("visible").toBool() != p->property("opened").toBool())
            return false;
    return true;
}

// --- input ---

void Driver::click(const QPointF& at)
{
    // toPoint() rounds to the nearest whole pixel; points that aimAt() produced are whole already
    // and pass unchanged.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

void Driver::key(int k, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(m_window, Qt::Key(k), mods);
}

// Makes three random choices in turn: how the field gets the focus, what becomes of its old text,
// and how the new text arrives. The answer lists them for the report, for example "clicked,
// selected all, pasted".
QString Driver::typeText(QQuickItem* field, const QString& text)
{
    QString how;
    // The chance is drawn only for a reachable field, so how many random numbers are used depends
    // on the screen. The same seed repeats a run only if the window shows the same things.
    if (reachable(field) && chance(m_rng, 0.75)) {
        click(centre(field));
        how = QStringLiteral("clicked");
    } else {
        field->forceActiveFocus(Qt::TabFocusReason);
        how = QStringLiteral("tabbed to");
    }
    switch (pick(m_rng, 3)) {
    case 0:
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Backspace);
        how += QStringLiteral(", emptied");
        break;
    case 1:
        // The old text stays selected, so the first character typed, committed or pasted replaces
        // it.
        key(Qt::Key_A, Qt::ControlModifier);
        how += QStringLiteral(", selected all");
        break;
    default:
        key(Qt::Key_End);
        how += QStringLiteral(", appended");
        break;
    }
    // Read after the click and the editing keys, since the focus may have ended up on something
    // other than the field that was asked for.
    QObject* focus = m_window->focusObject();
    const bool focusIsText = focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
    const int method = pick(m_rng, 10);
    // Six draws in ten type keys, two commit through the input method and two paste. If the focus
    // is not on a text editor, keys are used whatever was drawn, as the other two ways are meant
    // for one.
    if (method < 6 || !focusIsText) {
        // Goes by code points, not UTF-16 units, so a character made of a surrogate pair arrives
        // as one key event carrying both halves.
        for (const char32_t c : text.toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, m_window, keyFor(c), QString::fromUcs4(&c, 1), Qt::NoModifier);
        }
        how += QStringLiteral(", keys");
    } else if (method < 8) {
        // Delivers the whole text in one event, straight to the focus object and with no key
        // events, as an input method does on commit.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(focus, &commit);
        how += QStringLiteral(", input method");
    } else {
        // Replaces whatever the application's clipboard held; the paste shortcut then reads it
        // back.
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Qt::ControlModifier);
        how += QStringLiteral(", pasted");
    }
    return how;
}

QString Driver::describe(QObject* o) const
{
    if (!o)
        return QStringLiteral("nothing");
    QString d = typeName(o);
    if (!o->objectName().isEmpty())
        d += QStringLiteral(" #") + o->objectName();
    const QVariant text = o->property("text");
    // The contents of a text field are left out here, and the field is named after its parent
    // instead: an unnamed TextInput inside an item called "rateField" reads "TextInput in
    // #rateField".
    if (text.isValid() && !text.toString().isEmpty() && !isTextField(qobject_cast<QQuickItem*>(o)))
        d += QLatin1Char(' ') + describeText(text.toString());
    else if (auto* item = qobject_cast<QQuickItem*>(o);
             item && isTextField(item) && item->parentItem() && !item->parentItem()->objectName().isEmpty())
        d += QStringLiteral(" in #") + item->parentItem()->objectName();
    return d;
}

// --- actions ---

QString Driver::clickRail()
{
    QQuickItem* rail = named(m_window->contentItem(), QStringLiteral("navigationRail"));
    const auto entries =
        collect(rail, [this](QQuickItem* i) { return i->inherits("QQuickItemDelegate") && reachable(i); });
    // A missing rail ends here too, because collect() answers an empty list for a null root.
    if (entries.isEmpty())
        return {};
    QQuickItem* entry = entries.at(pick(m_rng, int(entries.size())));
    // Described before the click, as the click may replace the screen and delete the entry. The
    // other actions keep the same order.
    const QString what = describe(entry);
    click(centre(entry));
    return QStringLiteral("click rail entry ") + what;
}

QString Driver::ctrlDigit()
{
    const int digit = pick(m_rng, 10);
    // The digit keys have consecutive codes, so adding 0 to 9 to Key_0 reaches each of them.
    key(Qt::Key_0 + digit, Qt::ControlModifier);
    return QStringLiteral("press Ctrl+%1").arg(digit);
}

QString Driver::otherShortcut()
{
    // Not Shift+F10: the toolkit's menu never frees a texture it makes, which the
    // leak check of this run would report (table_copy_test opens the table menu).
    switch (pick(m_rng, 5)) {
    case 0: key(Qt::Key_F, Qt::ControlModifier); return QStringLiteral("press Ctrl+F");
    case 1: key(Qt::Key_N, Qt::ControlModifier); return QStringLiteral("press Ctrl+N");
    case 2: key(Qt::Key_C, Qt::ControlModifier); return QStringLiteral("press Ctrl+C");
    case 3: key(Qt::Key_F1); return QStringLiteral("press F1");
    default: key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier); return QStringLiteral("press Ctrl+Shift+L");
    }
}

QString Driver::toggleTheme()
{
    QQuickItem* button = named(m_window->contentItem(), QStringLiteral("themeButton"));
    if (!reachable(button))
        return {};
    click(centre(button));
    return QStringLiteral("click the theme button");
}

QString Driver::resize()
{
    // Widths run from 900 to 1920 and heights from 600 to 1200, both ends included, as pick()
    // answers values below its bound.
    const int w = 900 + pick(m_rng, 1021);
    const int h = 600 + pick(m_rng, 601);
    m_window->resize(w, h);
    // The window system may apply a new size later. The wait lets the layout catch up, and a size
    // that is not reached in two seconds is not treated as an error.
    waitFor([&] { return m_window->width() == w && m_window->height() == h; }, 2000);
    return QStringLiteral("resize the window to %1 x %2").arg(w).arg(h);
}

// Draws one of the known openers on screen, activates it by mouse or keyboard, and waits for the
// pop-up it should bring. A pop-up that does not come is noted in the report and does not fail the
// action.
QString Driver::openDialog()
{
    struct Candidate {
        QQuickItem* item;
        const Opener* opener;
    };
    std::vector<Candidate> candidates;
    // Reachability is not asked for here, so controls scrolled out of sight stay candidates and
    // are activated by keyboard below.
    const auto items = collect(m_window->contentItem(), [](QQuickItem* i) { return !i->objectName().isEmpty(); });
    // Each item that matches becomes a candidate with its own weight, so ten unit cards on the
    // board weigh 60 together, against 6 for a single button.
    for (QQuickItem* item : items)
        for (const Opener& o : kOpeners)
            if (matches(item->objectName(), o.control))
                candidates.push_back({item, &o});
    if (candidates.empty())
        return {};
    int total = 0;
    for (const Candidate& c : candidates)
        total += c.opener->weight;
    int roll = pick(m_rng, total);
    std::size_t chosen = 0;
    // Walks the weights until the roll falls within one. With weights 6, 1 and 2 the total is 9; a
    // roll of 7 leaves 1 after the first and 0 after the second, which selects the third. A roll
    // below the total cannot run past the end.
    while (roll >= candidates[chosen].opener->weight)
        roll -= candidates[chosen++].opener->weight;
    const Candidate& c = candidates[chosen];
    QString what = describe(c.item);
    if (reachable(c.item) && chance(m_rng, 0.7)) {
        click(centre(c.item));
        what = QStringLiteral("click ") + what;
    } else {
        // A keyboard user: Tab to the control (the screen scrolls it into view), then
        // Enter or Space.
        c.item->forceActiveFocus(Qt::TabFocusReason);
        const bool space = chance(m_rng, 0.3);
        key(space ? Qt::Key_Space : Qt::Key_Return);
        what = QStringLiteral("tab to ") + what + (space ? QStringLiteral(", Space") : QStringLiteral(", Enter"));
    }
    // Only the opener is used from here on. It lies in the static table and outlives the action,
    // whereas the control may have been deleted by it.
    if (*c.opener->popup) {
        const QString name = QString::fromLatin1(c.opener->popup);
        // Waits for "opened", which comes after the opening transition, and looks the pop-ups up
        // again at each poll because one may be created only in answer to the click.
        const bool opened = waitFor(
            [&] {
                for (QObject* p : popups())
                    if (p->objectName() == name && p->property("opened").toBool())
                        return true;
                return false;
            },
            3000);
        what += opened ? QStringLiteral(" -> %1 open").arg(name) : QStringLiteral(" -> %1 did not open").arg(name);
    }
    return what;
}

QString Driver::clickSomething(QQuickItem* layer)
{
    const auto items = collect(layer, [this](QQuickItem* i) { return isClickable(i) && reachable(i); });
    if (items.isEmpty())
        return {};
    QQuickItem* item = items.at(pick(m_rng, int(items.size())));
    const QString what = describe(item);
    click(centre(item));
    return QStringLiteral("click ") + what;
}

QString Driver::doubleClick(QQuickItem* layer)
{
    // Buttons only, whereas clickSomething() also takes drop-downs, mouse areas and text fields.
    const auto items = collect(layer, [this](QQuickItem* i) { return isButton(i) && reachable(i); });
    if (items.isEmpty())
        return {};
    QQuickItem* item = items.at(pick(m_rng, int(items.size())));
    const QString what = describe(item);
    QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, centre(item).toPoint());
    return QStringLiteral("double-click ") + what;
}

QString Driver::typeIntoField(QQuickItem* layer)
{
    // Fields out of sight are included: typeText() gives them the focus directly when they cannot
    // be clicked.
    const auto fields = collect(layer, [](QQuickItem* i) { return isTextField(i); });
    if (fields.isEmpty())
        return {};
    QQuickItem* field = fields.at(pick(m_rng, int(fields.size())));
    const QString owner = field->parentItem() ? field->parentItem()->objectName() : QString();
    // A field counts as numeric by its input hint or by a word in its parent's object name. The
    // match is case-sensitive, so "rate" is found in "rateField" but not in "RateField".
    const bool numeric = (field->property("inputMethodHints").toInt() & Qt::ImhFormattedNumbersOnly) ||
                         owner.contains(QLatin1String("Amount")) || owner.contains(QLatin1String("rate")) ||
                         owner.contains(QLatin1String("Rent"));
    const QString text = randomInput(m_rng, numeric ? FieldKind::Amount : FieldKind::Text);
    const QString what = describe(field);
    const QString how = typeText(field, text);
    return QStringLiteral("type into %1 (%2): %3").arg(what, how, describeText(text));
}

QString Driver::fillForm(QQuickItem* layer)
{
    // The whole form at once, field after field, as someone filling it in would;
    // some fields are left as they are.
    const auto fields =
        collect(layer, [this](QQuickItem* i) { return (isTextField(i) || isDropDown(i)) && reachable(i); });
    if (fields.isEmpty())
        return {};
    QStringList done;
    for (QQuickItem* f : fields) {
        // Visibility is asked again because filling in an earlier field can hide a later one, for
        // example when a drop-down changes the form.
        if (!f->isVisible() || chance(m_rng, 0.15))
            continue;
        if (isDropDown(f)) {
            const int count = f->property("count").toInt();
            // An empty drop-down has no entry to move to and would hand pick() a bound of zero.
            if (count <= 0)
                continue;
            f->forceActiveFocus(Qt::TabFocusReason);
            // The arrow key moves the selection of a closed drop-down. With 4 entries there are 0
            // to 3 presses, so none goes further than the length of the list.
            const int steps = pick(m_rng, count);
            for (int i = 0; i < steps; ++i)
                key(Qt::Key_Down);
            done << QStringLiteral("%1 Down x %2").arg(describe(f)).arg(steps);
            continue;
        }
        const QString owner = f->parentItem() ? f->parentItem()->objectName() : QString();
        const bool numeric = (f->property("inputMethodHints").toInt() & Qt::ImhFormattedNumbersOnly) ||
                             owner.contains(QLatin1String("Amount")) || owner.contains(QLatin1String("rate")) ||
                             owner.contains(QLatin1String("Rent"));
        // Short texts here: the long ones come with single fields.
        QString text = randomInput(m_rng, numeric ? FieldKind::Amount : FieldKind::Text);
        // Of the texts longer than 60 units, seven in ten are cut to 20; the rest are typed in
        // full.
        if (text.size() > 60 && chance(m_rng, 0.7))
            text.truncate(20);
        const QString what = describe(f);
        f->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_A, Qt::ControlModifier);
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, m_window, keyFor(c), QString::fromUcs4(&c, 1), Qt::NoModifier);
        done << QStringLiteral("%1 = %2").arg(what, describeText(text));
    }
    // All fields may have been passed over by chance. The empty answer then makes step() draw
    // another action.
    if (done.isEmpty())
        return {};
    return QStringLiteral("fill in the form: ") + done.join(QStringLiteral("; "));
}

QString Driver::enterInField(QQuickItem* layer)
{
    const auto fields = collect(layer, [](QQuickItem* i) { return isTextField(i); });
    if (fields.isEmpty())
        return {};
    QQuickItem* field = fields.at(pick(m_rng, int(fields.size())));
    const QString what = describe(field);
    field->forceActiveFocus(Qt::TabFocusReason);
    const bool twice = chance(m_rng, 0.2);
    // Return is the main keyboard's key and Enter the keypad's. They have different key codes, so
    // a handler for one does not see the other.
    const int k = chance(m_rng, 0.8) ? Qt::Key_Return : Qt::Key_Enter;
    key(k);
    // The second press goes to whatever has the focus by then, which need not be the field any
    // more.
    if (twice)
        key(k);
    return QStringLiteral("tab to %1, %2%3")
        .arg(what, k == Qt::Key_Return ? QStringLiteral("Return") : QStringLiteral("Enter"),
             twice ? QStringLiteral(" twice") : QString());
}

// Works a drop-down in one of three ways: open it and click an entry (draws 0 to 4), step through
// it closed with the arrows (5 to 7), or open it with Space and use keys (8 and 9).
QString Driver::chooseInDropDown(QQuickItem* layer)
{
    const auto boxes = collect(layer, [this](QQuickItem* i) { return isDropDown(i) && reachable(i); });
    if (boxes.isEmpty())
        return {};
    QQuickItem* box = boxes.at(pick(m_rng, int(boxes.size())));
    QString what = describe(box);
    // The drop-down's own list; gone if the action takes the screen away.
    const QPointer<QObject> list = box->property("popup").value<QObject*>();
    const int mode = pick(m_rng, 10);
    // Without a list to open, draws 0 to 4 fall through to the arrow keys, since they are also
    // below 8.
    if (mode < 5 && list) {
        click(centre(box));
        // The list is tested on every poll because it may be deleted during the wait; the guarded
        // pointer then reads as null. The answer on a timeout is not empty, as the click has
        // already happened.
        if (!waitFor([&] { return list && list->property("opened").toBool(); }, 2000))
            return QStringLiteral("click %1 (its list did not open)").arg(what);
        const auto entries = collect(
            popupItem(list), [this](QQuickItem* i) { return i->inherits("QQuickItemDelegate") && reachable(i); });
        if (entries.isEmpty()) {
            // Closes the list again, so an open but empty one does not stay in the way of the next
            // step.
            key(Qt::Key_Escape);
            return QStringLiteral("open %1, Escape").arg(what);
        }
        QQuickItem* entry = entries.at(pick(m_rng, int(entries.size())));
        const QString choice = describe(entry);
        click(centre(entry));
        return QStringLiteral("choose %1 in %2").arg(choice, what);
    }
    box->forceActiveFocus(Qt::TabFocusReason);
    if (mode < 8) {
        const int steps = 1 + pick(m_rng, 3);
        const bool down = chance(m_rng, 0.6);
        for (int i = 0; i < steps; ++i)
            key(down ? Qt::Key_Down : Qt::Key_Up);
        return QStringLiteral("tab to %1, %2 x %3")
            .arg(what, down ? QStringLiteral("Down") : QStringLiteral("Up"))
            .arg(steps);
    }
    // The keys that follow are sent whether or not the list opened in time, and the report tells
    // the keys rather than the outcome.
    key(Qt::Key_Space);
    waitFor([&] { return list && list->property("opened").toBool(); }, 2000);
    const int steps = pick(m_rng, 4);
    for (int i = 0; i < steps; ++i)
        key(Qt::Key_Down);
    const bool accept = chance(m_rng, 0.6);
    key(accept ? Qt::Key_Return : Qt::Key_Escape);
    return QStringLiteral("tab to %1, Space, Down x %2, %3")
        .arg(what)
        .arg(steps)
        .arg(accept ? QStringLiteral("Return") : QStringLiteral("Escape"));
}

// Presses a button inside the pop-up, preferring the main one, then list rows, then anything else
// that can be reached.
QString Driver::confirmPopup(QObject* popup)
{
    // Described before acting: an action may close the screen and the pop-up with it.
    const QString where = describe(popup);
    QQuickItem* item = popupItem(popup);
    const auto buttons = collect(item, [this](QQuickItem* i) { return isButton(i) && reachable(i); });
    if (buttons.isEmpty())
        return {};
    QList<QQuickItem*> primary;
    QList<QQuickItem*> rows;
    for (QQuickItem* b : buttons) {
        if (typeName(b) == QLatin1String("FilledButton"))
            primary.append(b);
        else if (b->inherits("QQuickItemDelegate"))
            rows.append(b);
    }
    // With filled buttons present they are used 85 times in 100. Otherwise rows are used if there
    // are any, and failing that all buttons, filled ones included. The chance is drawn only when
    // there is a filled button.
    const QList<QQuickItem*>& from = !primary.isEmpty() && chance(m_rng, 0.85) ? primary
                                     : !rows.isEmpty()                         ? rows
                                                                               : buttons;
    QQuickItem* button = from.at(pick(m_rng, int(from.size())));
    const QString what = describe(button);
    // Out of ten draws, two press Return, one presses Space, one double-clicks and six click.
    switch (pick(m_rng, 10)) {
    case 0:
    case 1:
        button->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        return QStringLiteral("in %1: tab to %2, Return").arg(where, what);
    case 2:
        button->forceActiveFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        return QStringLiteral("in %1: tab to %2, Space").arg(where, what);
    case 3:
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, centre(button).toPoint());
        return QStringLiteral("in %1: double-click %2").arg(where, what);
    default: click(centre(button)); return QStringLiteral("in %1: click %2").arg(where, what);
    }
}

// Tries to leave the pop-up by Escape, by a closing button or by a click outside. The last two
// fall back to Escape when they find no target, so the answer is never empty.
QString Driver::dismissPopup(QObject* popup)
{
    const QString where = describe(popup);
    QQuickItem* item = popupItem(popup);
    const int mode = pick(m_rng, 4);
    if (mode == 1) {
        const auto closers = collect(item, [this](QQuickItem* i) {
            if (!isButton(i) || !reachable(i))
                return false;
            // The captions are compared whole, so a button reading "Cancel booking" is not taken
            // for a closing one.
            const QString t = i->property("text").toString();
            return t == QLatin1String("Cancel") || t == QLatin1String("Close") || t == QLatin1String("Stay");
        });
        if (!closers.isEmpty()) {
            QQuickItem* b = closers.at(pick(m_rng, int(closers.size())));
            const QString what = describe(b);
            click(centre(b));
            return QStringLiteral("in %1: click %2").arg(where, what);
        }
    }
    if (mode == 2 && item) {
        const QRectF inside = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Points that land inside the pop-up are drawn again. Ten tries bound the search, as a
        // pop-up that fills the window leaves no point outside.
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QPointF at(pick(m_rng, std::max(1, m_window->width())), pick(m_rng, std::max(1, m_window->height())));
            if (inside.contains(at))
                continue;
            click(at);
            return QStringLiteral("in %1: click outside at %2,%3").arg(where).arg(at.x()).arg(at.y());
        }
    }
    key(Qt::Key_Escape);
    return QStringLiteral("in %1: Escape").arg(where);
}

QString Driver::pressKey()
{
    struct Named {
        int key;
        Qt::KeyboardModifiers mods;
        const char* name;
    };
    // The table is drawn from evenly, so listing Tab twice makes it twice as likely as any other
    // entry: 2 in 21.
    static constexpr std::array keys = {
        Named{Qt::Key_Tab, Qt::NoModifier, "Tab"},
        Named{Qt::Key_Tab, Qt::NoModifier, "Tab"},
        Named{Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        Named{Qt::Key_Return, Qt::NoModifier, "Return"},
        Named{Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
        Named{Qt::Key_Space, Qt::NoModifier, "Space"},
        Named{Qt::Key_Escape, Qt::NoModifier, "Escape"},
        Named{Qt::Key_Up, Qt::NoModifier, "Up"},
        Named{Qt::Key_Down, Qt::NoModifier, "Down"},
        Named{Qt::Key_Left, Qt::NoModifier, "Left"},
        Named{Qt::Key_Right, Qt::NoModifier, "Right"},
        Named{Qt::Key_PageUp, Qt::NoModifier, "PageUp"},
        Named{Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        Named{Qt::Key_Home, Qt::NoModifier, "Home"},
        Named{Qt::Key_End, Qt::NoModifier, "End"},
        Named{Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
        Named{Qt::Key_Delete, Qt::NoModifier, "Delete"},
        Named{Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        Named{Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        Named{Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        Named{Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    };
    const Named& k = keys[std::size_t(pick(m_rng, int(keys.size())))];
    // Read before the key is sent, because keys such as Tab move the focus. With no focused item
    // the report says "nothing".
    const QString at = describe(m_window->activeFocusItem());
    key(k.key, k.mods);
    return QStringLiteral("press %1 (focus on %2)").arg(QString::fromLatin1(k.name), at);
}

QString Driver::scroll(QQuickItem* layer)
{
    const auto areas = collect(layer, [this](QQuickItem* i) { return i->inherits("QQuickFlickable") && reachable(i); });
    // With no scrolling area in reach the wheel turns over the layer itself, which may be null if
    // a pop-up has no item.
    QQuickItem* area = areas.isEmpty() ? layer : areas.at(pick(m_rng, int(areas.size())));
    if (!area)
        return {};
    const QPointF at = centre(area);
    const QString what = describe(area);
    // One to five notches either way. The toolkit counts 120 units to a notch, so 3 notches send
    // an angle of 360, and a positive angle turns the wheel away from the user.
    const int notches = (1 + pick(m_rng, 5)) * (chance(m_rng, 0.5) ? 1 : -1);
    QWheelEvent wheel(at, m_window->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_window, &wheel);
    return QStringLiteral("wheel %1 notches over %2").arg(notches).arg(what);
}

QString Driver::drag(QQuickItem* layer)
{
    const auto areas = collect(layer, [this](QQuickItem* i) { return i->inherits("QQuickFlickable") && reachable(i); });
    if (areas.isEmpty())
        return {};
    QQuickItem* area = areas.at(pick(m_rng, int(areas.size())));
    const QPointF from = centre(area);
    const QString what = describe(area);
    // Draws 50 to 399 pixels, up or down. In a window 704 high, a drag of 300 from y 500 would end
    // at 800; it is held at 702, which makes the distance 202, and the report gives that figure.
    qreal dy = (50 + pick(m_rng, 350)) * (chance(m_rng, 0.5) ? 1 : -1);
    // The pointer stays inside the window, as a real one does.
    dy = std::clamp(from.y() + dy, 1.0, qreal(m_window->height() - 2)) - from.y();
    QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    // Six even moves with the button held let the view follow a drag; the sixth ends exactly where
    // the button is released.
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(m_window, (from + QPointF(0, dy * i / 6)).toPoint());
    QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, (from + QPointF(0, dy)).toPoint());
    return QStringLiteral("drag %1 px over %2").arg(dy).arg(what);
}

QString Driver::hover()
{
    // Coordinates run from 0 to one less than the size. The max keeps the bound given to pick() at
    // 1 or more, even for a window without an extent.
    const QPoint at(pick(m_rng, std::max(1, m_window->width())), pick(m_rng, std::max(1, m_window->height())));
    QTest::mouseMove(m_window, at);
    return QStringLiteral("move the mouse to %1,%2").arg(at.x()).arg(at.y());
}

QString Driver::clickAnywhere()
{
    const QPoint at(pick(m_rng, std::max(1, m_window->width())), pick(m_rng, std::max(1, m_window->height())));
    click(at);
    return QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y());
}

// Performs one random action and answers its description, or an empty string if eight draws in a
// row found nothing to do.
QString Driver::step()
{
    QObject* popup = topPopup();
    // The invoice preview leads to the desktop's file dialog, which writes where it is
    // told (and whose icons the toolkit never frees, which the leak check would report):
    // random input closes the preview, and the file dialog should it ever be reached.
    if (popup &&
        (popup->objectName() == QLatin1String("invoicePreviewDialog") || popup->inherits("QQuickFileDialogImpl"))) {
        key(Qt::Key_Escape);
        return QStringLiteral("closed %1 with Escape").arg(describe(popup));
    }
    QQuickItem* layer = layerRoot(popup);
    struct Choice {
        // How many parts of the total fall to this action. The numbers need not add up to anything
        // in particular.
        int weight;
        std::function<QString()> run;
    };
    std::vector<Choice> choices;
    if (popup) {
        // Actions on the screen behind, such as the rail, the theme button and the openers, are
        // absent while a pop-up is up. The lambdas hold references to this call's locals, so the
        // list must not outlive the call.
        choices = {
            {16, [&] { return typeIntoField(layer); }},   {12, [&] { return fillForm(layer); }},
            {8, [&] { return chooseInDropDown(layer); }}, {12, [&] { return confirmPopup(popup); }},
            {6, [&] { return dismissPopup(popup); }},     {6, [&] { return enterInField(layer); }},
            {8, [&] { return clickSomething(layer); }},   {8, [&] { return pressKey(); }},
            {2, [&] { return doubleClick(layer); }},      {2, [&] { return ctrlDigit(); }},
            {1, [&] { return otherShortcut(); }},         {2, [&] { return resize(); }},
            {1, [&] { return scroll(layer); }},           {1, [&] { return hover(); }},
            {1, [&] { return clickAnywhere(); }},
        };
    } else {
        choices = {
            {9, [&] { return clickRail(); }},
            {6, [&] { return ctrlDigit(); }},
            {3, [&] { return otherShortcut(); }},
            {2, [&] { return toggleTheme(); }},
            {2, [&] { return resize(); }},
            {18, [&] { return openDialog(); }},
            {10, [&] { return clickSomething(layer); }},
            {5, [&] { return typeIntoField(layer); }},
            {2, [&] { return enterInField(layer); }},
            {5, [&] { return chooseInDropDown(layer); }},
            {6, [&] { return pressKey(); }},
            {4, [&] { return scroll(layer); }},
            {2, [&] { return drag(layer); }},
            {2, [&] { return hover(); }},
            {2, [&] { return doubleClick(layer); }},
            {1, [&] { return clickAnywhere(); }},
        };
    }
    int total = 0;
    for (const auto& c : choices)
        total += c.weight;
    // An action that is not possible here is skipped and another one drawn.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Without a pop-up the total is 79. A roll of 25 passes the rail (9), the digits (6), the
        // shortcuts (3), the theme (2) and the resize (2), leaving 3, which falls within the 18 of
        // openDialog().
        int roll = pick(m_rng, total);
        for (const auto& c : choices) {
            if (roll >= c.weight) {
                roll -= c.weight;
                continue;
            }
            const QString done = c.run();
            if (!done.isEmpty()) {
                // Done before returning, so the caller and the next step see pop-ups at rest and
                // not halfway through a transition, unless one takes longer than the wait allows.
                settle();
                return done;
            }
            // Leaves only the inner loop, and a new roll follows. The action that failed keeps its
            // weight, so it can be drawn again.
            break;
        }
    }
    return {};
}

}  // namespace corvel::soak
