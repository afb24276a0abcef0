// See qt_standin.h. Built with the toolkit's headers in "building the library" mode,
// so the classes' functions defined here are exported as the toolkit's would be.

#define CORVEL_QT_STANDIN_BUILD
#include "qt_standin.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

// The version tag every user of the toolkit's headers refers to.
extern "C" {
// A const at namespace scope has internal linkage by default, so this extern declaration has to
// come first for the definition below to be exported.
__declspec(dllexport) extern const char qt_version_tag_6_4;
const char qt_version_tag_6_4 = 0;
}

namespace {

// The toolkit objects carry no data of their own here, so their state is kept in these maps, keyed
// by object address. The pointers own nothing.
struct Records {
    std::vector<std::string> calls;
    std::map<QWindow*, HWND> windows;
    std::map<QObject*, QObject*> parents;
    std::map<QObject*, std::vector<QObject*>> eventFilters;
    std::vector<QAbstractNativeEventFilter*> nativeFilters;
    std::function<HWND()> makeWindow;
};

// A function-local static is built on first use, so an object constructed during static
// initialization already finds its records.
Records& records()
{
    static Records r;
    return r;
}

// Calls the filters directly, without an event loop, and ignores their answers: a filter that
// returns true does not stop the ones after it.
void tellFilters(QWindow* window, QPlatformSurfaceEvent::SurfaceEventType type)
{
    QPlatformSurfaceEvent event(type);
    // A copy: a filter may install or remove filters while it runs.
    const std::vector<QObject*> filters = records().eventFilters[window];
    for (QObject* filter : filters)
        filter->eventFilter(window, &event);
}

}  // namespace

namespace standin {

std::vector<std::string>& calls()
{
    return records().calls;
}

void setNativeWindow(QWindow* window, HWND hwnd)
{
    records().windows[window] = hwnd;
}

HWND nativeWindow(QWindow* window)
{
    // find() rather than operator[], so that asking does not add an entry. An unknown window and
    // one set to null both give nullptr.
    const auto it = records().windows.find(window);
    return it == records().windows.end() ? nullptr : it->second;
}

void onCreate(std::function<HWND()> makeWindow)
{
    records().makeWindow = std::move(makeWindow);
}

std::vector<QAbstractNativeEventFilter*>& nativeFilters()
{
    return records().nativeFilters;
}

bool dispatchNative(const MSG& message)
{
    // fromRawData() does not copy: 19 is the length of the literal without its terminator, and the
    // literal outlives the call.
    const QByteArray type = QByteArray::fromRawData("windows_generic_MSG", 19);
    qintptr result = 0;
    // Filters take a non-const pointer, so they get a copy and the caller's message stays as it
    // was.
    MSG copy = message;
    const std::vector<QAbstractNativeEventFilter*> filters = records().nativeFilters;
    // The first filter to return true ends the loop; what it wrote to result is dropped.
    for (QAbstractNativeEventFilter* filter : filters)
        if (filter->nativeEventFilter(type, &copy, &result))
            return true;
    return false;
}

QObject* parentOf(QObject* object)
{
    const auto it = records().parents.find(object);
    return it == records().parents.end() ? nullptr : it->second;
}

std::vector<QObject*> eventFiltersOf(QObject* object)
{
    return records().eventFilters[object];
}

void reset()
{
    Records& r = records();
    r.calls.clear();
    r.windows.clear();
    r.parents.clear();
    r.eventFilters.clear();
    r.nativeFilters.clear();
    // Without a maker, create() records its call and makes nothing.
    r.makeWindow = nullptr;
}

}  // namespace standin

// ---- What the glue links against -------------------------------------------------

// The glue's objects never reach the toolkit's private data: there is none here.
QObject::QObject(QObject* parent) : d_ptr(nullptr)
{
    // The parent is only noted. No list of children is kept, so destroying a parent does not
    // delete them.
    records().parents[this] = parent;
}

QObject::~QObject()
{
    records().parents.erase(this);
    records().eventFilters.erase(this);
    // The object may itself be a filter on others; left in their lists, it would be called by
    // tellFilters() after its death.
    for (auto& [object, filters] : records().eventFilters)
        filters.erase(std::remove(filters.begin(), filters.end(), this), filters.end());
}

const QMetaObject* QObject::metaObject() const
{
    return nullptr;
}

void* QObject::qt_metacast(const char*)
{
    return nullptr;
}

