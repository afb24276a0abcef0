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
void installWindowsIntegration(QGuiApplication& app, QWindow& window);

}  // namespace corvel::host
