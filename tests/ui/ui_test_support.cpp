/*
 * Shared plumbing for the UI tests: it records Qt warnings, builds a store on a fixed clock, loads
 * QML views into real windows, and finds, reads and drives what they show. Views and the theme
 * lookup go through one engine that lives until the application ends, so theme state carries over
 * from one view to the next. Load failures are reported as Qt warnings, which reach a test through
 * a live WarningGuard. The QVERIFY family only returns from the function it stands in, so a caller
 * carries on after a helper fails. Searches return null when nothing matches, and the interaction
 * helpers check for that.
 */
#include "ui_test_support.h"

#include "engine_setup.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSet>

namespace corvel::test {
namespace {

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages are dropped while a guard lives, since nothing is passed on to the
    // previous handler.
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        // Environment noise of headless runs, not the program's.
        if (message.contains(QLatin1String("XDG_RUNTIME_DIR")) || message.contains(QLatin1String("propagateSizeHints")))
            return;
        // Qt leaves the file null when a build carries no message context, hence the "?" fallback.
        WarningGuard::messages().append(QStringLiteral("%1:%2 %3")
                                            .arg(QString::fromUtf8(context.file ? context.file : "?"))
                                            .arg(context.line)
                                            .arg(message));
    }
}

}  // namespace

QStringList& WarningGuard::messages()
{
    // One list serves every guard because a message handler is a plain function without an object
    // to write to. Creating a guard does not empty it; only take() does.
    static QStringList list;
    return list;
}

WarningGuard::WarningGuard() : m_previous(qInstallMessageHandler(collect)) {}

WarningGuard::~WarningGuard()
{
    // Restores whatever handler was active at construction, so nested guards must end in reverse
    // order of creation.
    qInstallMessageHandler(m_previous);
}

QStringList WarningGuard::take()
{
    QStringList out = messages();
    messages().clear();
    return out;
}

void expectNoWarnings(WarningGuard*& guard)
{
    // Order matters: the warnings are taken while the guard exists, and the guard is deleted
    // before QVERIFY2, which returns early on failure and would otherwise leave the handler
    // installed. A null guard counts as no warnings.
    const QStringList warnings = guard ? guard->take() : QStringList();
    delete guard;
    guard = nullptr;
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

std::unique_ptr<ui::Store> makeStore(std::int64_t epochMs)
{
    DeploymentSettings settings{"crv_key_d101_0123456789abcdef0123456789abcdef0123456789abcdef",
                                "https://cloud.example.test"};
    auto state = std::make_unique<PmsState>(settings, std::make_shared<FixedClock>(epochMs));
    return std::make_unique<ui::Store>(std::move(state));
}

QQmlEngine& sharedEngine()
{
    // Built on the first call and kept in a static pointer. The post routine deletes it while the
    // application object is being destroyed, so the reference must not be used after that.
    static QQmlEngine* engine = [] {
        // The program's own style, with its opening and closing animations.
        ui::prepareProcess();
        auto* e = new QQmlEngine();
        ui::prepareEngine(*e, nullptr);
        // Gone with the application, so the leak checker sees every QML object freed.
        qAddPostRoutine([] { delete &sharedEngine(); });
        return e;
    }();
    return *engine;
}

QObject* themeSingleton()
{
    // Reached through a component that imports the module, as the views reach it.
    static QObject* theme = [] {
        QQmlComponent component(&sharedEngine());
        component.setData("import QtQml\nimport CorvelPms\nQtObject { property QtObject theme: Theme }",
                          QUrl(QStringLiteral("qrc:/theme_probe.qml")));
        QObject* probe = component.create();
        // The pointer is read before the probe goes. It stays usable because a QML singleton
        // belongs to its engine, not to the object that referred to it. The result is cached, and
        // so is a null.
        QObject* found = probe ? probe->property("theme").value<QObject*>() : nullptr;
        delete probe;
        return found;
    }();
    return theme;
}

void setDarkTheme(bool dark)
{
    QObject* theme = themeSingleton();
    QVERIFY2(theme, "the Theme singleton was not found");
    QVERIFY(theme->setProperty("dark", dark));
    // Colours are read right after: let the 200 ms fade finish first.
    QTRY_COMPARE(theme->property("t").toReal(), dark ? 1.0 : 0.0);
}

LoadedView loadView(const QString& relativePath, const QVariantMap& properties, int width, int height)
{
    LoadedView view;
    QQmlComponent component(&sharedEngine(), QUrl(QStringLiteral("qrc:/CorvelPms/") + relativePath));
    if (component.isError()) {
        qWarning().noquote() << component.errorString();
        return view;
    }
    view.window = std::make_unique<QQuickWindow>();
    view.window->resize(width, height);
    QObject* object = component.createWithInitialProperties(properties);
    if (!object) {
        // On this path the returned view has a window but a null item, so callers test the item.
        qWarning().noquote() << component.errorString();
        return view;
    }
    view.item = qobject_cast<QQuickItem*>(object);
    if (!view.item) {
        delete object;
        return view;
    }
    // The item needs two parents: the visual parent puts it in the scene, and the QObject parent
    // makes the window delete it. C++ ownership keeps the JavaScript garbage collector away from
    // it.
    QQmlEngine::setObjectOwnership(view.item, QQmlEngine::CppOwnership);
    view.item->setParentItem(view.window->contentItem());
    view.item->setParent(view.window.get());
    view.item->setSize(QSizeF(width, height));
    // Keeps the root item as large as the window when a test resizes it. With the item as context
    // object, the connection ends when the item is destroyed.
    QObject::connect(view.window.get(), &QQuickWindow::widthChanged, view.item,
                     [item = view.item, w = view.window.get()] { item->setWidth(w->width()); });
    QObject::connect(view.window.get(), &QQuickWindow::heightChanged, view.item,
                     [item = view.item, w = view.window.get()] { item->setHeight(w->height()); });
    view.window->show();
    // The exposure wait comes first because waitForFrame() returns false at once for a window that
    // is not exposed. A timeout only warns; the view is still returned.
    if (!QTest::qWaitForWindowExposed(view.window.get()) || !waitForFrame(view.window.get()))
        qWarning().noquote() << "the window of" << relativePath << "never drew a frame";
    return view;
}

namespace {

// An item is reached both as a visual child and as a QObject child, and the two trees
// mostly overlap: without `seen` a search that does not find its name early would walk
// a subtree once for every path to it, twice per level.
QObject* findByName(QObject* root, const QString& objectName, QSet<QObject*>& seen)
{
    if (!root || seen.contains(root))
        return nullptr;
    // Marked before descending, so an object reached again through its own subtree ends the walk
    // there.
    seen.insert(root);
    if (root->objectName() == objectName)
        return root;
    // Visual children are searched before QObject children, which decides the winner when two
    // objects share a name. The second pass reaches objects that are not items, such as popups.
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findByName(child, objectName, seen))
                return found;
    }
    for (QObject* child : root->children())
        if (QObject* found = findByName(child, objectName, seen))
            return found;
    return nullptr;
}

}  // namespace