int QObject::qt_metacall(QMetaObject::Call, int id, void**)
{
    // An unchanged id tells a subclass's generated code that the base took none of the methods, so
    // id 0 is the subclass's own first one.
    return id;
}

bool QObject::event(QEvent*)
{
    return false;
}

bool QObject::eventFilter(QObject*, QEvent*)
{
    return false;
}

void QObject::timerEvent(QTimerEvent*) {}
void QObject::childEvent(QChildEvent*) {}
void QObject::customEvent(QEvent*) {}
void QObject::connectNotify(const QMetaMethod&) {}
void QObject::disconnectNotify(const QMetaMethod&) {}

void QObject::installEventFilter(QObject* filter)
{
    records().calls.push_back("installEventFilter");
    auto& filters = records().eventFilters[this];
    // Installing again moves a filter instead of doubling it: A, B, then A gives the order A, B.
    filters.erase(std::remove(filters.begin(), filters.end(), filter), filters.end());
    filters.insert(filters.begin(), filter);  // the newest filter runs first
}

QAbstractNativeEventFilter::QAbstractNativeEventFilter() {}

// As the toolkit does: a filter that goes away is no longer called.
QAbstractNativeEventFilter::~QAbstractNativeEventFilter()
{
    auto& filters = records().nativeFilters;
    filters.erase(std::remove(filters.begin(), filters.end(), this), filters.end());
}

void QCoreApplication::installNativeEventFilter(QAbstractNativeEventFilter* filter)
{
    records().calls.push_back("installNativeEventFilter");
    records().nativeFilters.insert(records().nativeFilters.begin(), filter);
}

WId QWindow::winId() const
{
    records().calls.push_back("winId");
    auto* self = const_cast<QWindow*>(this);
    // A window without a handle gets one on demand, so the calls read "winId", "create". If
    // create() makes none, the answer is 0.
    if (!standin::nativeWindow(self))
        self->create();
    return reinterpret_cast<WId>(standin::nativeWindow(self));
}

void QWindow::create()
{
    records().calls.push_back("create");
    if (standin::nativeWindow(this) || !records().makeWindow)
        return;
    // Recorded before the filters are told, so a filter that asks for winId() gets the new handle
    // and does not start another create().
    records().windows[this] = records().makeWindow();
    tellFilters(this, QPlatformSurfaceEvent::SurfaceCreated);
}

void QWindow::destroy()
{
    records().calls.push_back("destroy");
    HWND hwnd = standin::nativeWindow(this);
    if (!hwnd)
        return;
    // The filters run while the handle is still recorded and alive. The entry goes before
    // DestroyWindow(), which calls the window procedure synchronously, so code run from there no
    // longer finds the handle.
    tellFilters(this, QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed);
    records().windows.erase(this);
    DestroyWindow(hwnd);
}

void QWindow::show()
{
    records().calls.push_back("show");
    // Showing does not create a native window; without one, just the call is recorded.
    if (HWND hwnd = standin::nativeWindow(this))
        ShowWindow(hwnd, SW_SHOWNORMAL);
}

QEvent::QEvent(Type type)
    : t(quint16(type)), m_reserved(0), m_inputEvent(false), m_pointerEvent(false), m_singlePointEvent(false)
{
}

QEvent::~QEvent() = default;

QEvent* QEvent::clone() const
{
    return new QEvent(*this);
}

QPlatformSurfaceEvent::QPlatformSurfaceEvent(SurfaceEventType surfaceEventType)
    : QEvent(PlatformSurface), m_surfaceEventType(surfaceEventType)
{
}

Q_IMPL_EVENT_COMMON(QPlatformSurfaceEvent)

// Every byte array here is raw data that owns nothing, so there is never anything
// to give back.
void QArrayData::deallocate(QArrayData*, qsizetype, qsizetype) noexcept {}

int QtPrivate::compareMemory(QByteArrayView lhs, QByteArrayView rhs)
{
    // The common length is compared first, then the shorter array sorts first: "ab" against "abc"
    // gives -1. With n at 0 memcmp is skipped, as the data pointers may be null.
    const qsizetype n = std::min(lhs.size(), rhs.size());
    const int c = n ? std::memcmp(lhs.data(), rhs.data(), size_t(n)) : 0;
    if (c != 0)
        return c;
    return lhs.size() == rhs.size() ? 0 : (lhs.size() < rhs.size() ? -1 : 1);
}

void qt_assert(const char* assertion, const char* file, int line) noexcept
{
    std::fprintf(stderr, "assertion failed: %s (%s:%d)\n", assertion, file, line);
    std::abort();
}
