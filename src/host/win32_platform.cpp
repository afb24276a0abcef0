#include "win32_platform.h"

#include <io.h>
#include <objbase.h>
#include <shellscalingapi.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <ios>

namespace corvel::host::win {

// ---- Console ---------------------------------------------------------------

void setUpConsole()
{
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    if (IsDebuggerPresent()) {
        attachOrCreateConsole();
    }
}

void attachOrCreateConsole()
{
    if (!AllocConsole()) {
        return;
    }
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) {
        _dup2(_fileno(stdout), 1);
    }
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0) {
        _dup2(_fileno(stdout), 2);
    }
    // Let std::cout/cerr follow the reopened C streams. Qt logs through the C
    // runtime's stderr, so nothing else needs telling.
    std::ios::sync_with_stdio();
}

namespace {

bool isConsoleHandle(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != FALSE;
}

bool writeBytes(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool writeToConsole(HANDLE console, std::string_view utf8)
{
    if (utf8.empty()) {
        return true;
    }
    if (utf8.size() > static_cast<size_t>(INT_MAX)) {
        return false;
    }
    // Malformed UTF-8 shows as U+FFFD rather than losing the whole answer.
    const int bytes = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, nullptr, 0);
    if (units == 0) {
        return false;
    }
    std::wstring text(static_cast<size_t>(units), L'\0');
    if (MultiByteToWideChar(CP_UTF8, 0, utf8.data(), bytes, text.data(), units) == 0) {
        return false;
    }
    // Pieces small enough for any console host, never splitting a surrogate pair.
    constexpr size_t kPiece = 4096;
    std::wstring_view rest = text;
    while (!rest.empty()) {
        size_t length = std::min(rest.size(), kPiece);
        if (length < rest.size() && IS_HIGH_SURROGATE(rest[length - 1])) {
            --length;
        }
        DWORD written = 0;
        if (!WriteConsoleW(console, rest.data(), static_cast<DWORD>(length), &written, nullptr) || written == 0) {
            return false;
        }
        rest.remove_prefix(std::min<size_t>(written, rest.size()));
    }
    return true;
}

}  // namespace

bool writeAnswer(std::string_view utf8)
{
    // Anything the C runtime buffered for stdout belongs before the answer; the
    // answer itself never goes through the C runtime, so nothing is written twice.
    std::fflush(stdout);

    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != nullptr && out != INVALID_HANDLE_VALUE) {
        if (isConsoleHandle(out)) {
            return writeToConsole(out, utf8);
        }
        // A GUI program may find a value here that is no handle of its own (its
        // parent's, not inherited); only a file, pipe or device counts as redirected.
        switch (GetFileType(out)) {
        case FILE_TYPE_DISK:
        case FILE_TYPE_PIPE:
        case FILE_TYPE_CHAR: return writeBytes(out, utf8);
        default: break;
        }
    }

    // Not redirected: the console this process attached to. Without one CONOUT$
    // does not open and there is no one to tell; opening a console just for this
    // would flash a window at someone who started the program from Explorer.
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool written = writeToConsole(console, utf8);
    CloseHandle(console);
    return written;
}

// ---- COM -------------------------------------------------------------------

ComApartment::ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

ComApartment::~ComApartment()
{
    // Only a successful CoInitializeEx (S_OK or S_FALSE) is ours to balance;
    // after RPC_E_CHANGED_MODE the apartment belongs to someone else.
    if (SUCCEEDED(result_)) {
        CoUninitialize();
    }
}

// ---- Command line ----------------------------------------------------------

std::string wideToUtf8(const wchar_t* text)
{
    if (text == nullptr) {
        return {};
    }
    const int units = static_cast<int>(wcsnlen(text, 0x7fff));
    const int bytes = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, nullptr, 0, nullptr, nullptr);
    if (bytes == 0) {
        return {};
    }
    std::string utf8(static_cast<size_t>(bytes), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, utf8.data(), bytes, nullptr, nullptr) == 0) {
        return {};
    }
    return utf8;
}

std::vector<std::string> commandLineArgumentsUtf8()
{
    return commandLineArgumentsUtf8(GetCommandLineW());
}