QObject* findByName(QObject* root, const QString& objectName)
{
    QSet<QObject*> seen;
    return findByName(root, objectName, seen);
}

int makeLazyDialogs(QObject* root, const QString& dialogName)
{
    int made = 0;
    // findChildren() returns a finished list, so objects that ensure() adds during the loop do not
    // disturb it. The root itself is not examined.
    for (QObject* slot : root->findChildren<QObject*>()) {
        if (slot->property("dialogName").toString() != dialogName || slot->metaObject()->indexOfMethod("ensure()") < 0)
            continue;
        ++made;
        QMetaObject::invokeMethod(slot, "ensure");
    }
    return made;
}

QQuickItem* findItem(QObject* root, const QString& objectName)
{
    QObject* found = findByName(root, objectName);
    if (auto* item = qobject_cast<QQuickItem*>(found))
        return item;
    // A popup: its visual item is what tests interact with.
    if (found) {
        if (auto* content = found->property("contentItem").value<QQuickItem*>())
            return content;
    }
    return nullptr;
}

QQuickItem* findByAccessibleName(QQuickItem* root, const QString& name)
{
    // An invisible item ends the search for its whole subtree, so a hidden page with the same name
    // is not matched.
    if (!root || !root->isVisible())
        return nullptr;
    // The attached Accessible property is resolved through the item's QML context; items without
    // one are skipped, but their children are still searched.
    if (QQmlContext* context = qmlContext(root)) {
        if (QQmlProperty(root, QStringLiteral("Accessible.name"), context).read().toString() == name)
            return root;
    }
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findByAccessibleName(child, name))
            return found;
    return nullptr;
}

QQuickItem* findShownText(QQuickItem* root, const QString& text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->inherits("QQuickText") && root->property("text").toString() == text)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findShownText(child, text))
            return found;
    return nullptr;
}

QStringList roleColumn(const QAbstractItemModel* model, const QByteArray& roleName)
{
    const int role = model->roleNames().key(roleName, -1);
    // QVERIFY2 expands to a bare return, which a function returning a list cannot contain, so it
    // sits in a void lambda. That return leaves only the lambda, hence the second role check in
    // the loop.
    [&] { QVERIFY2(role >= 0, roleName.constData()); }();
    QStringList column;
    for (int row = 0; role >= 0 && row < model->rowCount(); ++row)
        column << model->index(row, 0).data(role).toString();
    return column;
}

