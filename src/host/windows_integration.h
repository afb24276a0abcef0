// Windows-only additions to the Qt host: process set-up that must happen
// before QGuiApplication exists, and the native touches Qt leaves to us.
#pragma once

#include <memory>

class QGuiApplication;
class QWindow;

namespace corvel::host {

namespace win {
class ComApartment;
}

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

// Call once for the main window after it is created and before it is shown:
// places it at the DPI-scaled initial rectangle, themes the title bar and
// keeps the title bar following the system's app theme.
// Also gives the window the program's icon (resource 101), which the toolkit's own
// window class does not carry.
void installWindowsIntegration(QGuiApplication& app, QWindow& window);

// Cloaks the window (shown to the system, invisible to the user, not in the taskbar,
// no input) or uncloaks it. Returns false when the desktop window manager refused.
bool setWindowCloaked(QWindow& window, bool cloaked);

}  // namespace corvel::host
