// A stand-in for the handful of toolkit functions the Windows glue calls, built into
// a DLL of its own so that the glue links against it exactly as it would against
// the toolkit's libraries (through import stubs). The toolkit's headers describe the
// classes; the stand-in defines their functions and records what the glue asks of
// them. Only for the glue's tests under Wine.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class QAbstractNativeEventFilter;
class QObject;
class QWindow;

#ifdef CORVEL_QT_STANDIN_BUILD
#define CORVEL_STANDIN_API __declspec(dllexport)
#else
#define CORVEL_STANDIN_API __declspec(dllimport)
#endif

namespace standin {

// What the glue asked of the toolkit, in order ("winId", "create", "destroy",
// "show", "installNativeEventFilter", "installEventFilter", ...).
CORVEL_STANDIN_API std::vector<std::string>& calls();

// The native window QWindow::winId() answers for `window`, as the toolkit would.
CORVEL_STANDIN_API void setNativeWindow(QWindow* window, HWND hwnd);
CORVEL_STANDIN_API HWND nativeWindow(QWindow* window);

// What QWindow::create() does when the window has no native window: the test makes
// one. QWindow::destroy() destroys the native window. Both tell the window's event
// filters, as the toolkit does, with a platform-surface event.
CORVEL_STANDIN_API void onCreate(std::function<HWND()> makeWindow);

// The filters installed on the application, in order, and a message handed to
// them the way the toolkit's event dispatcher does ("windows_generic_MSG").
// Returns true when a filter consumed it.
CORVEL_STANDIN_API std::vector<QAbstractNativeEventFilter*>& nativeFilters();
CORVEL_STANDIN_API bool dispatchNative(const MSG& message);

// The parent given to a QObject, and the event filters installed on an object.
CORVEL_STANDIN_API QObject* parentOf(QObject* object);
CORVEL_STANDIN_API std::vector<QObject*> eventFiltersOf(QObject* object);

// Forgets every record (the objects themselves are the test's).
CORVEL_STANDIN_API void reset();

}  // namespace standin