QStringList visibleTexts(QQuickItem* root)
{
    QStringList texts;
    if (!root || !root->isVisible())
        return texts;
    if (root->inherits("QQuickText")) {
        const QString t = root->property("text").toString();
        if (!t.isEmpty())
            texts << t;
    }
    for (QQuickItem* child : root->childItems())
        texts << visibleTexts(child);
    return texts;
}

QString notDrawnReason(QQuickItem* text)
{
    if (!text)
        return QStringLiteral("no such text");
    const QString what = QStringLiteral("\"%1\": ").arg(text->property("text").toString());
    if (!text->isVisible())
        return what + QStringLiteral("not visible");
    // Sizes up to half a pixel count as nothing: a text 0.4 wide and 16 high is reported as "laid
    // out 0.4 x 16".
    if (text->width() <= 0.5 || text->height() <= 0.5)
        return what + QStringLiteral("laid out %1 x %2").arg(text->width()).arg(text->height());
    if (text->property("truncated").toBool())
        return what + QStringLiteral("cut short at width %1 (needs %2)").arg(text->width()).arg(text->implicitWidth());
    return {};
}

bool popupVisible(QObject* root, const char* name)
{
    QObject* popup = findByName(root, QString::fromLatin1(name));
    return popup && popup->property("visible").toBool();
}

bool popupAtRest(QObject* popup)
{
    // A popup is visible from the start of its enter transition to the end of its exit transition,
    // but opened only once fully open. Visible and not opened therefore means it is moving.
    return !popup || popup->property("opened").toBool() || !popup->property("visible").toBool();
}

bool popupAtRest(QObject* root, const char* name)
{
    return popupAtRest(findByName(root, QString::fromLatin1(name)));
}

bool popupsAtRest(QObject* root)
{
    if (!root)
        return true;
    if (root->inherits("QQuickPopup") && !popupAtRest(root))
        return false;
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (QQuickItem* child : item->childItems())
            if (!popupsAtRest(child))
                return false;
    }
    for (QObject* child : root->children())
        if (!popupsAtRest(child))
            return false;
    return true;
}

void typeInto(QQuickItem* root, const char* fieldName, const QString& text)
{
    QQuickItem* field = findItem(root, QString::fromLatin1(fieldName));
    QVERIFY2(field, fieldName);
    // The named object is a wrapper; its "field" property holds the input that takes focus and
    // text.
    auto* input = field->property("field").value<QQuickItem*>();
    QVERIFY(input);
    input->forceActiveFocus();
    input->setProperty("text", QString());
    for (const QChar c : text)
        QTest::keyClick(field->window(), c.toLatin1());
    // Catches keys that were lost or refused. The text must be Latin-1, since each character is
    // narrowed before it is sent.
    QCOMPARE(input->property("text").toString(), text);
}

void scrollIntoView(QQuickItem* delegate)
{
    QVERIFY(delegate);
    // Climbs to the nearest enclosing ListView and stops there. With no ListView above the
    // delegate, nothing is scrolled and nothing fails.
    for (QQuickItem* p = delegate->parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickListView")) {
            const int index = delegate->property("index").toInt();
            // ListView.Contain
            QMetaObject::invokeMethod(p, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4));
            // Allows half a pixel of rounding: in a view 300 high, a delegate ending at 300.4
            // counts as shown, one ending at 301 does not.
            const auto shown = [&] {
                const QRectF r = delegate->mapRectToItem(p, QRectF(0, 0, delegate->width(), delegate->height()));
                return r.top() >= -0.5 && r.bottom() <= p->height() + 0.5;
            };
            QTRY_VERIFY(shown());
            return;
        }
    }
}

void click(QQuickItem* item)
{
    QVERIFY(item);
    QQuickWindow* window = item->window();
    QVERIFY(window);
    // The centre is mapped to window coordinates: an unscaled 100 x 40 item at (200, 100) is
    // clicked at (250, 120).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QVERIFY2(waitForFrame(window), "no frame was drawn after the click");
}

bool waitForFrame(QQuickWindow* window, int timeoutMs)
{
    if (!window || !window->isExposed())
        return false;
    int frames = 0;
    // Connected before the update is requested, so its frame cannot be missed. The window as
    // context makes the counter run on the window's thread even when a render thread emits the
    // signal.
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    window->update();
    const bool drawn = QTest::qWaitFor([&frames] { return frames > 0; }, timeoutMs);
    // The lambda refers to a local counter, so it must be disconnected before returning, also
    // after a timeout.
    QObject::disconnect(counting);
    return drawn;
}

}  // namespace corvel::test