std::vector<std::string> commandLineArgumentsUtf8(const wchar_t* commandLine, CommandLineSplitter split)
{
    int count = 0;
    LPWSTR* argv = split(commandLine, &count);
    if (argv == nullptr) {
        return {};
    }
    std::vector<std::string> arguments;
    arguments.reserve(count > 1 ? static_cast<size_t>(count - 1) : 0);
    // argv[0] is the program path, which the application never sees.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(wideToUtf8(argv[i]));
    }
    LocalFree(argv);
    return arguments;
}

// ---- Title bar -------------------------------------------------------------

std::optional<DWORD> readAppsUseLightTheme()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                     L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

std::optional<BOOL> darkTitleBarFor(std::optional<DWORD> appsUseLightTheme)
{
    if (!appsUseLightTheme) {
        return std::nullopt;
    }
    return *appsUseLightTheme == 0 ? TRUE : FALSE;
}

bool applyTitleBarTheme(HWND window, DwmSetWindowAttributeFn setAttribute)
{
    const std::optional<BOOL> dark = darkTitleBarFor(readAppsUseLightTheme());
    if (!dark) {
        return false;
    }
    if (setAttribute == nullptr) {
        setAttribute = systemDwmSetWindowAttribute();
    }
    if (setAttribute == nullptr) {
        return false;
    }
    const BOOL value = *dark;
    // Windows builds before the attribute existed reject it; the title bar then
    // simply stays light, so the result is not worth acting on.
    setAttribute(window, kDwmUseImmersiveDarkMode, &value, sizeof(value));
    return true;
}

bool handleThemeMessage(HWND window, const MSG& message, DwmSetWindowAttributeFn setAttribute)
{
    if (window == nullptr || message.hwnd != window || message.message != kMsgDwmColorizationColorChanged) {
        return false;
    }
    return applyTitleBarTheme(window, setAttribute);
}

DwmSetWindowAttributeFn systemDwmSetWindowAttribute()
{
    // dwmapi is not one of the known DLLs: a static import would be looked up in
    // the program's folder first. Load it from System32 only, once; it stays loaded.
    static const DwmSetWindowAttributeFn function = [] {
        HMODULE dwmapi = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (dwmapi == nullptr) {
            return DwmSetWindowAttributeFn{nullptr};
        }
        return reinterpret_cast<DwmSetWindowAttributeFn>(
            reinterpret_cast<void*>(GetProcAddress(dwmapi, "DwmSetWindowAttribute")));
    }();
    return function;
}

bool setCloaked(HWND window, bool cloaked, DwmSetWindowAttributeFn setAttribute)
{
    if (window == nullptr) {
        return false;
    }
    if (setAttribute == nullptr) {
        setAttribute = systemDwmSetWindowAttribute();
    }
    if (setAttribute == nullptr) {
        return false;
    }
    const BOOL value = cloaked ? TRUE : FALSE;
    return SUCCEEDED(setAttribute(window, kDwmCloak, &value, sizeof(value)));
}

// ---- The main window's life ------------------------------------------------

DwmGetWindowAttributeFn systemDwmGetWindowAttribute()
{
    static const DwmGetWindowAttributeFn function = [] {
        HMODULE dwmapi = LoadLibraryExW(L"dwmapi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (dwmapi == nullptr) {
            return DwmGetWindowAttributeFn{nullptr};
        }
        return reinterpret_cast<DwmGetWindowAttributeFn>(
            reinterpret_cast<void*>(GetProcAddress(dwmapi, "DwmGetWindowAttribute")));
    }();
    return function;
}

PreparedWindow prepareMainWindow(HWND window, HINSTANCE module, bool conceal, const WindowManager& manager)
{
    PreparedWindow prepared;
    if (window == nullptr) {
        return prepared;
    }
    // The toolkit would place the client area at the rounded logical geometry; the
    // program's rule is the outer frame at the truncated scaled rectangle.
    prepared.placed = applyInitialGeometry(window);
    prepared.themed = applyTitleBarTheme(window, manager.setAttribute);
    prepared.iconSet = applyProgramIcon(window, module);
    prepared.cloaked = conceal && setCloaked(window, true, manager.setAttribute);
    return prepared;
}

