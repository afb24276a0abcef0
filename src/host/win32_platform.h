// Win32 process and window helpers for the corvel_pms host. Qt-free on purpose:
// everything here takes and returns plain Win32 values, so it can be built and
// exercised with a bare cross compiler.
#pragma once

#ifndef _WIN32
#error "win32_platform.h is only for Windows builds"
#endif

// windows.h first: the other Windows headers need its definitions.
#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvel::host::win {

// Messages and attributes we rely on, spelled out because older SDK and
// MinGW headers lack some of them.
inline constexpr UINT kMsgDwmColorizationColorChanged = 0x0320;
inline constexpr DWORD kDwmUseImmersiveDarkMode = 20;
inline constexpr DWORD kDwmCloak = 13;
inline constexpr DWORD kDwmCloaked = 14;
inline constexpr UINT kMsgFontChange = 0x001D;

// The icon group of the program's resources (IDI_APP_ICON of windows/resource.h).
inline constexpr WORD kProgramIconId = 101;

// The window's logical placement before DPI scaling.
inline constexpr int kLogicalX = 10;
inline constexpr int kLogicalY = 10;
inline constexpr int kLogicalWidth = 1280;
inline constexpr int kLogicalHeight = 720;
inline constexpr UINT kBaseDpi = 96;

// ---- Console ---------------------------------------------------------------

// Attaches to the parent's console; without one, opens a console only when a
// debugger is present, so a normal start from Explorer never flashes a window.
void setUpConsole();

// Allocates a console and reopens stdout/stderr on it.
void attachOrCreateConsole();

// Writes the answer to a command-line question (help, version) where whoever
// asked will see it. A GUI program's C runtime has no stdout unless it was
// redirected, and attaching to a console later does not give it one, so this
// goes to the Win32 handles directly:
// - standard output redirected to a file, pipe or device: the UTF-8 bytes as
//   they are, after whatever the C runtime's stdout still holds;
// - standard output a console, or not usable and the process attached to a
//   console: that console's screen buffer as UTF-16, so the text reads right
//   whatever the console's code page;
// - otherwise (started from Explorer) nothing.
// Returns true when the whole answer was written.
bool writeAnswer(std::string_view utf8);

// ---- COM -------------------------------------------------------------------

// Enters a single-threaded apartment on the calling thread for the lifetime
// of the object.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // What CoInitializeEx returned.
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

// ---- Command line ----------------------------------------------------------

// Converts UTF-16 to UTF-8, reading at most 32 767 code units. Null, empty
// and invalid input (e.g. an unpaired surrogate) all give an empty string.
std::string wideToUtf8(const wchar_t* text);

// The same signature as CommandLineToArgvW, so tests can inject a failure.
using CommandLineSplitter = LPWSTR*(WINAPI*)(LPCWSTR, int*);

// The process arguments after the program path, as UTF-8. An argument that is
// not valid UTF-16 stays in its place as an empty string; a failed split gives
// no arguments.
std::vector<std::string> commandLineArgumentsUtf8();
std::vector<std::string> commandLineArgumentsUtf8(const wchar_t* commandLine,
                                                  CommandLineSplitter split = &CommandLineToArgvW);

// ---- Title bar -------------------------------------------------------------

using DwmSetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);

// The user's "AppsUseLightTheme" choice; nullopt when it cannot be read as a
// REG_DWORD (missing value or key, wrong type).
std::optional<DWORD> readAppsUseLightTheme();

// The value for the immersive dark mode attribute, or nullopt to leave the
// title bar as the system draws it.
std::optional<BOOL> darkTitleBarFor(std::optional<DWORD> appsUseLightTheme);

// Makes the title bar follow the user's app theme. `setAttribute` defaults to
// DwmSetWindowAttribute. Returns true when the attribute was set.
bool applyTitleBarTheme(HWND window, DwmSetWindowAttributeFn setAttribute = nullptr);

// Re-applies the title bar theme when `message` tells `window` that the system
// colours changed. Returns true when it did.
bool handleThemeMessage(HWND window, const MSG& message, DwmSetWindowAttributeFn setAttribute = nullptr);

