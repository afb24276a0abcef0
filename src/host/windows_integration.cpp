#include "windows_integration.h"

#include "win32_platform.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <utility>

namespace corvel::host {
namespace {

HWND nativeHandle(QWindow& window)
{
    // winId() creates the native window if Qt has not yet; it stays hidden.
    return reinterpret_cast<HWND>(window.winId());
}

// Hands the main window's messages to the Win32 layer. A child of the window, so it
// goes away with it; the destructor of the native filter base unregisters it from
// the application.
class MainWindowFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    MainWindowFilter(QWindow& window, std::function<void()> fontsChanged, const win::WindowManager& manager)
        : QObject(&window), hwnd_(nativeHandle(window)), fontsChanged_(std::move(fontsChanged)), manager_(manager)
    {
        window.installEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType == "windows_generic_MSG" &&
            win::handleMainWindowMessage(hwnd_, *static_cast<const MSG*>(message), manager_) ==
                win::MainWindowMessage::FontsChanged &&
            fontsChanged_) {
            fontsChanged_();
        }
        return false;  // Qt still sees every message.
    }

protected:
    // Qt may replace the native window; follow it, and never touch a handle that is
    // being destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface) {
            switch (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()) {
            case QPlatformSurfaceEvent::SurfaceCreated:
                hwnd_ = nativeHandle(*static_cast<QWindow*>(watched));
                win::applyTitleBarTheme(hwnd_, manager_.setAttribute);
                break;
            case QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed: hwnd_ = nullptr; break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HWND hwnd_;
    std::function<void()> fontsChanged_;
    win::WindowManager manager_;
};

}  // namespace

ProcessScope::ProcessScope()
{
    win::setUpConsole();
    com_ = std::make_unique<win::ComApartment>();
}

ProcessScope::~ProcessScope() = default;

bool installWindowsIntegration(QGuiApplication& app, QWindow& window, std::function<void()> fontsChanged)
{
    return installWindowsIntegration(app, window, std::move(fontsChanged), win::WindowManager{});
}

bool installWindowsIntegration(QGuiApplication& app, QWindow& window, std::function<void()> fontsChanged,
                               const win::WindowManager& manager)
{
    const win::PreparedWindow prepared =
        win::prepareMainWindow(nativeHandle(window), GetModuleHandleW(nullptr), /*conceal=*/true, manager);
    app.installNativeEventFilter(new MainWindowFilter(window, std::move(fontsChanged), manager));
    return prepared.cloaked;
}

void revealMainWindow(QWindow& window, bool cloaked)
{
    revealMainWindow(window, cloaked, win::WindowManager{});
}

void revealMainWindow(QWindow& window, bool cloaked, const win::WindowManager& manager)
{
    if (win::revealMainWindow(nativeHandle(window), cloaked, manager) != win::Reveal::StillCloaked)
        return;
    // A new native window, never cloaked; the filter follows it and themes it.
    window.destroy();
    window.create();
    win::prepareMainWindow(nativeHandle(window), GetModuleHandleW(nullptr), /*conceal=*/false, manager);
    window.show();
}

}  // namespace corvel::host