Reveal revealMainWindow(HWND window, bool cloaked, const WindowManager& manager)
{
    if (!cloaked || window == nullptr) {
        return Reveal::NotCloaked;
    }
    if (setCloaked(window, false, manager.setAttribute)) {
        return Reveal::Uncloaked;
    }
    // Refused: the cloak may be gone anyway (a restarted window manager forgets it).
    DwmGetWindowAttributeFn get = manager.getAttribute ? manager.getAttribute : systemDwmGetWindowAttribute();
    DWORD reasons = 0;
    if (get != nullptr && SUCCEEDED(get(window, kDwmCloaked, &reasons, sizeof(reasons))) && reasons == 0) {
        return Reveal::Uncloaked;
    }
    return Reveal::StillCloaked;
}

MainWindowMessage handleMainWindowMessage(HWND window, const MSG& message, const WindowManager& manager)
{
    if (window == nullptr || message.hwnd != window) {
        return MainWindowMessage::Other;
    }
    if (message.message == kMsgFontChange) {
        return MainWindowMessage::FontsChanged;
    }
    if (handleThemeMessage(window, message, manager.setAttribute)) {
        return MainWindowMessage::ThemeChanged;
    }
    return MainWindowMessage::Other;
}

// ---- Program icon ----------------------------------------------------------

ProgramIcons loadProgramIcons(HINSTANCE module)
{
    // Shared handles: the system owns them, and the same size gives the same handle.
    const auto load = [module](int metric) {
        const int size = GetSystemMetrics(metric);
        return static_cast<HICON>(
            LoadImageW(module, MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
    };
    return {load(SM_CXICON), load(SM_CXSMICON)};
}

bool applyProgramIcon(HWND window, HINSTANCE module)
{
    if (window == nullptr) {
        return false;
    }
    const ProgramIcons icons = loadProgramIcons(module);
    if (icons.bigIcon == nullptr || icons.smallIcon == nullptr) {
        return false;
    }
    // The window's own icons (title bar, Alt+Tab, taskbar) and its class's, which
    // the toolkit registered without ours.
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.bigIcon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.smallIcon));
    SetClassLongPtrW(window, GCLP_HICON, reinterpret_cast<LONG_PTR>(icons.bigIcon));
    SetClassLongPtrW(window, GCLP_HICONSM, reinterpret_cast<LONG_PTR>(icons.smallIcon));
    return true;
}

// ---- DPI and geometry ------------------------------------------------------

bool tryNonClientDpiScaling(HWND window)
{
    // System32 only: never pick up a user32.dll planted next to the program.
    HMODULE user32 = LoadLibraryExW(L"user32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (user32 == nullptr) {
        return false;
    }
    using EnableFn = BOOL(WINAPI*)(HWND);
    const auto enable =
        reinterpret_cast<EnableFn>(reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable != nullptr) {
        enable(window);
    }
    FreeLibrary(user32);
    return enable != nullptr;
}

WindowRect scaleForDpi(WindowRect logical, UINT dpi)
{
    // Integer arithmetic, so dropping the fraction never depends on how a
    // floating-point factor happens to round.
    const auto scale = [dpi](int value) {
        return static_cast<int>(static_cast<long long>(value) * dpi / static_cast<long long>(kBaseDpi));
    };
    return {scale(logical.x), scale(logical.y), scale(logical.width), scale(logical.height)};
}

UINT dpiOfMonitorNearest(POINT point)
{
    HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (monitor != nullptr && SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) && dpiX != 0) {
        return dpiX;
    }
    return kBaseDpi;
}

WindowRect initialWindowRect()
{
    const UINT dpi = dpiOfMonitorNearest(POINT{kLogicalX, kLogicalY});
    return scaleForDpi({kLogicalX, kLogicalY, kLogicalWidth, kLogicalHeight}, dpi);
}

bool applyInitialGeometry(HWND window)
{
    const WindowRect r = initialWindowRect();
    return SetWindowPos(window, nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

}  // namespace corvel::host::win
