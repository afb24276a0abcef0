// The program of the install check: started from the installed tree under Wine, it
// checks what that tree and the build rules must give it at run time. One line per
// check; the exit code is the number of failed checks.

#include "probe_library.h"
#include "win32_platform.h"
#include "windows/resource.h"

#include <cstdio>
#include <string>

// The Windows defines come from the platform layer's public compile definitions.
static_assert(_WIN32_WINNT == 0x0A00 && WINVER == 0x0A00, "Windows 10 headers expected");
#if !defined(UNICODE) || !defined(_UNICODE) || !defined(NOMINMAX)
#error "UNICODE, _UNICODE and NOMINMAX are expected from the platform layer"
#endif

namespace win = corvel::host::win;

namespace {

int g_failed = 0;

void report(bool ok, const char* name, const std::string& detail = {})
{
    if (!ok)
        ++g_failed;
    std::printf("%s %s%s%s\n", ok ? "ok  " : "FAIL", name, detail.empty() ? "" : ": ", detail.c_str());
}

std::wstring modulePath(HMODULE module)
{
    wchar_t path[MAX_PATH * 4] = {};
    const DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
    return std::wstring(path, length);
}

std::wstring folderOf(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::string narrow(const std::wstring& text)
{
    return win::wideToUtf8(text.c_str());
}

}  // namespace

int main()
{
    const std::wstring programFolder = folderOf(modulePath(nullptr));

    // The application library is loaded from the program's own folder.
    const int marker = corvelProbeLibraryMarker();
    report(marker == kProbeLibraryMarker, "application library answers");
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&corvelProbeLibraryMarker), &library);
    const std::wstring libraryPath = library != nullptr ? modulePath(library) : std::wstring();
    report(library != nullptr && library != GetModuleHandleW(nullptr) &&
               CompareStringOrdinal(libraryPath.c_str(), -1, (programFolder + L"\\corvel_app.dll").c_str(), -1, TRUE) ==
                   CSTR_EQUAL,
           "corvel_app.dll loaded from the program's folder", narrow(libraryPath));

    // The settings file the program reads on Windows.
    const std::wstring settings = programFolder + L"\\corvel_pms.conf";
    const DWORD attributes = GetFileAttributesW(settings.c_str());
    report(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0,
           "corvel_pms.conf beside the program", narrow(settings));

    // The PE header the loader used: a GUI-subsystem program gets no console window.
    const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    report(nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI, "GUI subsystem",
           std::to_string(nt->OptionalHeader.Subsystem));

    // Icon group 101, at both of the system's icon sizes, through the platform layer.
    const win::ProgramIcons icons = win::loadProgramIcons(GetModuleHandleW(nullptr));
    report(icons.bigIcon != nullptr && icons.smallIcon != nullptr, "program icon (group 101) loads");
    report(FindResourceW(nullptr, MAKEINTRESOURCEW(IDI_APP_ICON), RT_GROUP_ICON) != nullptr,
           "icon group resource found by id");

    // The loader read the embedded manifest into the process's activation context. (Wine
    // makes every process per-monitor DPI aware, manifest or not, so the setting is read
    // back rather than its effect.)
    wchar_t dpiAwareness[64] = {};
    SIZE_T written = 0;
    const bool settingRead =
        QueryActCtxSettingsW(0, nullptr, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness",
                             dpiAwareness, std::size(dpiAwareness), &written) != FALSE;
    report(settingRead && std::wstring(dpiAwareness) == L"PerMonitorV2", "manifest in the activation context",
           narrow(dpiAwareness));

    // The version resource reads back through the version API.
    const std::wstring program = modulePath(nullptr);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    std::string version;
    if (size != 0) {
        std::string block(size, '\0');
        VS_FIXEDFILEINFO* fixed = nullptr;
        UINT fixedSize = 0;
        if (GetFileVersionInfoW(program.c_str(), 0, size, block.data()) &&
            VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) &&
            fixedSize >= sizeof(VS_FIXEDFILEINFO) && fixed->dwSignature == VS_FFI_SIGNATURE)
            version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                      std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                      std::to_string(HIWORD(fixed->dwFileVersionLS)) + "." +
                      std::to_string(LOWORD(fixed->dwFileVersionLS));
    }
    report(!version.empty(), "version resource", version);

    std::printf("%d failed\n", g_failed);
    std::fflush(stdout);
    return g_failed;
}
