#include "windows_integration.h"

#include "win32_platform.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace corvel::host {
namespace {

// Re-themes the title bar when the system colours change. A child of the
// window, so it goes away with it; the destructor of the native filter base
// unregisters it from the application.
class TitleBarThemeFilter final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TitleBarThemeFilter(QWindow& window) : QObject(&window), hwnd_(reinterpret_cast<HWND>(window.winId()))
    {
        window.installEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (hwnd_ != nullptr && eventType == "windows_generic_MSG") {
            win::handleThemeMessage(hwnd_, *static_cast<const MSG*>(message));
        }
        return false;  // Qt still sees every message.
    }

protected:
    // Qt may replace the native window (e.g. on some flag changes); follow
    // it, and never touch a handle that is being destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface) {
            auto* window = static_cast<QWindow*>(watched);
            switch (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()) {
            case QPlatformSurfaceEvent::SurfaceCreated:
                hwnd_ = reinterpret_cast<HWND>(window->winId());
                win::applyTitleBarTheme(hwnd_);
                break;
            case QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed: hwnd_ = nullptr; break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    HWND hwnd_;
};

}  // namespace

ProcessScope::ProcessScope()
{
    win::setUpConsole();
    com_ = std::make_unique<win::ComApartment>();
}

ProcessScope::~ProcessScope() = default;

void installWindowsIntegration(QGuiApplication& app, QWindow& window)
{
    // winId() creates the native window if Qt has not yet; it stays hidden.
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    // Qt would place the client area at the rounded logical geometry; the
    // program's rule is the outer frame at the truncated scaled rectangle.
    win::applyInitialGeometry(hwnd);
    win::applyTitleBarTheme(hwnd);
    win::applyProgramIcon(hwnd, GetModuleHandleW(nullptr));
    app.installNativeEventFilter(new TitleBarThemeFilter(window));
}

bool setWindowCloaked(QWindow& window, bool cloaked)
{
    return win::setCloaked(reinterpret_cast<HWND>(window.winId()), cloaked);
}

}  // namespace corvel::host