// DwmSetWindowAttribute from System32's dwmapi.dll, or null when it cannot be loaded.
DwmSetWindowAttributeFn systemDwmSetWindowAttribute();

// Cloaks or uncloaks `window` through the desktop window manager: a cloaked window
// is laid out and drawn but not shown, not in the taskbar, and takes no input.
// Returns true when the manager accepted the change.
bool setCloaked(HWND window, bool cloaked, DwmSetWindowAttributeFn setAttribute = nullptr);

// ---- The main window's life ------------------------------------------------

using DwmGetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);

// DwmGetWindowAttribute from System32's dwmapi.dll, or null when it cannot be loaded.
DwmGetWindowAttributeFn systemDwmGetWindowAttribute();

// The desktop window manager calls the main window's steps make. Null members
// stand for System32's functions; tests pass recorders.
struct WindowManager {
    DwmSetWindowAttributeFn setAttribute = nullptr;
    DwmGetWindowAttributeFn getAttribute = nullptr;
};

// What prepareMainWindow did.
struct PreparedWindow {
    bool placed = false;   // at initialWindowRect()
    bool themed = false;   // the title bar follows the app theme
    bool iconSet = false;  // the program's icon on the window and its class
    bool cloaked = false;  // out of sight until revealMainWindow
};

// Readies the toolkit's newly created, still hidden main window: the DPI-scaled
// initial rectangle, the title bar in the user's app theme, the program's icon
// (the toolkit registers its window class without one) and, when `conceal`, the
// cloak that keeps the window out of sight, out of the taskbar and away from
// clicks until its first frame.
PreparedWindow prepareMainWindow(HWND window, HINSTANCE module, bool conceal, const WindowManager& manager = {});

enum class Reveal {
    Uncloaked,     // the cloak is off
    NotCloaked,    // there was no cloak to take off
    StillCloaked,  // the manager keeps the cloak on: this window cannot be shown
};

// After the first frame: takes the cloak off. When the manager refuses, asks it
// whether the window is still cloaked; only a window that it reports cloaked, or
// cannot report on, is StillCloaked, and the caller must replace it with a new
// window that was never cloaked.
Reveal revealMainWindow(HWND window, bool cloaked, const WindowManager& manager = {});

enum class MainWindowMessage {
    Other,
    ThemeChanged,  // the title bar was themed again
    FontsChanged,  // the installed fonts changed: the caller reloads its fonts
};

// Sorts a message the main window received; the system colours changing re-theme
// the title bar here. Messages of other windows are Other.
MainWindowMessage handleMainWindowMessage(HWND window, const MSG& message, const WindowManager& manager = {});

// ---- Program icon ----------------------------------------------------------

struct ProgramIcons {
    HICON bigIcon = nullptr;    // SM_CXICON
    HICON smallIcon = nullptr;  // SM_CXSMICON
};

// The icons of group kProgramIconId in `module` at the system's two icon sizes.
ProgramIcons loadProgramIcons(HINSTANCE module);

// Gives `window` and its window class the program's icons. Returns false when the
// resource is missing.
bool applyProgramIcon(HWND window, HINSTANCE module);

// ---- DPI and geometry ------------------------------------------------------

// Calls EnableNonClientDpiScaling when user32 has it. Only meaningful while
// handling WM_NCCREATE. Returns true when the function was found and called.
bool tryNonClientDpiScaling(HWND window);

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Scales a logical rectangle to `dpi`, dropping fractions.
WindowRect scaleForDpi(WindowRect logical, UINT dpi);

// DPI of the monitor nearest to `point` (virtual-screen coordinates).
UINT dpiOfMonitorNearest(POINT point);

// The main window's outer rectangle in physical pixels: the logical origin and
// size scaled by the DPI of the monitor nearest to the unscaled origin.
WindowRect initialWindowRect();

// Moves and sizes `window` to initialWindowRect() without activating it.
bool applyInitialGeometry(HWND window);

}  // namespace corvel::host::win
