// Windows-only additions to the Qt host: process set-up that must happen
// before QGuiApplication exists, and the native touches Qt leaves to us. Every
// decision lives in the Qt-free layer (win32_platform.h); this glue only hands it
// the native window and the messages Qt receives.
#pragma once

#include <functional>
#include <memory>

class QGuiApplication;
class QWindow;

namespace corvel::host {

namespace win {
class ComApartment;
struct WindowManager;
}  // namespace win

// Console and COM for the life of the process. Construct it first thing in
// main(), before QGuiApplication, and keep it until main() returns.
class ProcessScope {
public:
    ProcessScope();
    ~ProcessScope();
    ProcessScope(const ProcessScope&) = delete;
    ProcessScope& operator=(const ProcessScope&) = delete;

private:
    std::unique_ptr<win::ComApartment> com_;
};

// Call once for the main window after its native window exists and before it is
// shown: places it at the DPI-scaled initial rectangle, themes its title bar, gives
// it and its class the program's icon (resource 101) and cloaks it. From then on the
// title bar follows the system's app theme, and `fontsChanged` runs when the
// installed fonts change. Returns whether the window is cloaked; when it is not,
// the caller keeps it out of sight another way until the first frame. `manager`
// stands in for the desktop window manager in tests; the default is the system's.
bool installWindowsIntegration(QGuiApplication& app, QWindow& window, std::function<void()> fontsChanged);
bool installWindowsIntegration(QGuiApplication& app, QWindow& window, std::function<void()> fontsChanged,
                               const win::WindowManager& manager);

// Call after the first frame with what installWindowsIntegration returned: takes
// the cloak off. Should the window manager keep the cloak on, the native window is
// replaced by a new one that was never cloaked, so the window shows in any case.
void revealMainWindow(QWindow& window, bool cloaked);
void revealMainWindow(QWindow& window, bool cloaked, const win::WindowManager& manager);

}  // namespace corvel::host
