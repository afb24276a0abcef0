/*
 * Puts a custom accessibility interface and an event filter between password fields and assistive
 * technology. installAccessibility registers two functions: passwordFieldFactory, which is asked
 * to build interfaces, and maskingUpdateHandler, which receives outgoing events. A field whose
 * a11yMasked is already true gets a MaskedPasswordAccessible; one that declares the property but
 * reads false gets a MaskWatcher, which discards the early interface when the value turns true.
 * The factory, the watcher and the event filter each read a11yMasked from the live object, so they
 * must agree on that property name.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>

namespace corvel::ui {
namespace {

// Stands in for the toolkit's own interface of a password field, which hands the
// typed text to any program that reads the accessibility tree and drops the name.
class MaskedPasswordAccessible final : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit MaskedPasswordAccessible(QQuickItem* item) : QAccessibleObject(item) {}

    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }

    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.passwordEdit = true;
        s.editable = true;
        s.focusable = true;
        s.focused = item()->hasActiveFocus();
        s.invisible = !item()->isVisible();
        s.offscreen = !item()->isVisible();
        s.disabled = !item()->isEnabled();
        return s;
    }
    // Only the name is answered. A request for the value, like the others, gets an empty string;
    // the content is offered only as bullets through the text interface.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? object()->property("a11yName").toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        QQuickItem* it = item();
        // An item outside a window has no screen position, so it reports an empty rectangle.
        // Otherwise the item is mapped to window coordinates first, then its corner to the screen.
        if (!it->window())
            return {};
        const QRectF r = it->mapRectToScene(QRectF(0, 0, it->width(), it->height()));
        return QRect(it->window()->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
    }
    // Walks up to the nearest ancestor that has an interface, skipping items without one. The walk
    // stops at the window's content item, and the window's own interface is the parent then.
    QAccessibleInterface* parent() const override
    {
        QQuickWindow* window = item()->window();
        for (QQuickItem* p = item()->parentItem(); p && (!window || p != window->contentItem()); p = p->parentItem())
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p))
                return i;
        return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QWindow* window() const override { return item()->window(); }
    // Clients find the text methods below through this cast; without the TextInterface case the
    // field would not offer them.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleObject::interface_cast(t);
    }

    // --- text: as many bullets as characters, nothing else ---
    QString text(int start, int end) const override { return masked().mid(start, end - start); }
    int characterCount() const override { return length(); }
    int cursorPosition() const override { return item()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { item()->setProperty("cursorPosition", position); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    int length() const { return item()->property("length").toInt(); }
    // Built from the length alone, without reading the typed text. With 8 characters typed,
    // text(2, 5) takes mid(2, 3) of eight bullets and returns three.
    QString masked() const { return QString(length(), QChar(0x2022)); }
};

void watchMask(QObject* field)
{
    // The factory may be asked about the same field again while the mask is off. A second watcher
    // would run maskChanged twice for each change.
    if (field->findChild<MaskWatcher*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const QMetaObject* meta = field->metaObject();
    const int index = meta->indexOfProperty("a11yMasked");
    // The property is declared in QML, so its change signal is known only at run time and is
    // connected through the meta-object. The caller has checked that the property exists, so index
    // is not negative here.
    const QMetaMethod notify = meta->property(index).notifySignal();
    auto* watcher = new MaskWatcher(field);
    const QMetaMethod slot = watcher->metaObject()->method(watcher->metaObject()->indexOfSlot("maskChanged()"));
    QObject::connect(field, notify, watcher, slot);
}

QAccessibleInterface* passwordFieldFactory(const QString&, QObject* object)
{
    // Asked for every object; the cheap test first.
    if (!object || !object->isQuickItemType() || !object->inherits("QQuickTextField"))
        return nullptr;
    if (object->metaObject()->indexOfProperty("a11yMasked") < 0)
        return nullptr;
    // Returning nullptr leaves the field to the toolkit's usual interface for now; the watcher
    // makes sure that one is dropped once the mask is on.
    if (!object->property("a11yMasked").toBool()) {
        watchMask(object);
        return nullptr;
    }
    return new MaskedPasswordAccessible(static_cast<QQuickItem*>(object));
}

bool isMaskedField(const QObject* object)
{
    // An object without the property yields an invalid QVariant, which reads as false, so ordinary
    // items count as unmasked.
    return object && object->isQuickItemType() && object->property("a11yMasked").toBool();
}

QString bullets(qsizetype count)
{
    return QString(count, QChar(0x2022));
}

QAccessible::UpdateHandler previousUpdateHandler = nullptr;
void maskingUpdateHandler(QAccessibleEvent* event);

// Passes an event on to the handler that was there before ours. updateAccessibility calls the
// installed handler, so calling it with maskingUpdateHandler still in place would lead back here
// without end.
void deliver(QAccessibleEvent* event)
{
    if (previousUpdateHandler) {
        previousUpdateHandler(event);
        return;
    }
    // With no handler before ours the toolkit delivers the event itself; whatever
    // handler is installed now (ours, or one wrapping it) is put back after.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}

// Text-change events carry the text that was added or removed: a password field
// sends them when its text changes (emptied or set by the program, typed into).
// Such events leave as bullets, one per character, like the field's text itself.
void maskingUpdateHandler(QAccessibleEvent* event)
{
    if (!isMaskedField(event->object())) {
        deliver(event);
        return;
    }
    switch (event->type()) {
    // Four characters pasted at position 3 go out as an insertion of four bullets at position 3.
    // The replacement event lives on the stack, which is enough because deliver finishes with it
    // before returning.
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        QAccessibleTextInsertEvent masked(event->object(), e->changePosition(), bullets(e->textInserted().size()));
        deliver(&masked);
        return;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent masked(event->object(), e->changePosition(), bullets(e->textRemoved().size()));
        deliver(&masked);
        return;
    }
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent masked(event->object(), e->changePosition(), bullets(e->textRemoved().size()),
                                          bullets(e->textInserted().size()));
        deliver(&masked);
        return;
    }
    default: deliver(event); return;
    }
}

}  // namespace

void MaskWatcher::maskChanged()
{
    QObject* field = parent();
    if (!field->property("a11yMasked").toBool())
        return;
    // This query may itself build the masked interface, since a11yMasked is true by now; the cast
    // recognises that one and keeps it. Another type is left from before the mask was on and is
    // deleted, so that the factory is asked again.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field)) {
        if (!dynamic_cast<MaskedPasswordAccessible*>(iface))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void installAccessibility()
{
    // The static makes repeated calls harmless. A second installation would store
    // maskingUpdateHandler as its own predecessor, and deliver would then call it forever.
    static const bool installed = [] {
        QAccessible::installFactory(passwordFieldFactory);
        previousUpdateHandler = QAccessible::installUpdateHandler(maskingUpdateHandler);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace corvel::ui
