// Tests of the Win32 platform layer and the program resources. Built with the
// MinGW cross compiler and run under Wine by run.sh; also runs on Windows.
//
// The same executable doubles as the child process for the tests that need a
// fresh process (real command line, console decisions): see childMain().
//
// The Qt glue (windows_integration.cpp) is linked in too, against a stand-in for the
// few toolkit functions it calls (qt_standin.dll, see qt_standin.h), and driven
// end to end on real windows.
//
// Usage: platform_tests.exe [--expect-dpi N]

#include "qt_standin.h"
#include "resource.h"
#include "win32_platform.h"
#include "windows_integration.h"

#include <QGuiApplication>
#include <QWindow>

#include <io.h>
#include <objbase.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace win = corvel::host::win;

// ---- A small harness --------------------------------------------------------

namespace {

int g_checkFailures = 0;

void fail(const char* file, int line, const std::string& what)
{
    ++g_checkFailures;
    std::printf("    %s:%d: %s\n", file, line, what.c_str());
}

#define CHECK(cond)                                                        \
    do {                                                                   \
        if (!(cond))                                                       \
            fail(__FILE__, __LINE__, std::string("CHECK(") + #cond + ")"); \
    } while (0)

// `row` names the table row in the failure message.
#define CHECK_ROW(cond, row)                                                           \
    do {                                                                               \
        if (!(cond))                                                                   \
            fail(__FILE__, __LINE__, std::string("[") + (row) + "] CHECK(" #cond ")"); \
    } while (0)

std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string unhex(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        out += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    return out;
}

std::string describe(const std::vector<std::string>& list)
{
    std::string out = "{";
    for (const auto& s : list)
        out += " " + hex(s);
    return out + " }";
}

// ---- Child processes --------------------------------------------------------

std::wstring selfPath()
{
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(n);
    return path;
}

struct ChildResult {
    bool started = false;
    DWORD exitCode = 0;
    std::string output;  // the child's stdout, when captured
};

// Drives a child under the debugger API so that IsDebuggerPresent is true in it.
void debugUntilExit(const PROCESS_INFORMATION& pi)
{
    for (;;) {
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, 60000)) {
            TerminateProcess(pi.hProcess, 99);
            return;
        }
        DWORD status = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            if (event.u.CreateProcessInfo.hFile)
                CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            if (event.u.LoadDll.hFile)
                CloseHandle(event.u.LoadDll.hFile);
            break;
        case EXCEPTION_DEBUG_EVENT:
            if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
                status = DBG_EXCEPTION_NOT_HANDLED;
            }
            break;
        default: break;
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
        if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT)
            return;
    }
}

// Starts this executable with `arguments` after the program path.
ChildResult runSelf(const std::wstring& arguments, DWORD creationFlags, bool captureStdout, bool underDebugger)
{
    ChildResult result;
    std::wstring commandLine = L"\"" + selfPath() + L"\" " + arguments;

    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    if (captureStdout) {
        SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
        if (!CreatePipe(&readEnd, &writeEnd, &sa, 0))
            return result;
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdOutput = writeEnd;
        si.hStdError = writeEnd;
        si.hStdInput = nullptr;
    }
    if (underDebugger)
        creationFlags |= DEBUG_ONLY_THIS_PROCESS;

    PROCESS_INFORMATION pi{};
    result.started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, captureStdout, creationFlags,
                                    nullptr, nullptr, &si, &pi) != FALSE;
    if (writeEnd)
        CloseHandle(writeEnd);
    if (!result.started) {
        if (readEnd)
            CloseHandle(readEnd);
        return result;
    }
    if (underDebugger)
        debugUntilExit(pi);
    if (readEnd) {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
            result.output.append(buffer, got);
        }
        CloseHandle(readEnd);
    }
    if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 98);
        WaitForSingleObject(pi.hProcess, 5000);
    }
    GetExitCodeProcess(pi.hProcess, &result.exitCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return result;
}

// Console probe bits reported by a child in its exit code.
constexpr DWORD kHasConsole = 1;           // the process has some console
constexpr DWORD kSharesParentConsole = 2;  // ... and the given parent pid is on it
constexpr DWORD kStdoutOnConsole = 4;      // the C runtime's stdout writes to a console
constexpr DWORD kProbeBase = 100;

DWORD probeConsole(DWORD parentPid)
{
    DWORD bits = 0;
    DWORD pids[64];
    const DWORD count = GetConsoleProcessList(pids, 64);
    if (count > 0)
        bits |= kHasConsole;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        if (pids[i] == parentPid)
            bits |= kSharesParentConsole;
    }
    const int fd = _fileno(stdout);
    if (fd >= 0) {
        const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
        DWORD mode = 0;
        if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode))
            bits |= kStdoutOnConsole;
    }
    return kProbeBase + bits;
}

// ---- Answers on the command line ----------------------------------------------
//
// The program is a GUI-subsystem executable: the answer tests need a child that
// starts the way it does, without a console and without a C runtime stdout
// unless one was redirected. run.sh links these same sources a second time with
// -mwindows into kGuiChild beside the runner; the child checks its own header
// and says so in its exit code, so a console build in its place cannot pass.

const wchar_t* const kGuiChild = L"platform_tests_gui.exe";

// Answer child bits reported in its exit code.
constexpr DWORD kAnswerWritten = 1;       // writeAnswer returned true
constexpr DWORD kAnswerHasConsole = 2;    // the child is on a console afterwards
constexpr DWORD kAnswerGuiSubsystem = 4;  // the child is a GUI-subsystem image
constexpr DWORD kAnswerBase = 200;

bool isGuiSubsystemImage()
{
    const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI;
}

bool onAConsole()
{
    DWORD pid = 0;
    return GetConsoleProcessList(&pid, 1) != 0;
}

// The child: starts as the program does, then answers. `stdoutSetup` changes
// what the standard output handle holds at the moment of answering:
// "as-started" leaves it; "console" puts a handle of the attached console there,
// as Windows may do on attaching (Wine 8 leaves it empty); "cleared" empties it;
// "stale" leaves a value that is no handle of this process (a GUI program can
// be started with its parent's).
int answerChild(const std::string& answer, const std::string& buffered, const std::string& stdoutSetup)
{
    win::setUpConsole();
    if (stdoutSetup == "console") {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, 0, nullptr);
        if (console == INVALID_HANDLE_VALUE)
            return 94;
        SetStdHandle(STD_OUTPUT_HANDLE, console);
    } else if (stdoutSetup == "cleared") {
        SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
    } else if (stdoutSetup == "stale") {
        const HANDLE gone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        CloseHandle(gone);
        SetStdHandle(STD_OUTPUT_HANDLE, gone);
    } else if (stdoutSetup != "as-started") {
        return 95;
    }
    // Left in the C runtime's buffer: it must come out before the answer.
    if (!buffered.empty())
        std::fputs(buffered.c_str(), stdout);
    DWORD bits = 0;
    if (win::writeAnswer(answer))
        bits |= kAnswerWritten;
    if (onAConsole())
        bits |= kAnswerHasConsole;
    if (isGuiSubsystemImage())
        bits |= kAnswerGuiSubsystem;
    return static_cast<int>(kAnswerBase + bits);
}

// The console's screen buffer as text: each row without its trailing blanks and
// ended by "\n", the blank rows at the end left out.
std::string screenText(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info))
        return "<no screen buffer info>";
    const size_t width = static_cast<size_t>(info.dwSize.X);
    const size_t height = static_cast<size_t>(info.dwSize.Y);
    std::wstring cells(width * height, L' ');
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterW(screen, cells.data(), static_cast<DWORD>(cells.size()), COORD{0, 0}, &read))
        return "<screen buffer unreadable>";
    if (read != cells.size())
        return "<screen buffer read short: " + std::to_string(read) + ">";
    std::wstring text;
    size_t kept = 0;  // length of text up to the last row that is not blank
    for (size_t row = 0; row < height; ++row) {
        std::wstring line = cells.substr(row * width, width);
        line.erase(line.find_last_not_of(L' ') + 1);
        text += line + L"\n";
        if (!line.empty())
            kept = text.size();
    }
    text.resize(kept);
    return win::wideToUtf8(text.c_str());
}

// The parent of an answer child, itself started detached by the runner so that
// it owns the console situation: "console" allocates one (as a shell has),
// "none" has none. `redirect` is "pipe", "file" or "none". Reports on the
// runner's pipe: "child <exit code>", "out <hex of the redirected output>" and,
// with a console, "screen <hex of screenText>".
int answerParent(const std::string& console, const std::string& redirect, const std::string& stdoutSetup,
                 const std::string& answerHex, const std::string& bufferedHex)
{
    const HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);
    if (report == nullptr || report == INVALID_HANDLE_VALUE)
        return 90;
    SetHandleInformation(report, HANDLE_FLAG_INHERIT, 0);
    HANDLE screen = INVALID_HANDLE_VALUE;
    if (console == "console") {
        if (!AllocConsole())
            return 91;
        screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
        if (screen == INVALID_HANDLE_VALUE)
            return 92;
    } else if (console != "none") {
        return 93;
    }
    // A GUI program started without redirection gets no usable standard handles
    // (the "stale" setup covers values it did not inherit). Wine would copy this
    // process's values into the child, so there are none to copy.
    SetStdHandle(STD_INPUT_HANDLE, nullptr);
    SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
    SetStdHandle(STD_ERROR_HANDLE, nullptr);

    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    std::wstring filePath;
    if (redirect == "pipe") {
        if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0))
            return 94;
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    } else if (redirect == "file") {
        wchar_t folder[MAX_PATH + 1] = {};
        wchar_t name[MAX_PATH + 1] = {};
        if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"cvl", 0, name) == 0)
            return 94;
        filePath = name;
        writeEnd = CreateFileW(name, GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS, 0, nullptr);
        if (writeEnd == INVALID_HANDLE_VALUE)
            return 94;
    } else if (redirect != "none") {
        return 93;
    }
    if (writeEnd != nullptr) {
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdOutput = writeEnd;
        si.hStdError = writeEnd;
    }

    std::wstring child = selfPath();
    child.erase(child.find_last_of(L'\\') + 1);
    child += kGuiChild;
    std::wstring commandLine = L"\"" + child + L"\" --answer \"" + std::wstring(answerHex.begin(), answerHex.end()) +
                               L"\" \"" + std::wstring(bufferedHex.begin(), bufferedHex.end()) + L"\" " +
                               std::wstring(stdoutSetup.begin(), stdoutSetup.end());
    PROCESS_INFORMATION pi{};
    const bool started = CreateProcessW(child.c_str(), commandLine.data(), nullptr, nullptr, writeEnd != nullptr, 0,
                                        nullptr, nullptr, &si, &pi) != FALSE;
    if (writeEnd != nullptr)
        CloseHandle(writeEnd);
    std::string out;
    if (started && readEnd != nullptr) {
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0)
            out.append(buffer, got);
    }
    if (readEnd != nullptr)
        CloseHandle(readEnd);
    DWORD exitCode = 0;
    if (started) {
        if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0) {
            TerminateProcess(pi.hProcess, 98);
            WaitForSingleObject(pi.hProcess, 5000);
        }
        GetExitCodeProcess(pi.hProcess, &exitCode);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    if (!filePath.empty()) {
        const HANDLE file = CreateFileW(filePath.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            char buffer[4096];
            DWORD got = 0;
            while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0)
                out.append(buffer, got);
            CloseHandle(file);
        }
        DeleteFileW(filePath.c_str());
    }

    std::string text = "child " + (started ? std::to_string(exitCode) : std::string("not started")) + "\n";
    text += "out " + hex(out) + "\n";
    if (screen != INVALID_HANDLE_VALUE)
        text += "screen " + hex(screenText(screen)) + "\n";
    DWORD written = 0;
    WriteFile(report, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return 0;
}

// Child modes; returns nullopt when this process is the test runner.
std::optional<int> childMain()
{
    const std::vector<std::string> args = win::commandLineArgumentsUtf8();
    if (args.empty())
        return std::nullopt;
    const std::string& mode = args[0];
    if (mode == "--print-args") {
        std::string text;
        for (const auto& a : args)
            text += hex(a) + "\n";
        DWORD written = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return 0;
    }
    if (mode == "--console-probe" && args.size() == 2) {
        // What the program does first thing at start.
        win::setUpConsole();
        return static_cast<int>(probeConsole(static_cast<DWORD>(std::strtoul(args[1].c_str(), nullptr, 10))));
    }
    if (mode == "--via-parent" && args.size() == 2) {
        // This process runs detached, so it has no console of its own; it
        // becomes the parent whose console the probe may or may not find.
        const std::string& kind = args[1];
        if (kind == "console" && !AllocConsole())
            return 96;
        const std::wstring probe = L"--console-probe " + std::to_wstring(GetCurrentProcessId());
        const ChildResult r = runSelf(probe, DETACHED_PROCESS, false, kind == "debugger");
        return r.started ? static_cast<int>(r.exitCode) : 97;
    }
    if (mode == "--answer" && args.size() == 4)
        return answerChild(unhex(args[1]), unhex(args[2]), args[3]);
    if (mode == "--answer-from" && args.size() == 6)
        return answerParent(args[1], args[2], args[3], args[4], args[5]);
    return std::nullopt;
}

// ---- Registry helpers (the test runs in a throw-away Wine prefix, but puts
// the user's value back anyway) --------------------------------------------------

const wchar_t* const kPersonalizeKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

struct SavedThemeValue {
    bool existed = false;
    DWORD type = 0;
    std::vector<BYTE> data;
};

SavedThemeValue saveThemeValue()
{
    SavedThemeValue saved;
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", RRF_RT_ANY, &saved.type, nullptr,
                     &size) == ERROR_SUCCESS) {
        saved.data.resize(size);
        saved.existed = RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", RRF_RT_ANY, &saved.type,
                                     saved.data.data(), &size) == ERROR_SUCCESS;
    }
    return saved;
}

void restoreThemeValue(const SavedThemeValue& saved)
{
    if (saved.existed) {
        RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", saved.type, saved.data.data(),
                        static_cast<DWORD>(saved.data.size()));
    } else {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme");
    }
}

bool setThemeDword(DWORD value)
{
    return RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", REG_DWORD, &value,
                           sizeof(value)) == ERROR_SUCCESS;
}

bool deleteThemeValue()
{
    const LSTATUS s = RegDeleteKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme");
    return s == ERROR_SUCCESS || s == ERROR_FILE_NOT_FOUND;
}

// Records what would have gone to DwmSetWindowAttribute.
struct AttributeCall {
    HWND window;
    DWORD attribute;
    DWORD size;
    BOOL value;
};
std::vector<AttributeCall> g_attributeCalls;

HRESULT WINAPI recordAttribute(HWND window, DWORD attribute, LPCVOID data, DWORD size)
{
    BOOL value = -1;
    if (data != nullptr && size == sizeof(BOOL))
        std::memcpy(&value, data, sizeof(BOOL));
    g_attributeCalls.push_back({window, attribute, size, value});
    return S_OK;
}

HWND fakeWindow(uintptr_t id)
{
    return reinterpret_cast<HWND>(id);
}

// ---- Cases --------------------------------------------------------------------

void wideToUtf8Table()
{
    const std::wstring longText(40000, L'a');
    const std::wstring atLimit(32767, L'b');
    struct Row {
        const char* name;
        const wchar_t* input;
        std::string expected;
    } rows[] = {
        {"null", nullptr, ""},
        {"empty", L"", ""},
        {"ascii", L"corvel", "corvel"},
        {"latin", L"Z\u00fcrich", "Z\xc3\xbcrich"},
        {"cjk", L"\u6771\u4eac", "\xe6\x9d\xb1\xe4\xba\xac"},
        {"surrogate pair", L"\xd83d\xde00", "\xf0\x9f\x98\x80"},
        {"unpaired high surrogate",
         L"a\xd800"
         L"b",
         ""},
        {"unpaired low surrogate", L"\xdc00", ""},
        {"pair in the wrong order", L"\xde00\xd83d", ""},
        {"longer than 32767 units", longText.c_str(), std::string(32767, 'a')},
        {"exactly 32767 units", atLimit.c_str(), std::string(32767, 'b')},
    };
    for (const auto& row : rows) {
        const std::string got = win::wideToUtf8(row.input);
        CHECK_ROW(got == row.expected, std::string(row.name) + ": got " + hex(got.substr(0, 16)));
    }
}

void argumentsFromCommandLineTable()
{
    struct Row {
        const char* name;
        const wchar_t* commandLine;
        std::vector<std::string> expected;
    } rows[] = {
        {"program path only", L"\"C:\\Program Files\\Corvel\\corvel_pms.exe\"", {}},
        {"plain argument", L"corvel_pms.exe a", {"a"}},
        {"quoted argument with a space", L"corvel_pms.exe a \"b c\"", {"a", "b c"}},
        {"program path with spaces dropped", L"\"C:\\Program Files\\corvel_pms.exe\" --x", {"--x"}},
        {"non-ASCII", L"corvel_pms.exe Z\u00fcrich \u6771\u4eac", {"Z\xc3\xbcrich", "\xe6\x9d\xb1\xe4\xba\xac"}},
        {"unpaired surrogate keeps its place", L"corvel_pms.exe a \xd800 b", {"a", "", "b"}},
        {"empty quoted argument", L"corvel_pms.exe \"\" b", {"", "b"}},
    };
    for (const auto& row : rows) {
        const auto got = win::commandLineArgumentsUtf8(row.commandLine);
        CHECK_ROW(got == row.expected, std::string(row.name) + ": got " + describe(got));
    }
}

const wchar_t* g_splitterSaw = nullptr;
LPWSTR* WINAPI failingSplitter(LPCWSTR commandLine, int* count)
{
    g_splitterSaw = commandLine;
    *count = 3;
    return nullptr;
}

void failedSplitGivesNoArguments()
{
    const wchar_t* line = L"corvel_pms.exe a b";
    const auto got = win::commandLineArgumentsUtf8(line, &failingSplitter);
    CHECK(got.empty());
    CHECK(g_splitterSaw == line);
}

void argumentsFromRealProcessCommandLine()
{
    // The child reads its own GetCommandLineW through the public function.
    const ChildResult r =
        runSelf(L"--print-args a \"b c\" \"Z\u00fcrich \u6771\u4eac\" \xd800 \xd83d\xde00 \"\" end", 0, true, false);
    CHECK(r.started);
    CHECK(r.exitCode == 0);
    std::vector<std::string> got;
    size_t start = 0;
    while (start < r.output.size()) {
        size_t end = r.output.find('\n', start);
        if (end == std::string::npos)
            end = r.output.size();
        got.push_back(unhex(r.output.substr(start, end - start)));
        start = end + 1;
    }
    const std::vector<std::string> expected = {
        "--print-args", "a", "b c", "Z\xc3\xbcrich \xe6\x9d\xb1\xe4\xba\xac", "", "\xf0\x9f\x98\x80", "", "end"};
    CHECK_ROW(got == expected, "got " + describe(got));
}

void titleBarDecisionTable()
{
    struct Row {
        const char* name;
        std::optional<DWORD> registry;
        std::optional<BOOL> expected;
    } rows[] = {
        {"unreadable", std::nullopt, std::nullopt},
        {"0 is dark", 0u, TRUE},
        {"1 is light", 1u, FALSE},
        {"any other value is light", 2u, FALSE},
        {"all bits set is light", 0xffffffffu, FALSE},
    };
    for (const auto& row : rows) {
        CHECK_ROW(win::darkTitleBarFor(row.registry) == row.expected, row.name);
    }
}

void titleBarFollowsRegistry()
{
    const SavedThemeValue saved = saveThemeValue();
    const DWORD qword[2] = {0, 0};
    struct Row {
        const char* name;
        std::function<bool()> arrange;
        std::optional<DWORD> read;
        std::optional<BOOL> attribute;  // nullopt: the attribute must not be touched
    } rows[] = {
        {"value 0", [] { return setThemeDword(0); }, 0u, TRUE},
        {"value 1", [] { return setThemeDword(1); }, 1u, FALSE},
        {"value missing", [] { return deleteThemeValue(); }, std::nullopt, std::nullopt},
        {"string \"0\" is not a DWORD",
         [] {
             const wchar_t text[] = L"0";
             return RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", REG_SZ, text,
                                    sizeof(text)) == ERROR_SUCCESS;
         },
         std::nullopt, std::nullopt},
        {"QWORD 0 is not a DWORD",
         [&qword] {
             return RegSetKeyValueW(HKEY_CURRENT_USER, kPersonalizeKey, L"AppsUseLightTheme", REG_QWORD, qword,
                                    sizeof(qword)) == ERROR_SUCCESS;
         },
         std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        CHECK_ROW(row.arrange(), std::string(row.name) + ": registry set-up");
        CHECK_ROW(win::readAppsUseLightTheme() == row.read, row.name);

        g_attributeCalls.clear();
        const HWND window = fakeWindow(0x4242);
        const bool applied = win::applyTitleBarTheme(window, &recordAttribute);
        CHECK_ROW(applied == row.attribute.has_value(), row.name);
        if (!row.attribute) {
            CHECK_ROW(g_attributeCalls.empty(), row.name);
            continue;
        }
        CHECK_ROW(g_attributeCalls.size() == 1, row.name);
        if (g_attributeCalls.size() != 1)
            continue;
        const AttributeCall& call = g_attributeCalls[0];
        CHECK_ROW(call.window == window, row.name);
        CHECK_ROW(call.attribute == 20, row.name);  // DWMWA_USE_IMMERSIVE_DARK_MODE
        CHECK_ROW(call.size == sizeof(BOOL), row.name);
        CHECK_ROW(call.value == *row.attribute, row.name);
    }
    restoreThemeValue(saved);
}

void themeMessageReappliesOnlyForOurWindow()
{
    const SavedThemeValue saved = saveThemeValue();
    CHECK(setThemeDword(0));
    const HWND ours = fakeWindow(0x1000);
    struct Row {
        const char* name;
        HWND target;
        UINT message;
        bool expected;
    } rows[] = {
        {"colour change for our window", ours, 0x0320, true},
        {"colour change for another window", fakeWindow(0x2000), 0x0320, false},
        {"other message for our window", ours, WM_SETTINGCHANGE, false},
    };
    for (const auto& row : rows) {
        g_attributeCalls.clear();
        MSG msg{};
        msg.hwnd = row.target;
        msg.message = row.message;
        const bool handled = win::handleThemeMessage(ours, msg, &recordAttribute);
        CHECK_ROW(handled == row.expected, row.name);
        CHECK_ROW(g_attributeCalls.size() == (row.expected ? 1u : 0u), row.name);
        if (row.expected && !g_attributeCalls.empty()) {
            CHECK_ROW(g_attributeCalls[0].window == ours && g_attributeCalls[0].value == TRUE, row.name);
        }
    }
    // A theme change that makes the value unreadable leaves the title bar alone.
    CHECK(deleteThemeValue());
    g_attributeCalls.clear();
    MSG msg{};
    msg.hwnd = ours;
    msg.message = 0x0320;
    CHECK(!win::handleThemeMessage(ours, msg, &recordAttribute));
    CHECK(g_attributeCalls.empty());
    restoreThemeValue(saved);
}

void geometryTable()
{
    using R = win::WindowRect;
    const R logical{10, 10, 1280, 720};
    struct Row {
        const char* name;
        R input;
        UINT dpi;
        R expected;
    } rows[] = {
        {"96 dpi", logical, 96, {10, 10, 1280, 720}},
        {"120 dpi drops the half pixel", logical, 120, {12, 12, 1600, 900}},
        {"144 dpi", logical, 144, {15, 15, 1920, 1080}},
        {"168 dpi", logical, 168, {17, 17, 2240, 1260}},
        {"192 dpi", logical, 192, {20, 20, 2560, 1440}},
        {"below 96 dpi", logical, 72, {7, 7, 960, 540}},
        {"negative origin truncates toward zero", {-10, -10, 1280, 720}, 120, {-12, -12, 1600, 900}},
    };
    for (const auto& row : rows) {
        const R got = win::scaleForDpi(row.input, row.dpi);
        CHECK_ROW(got == row.expected, std::string(row.name) + ": got " + std::to_string(got.x) + "," +
                                           std::to_string(got.y) + "," + std::to_string(got.width) + "," +
                                           std::to_string(got.height));
    }
}

// ---- Real window ---------------------------------------------------------------

bool g_nonClientScalingFound = false;

LRESULT CALLBACK testWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE)
        g_nonClientScalingFound = win::tryNonClientDpiScaling(window);
    return DefWindowProcW(window, message, wparam, lparam);
}

void windowPlacedAtScaledGeometry(UINT expectedDpi)
{
    // The embedded manifest must have made the process per-monitor aware;
    // otherwise Windows reports 96 dpi everywhere and scaling never happens.
    const DPI_AWARENESS awareness = GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext());
    CHECK(awareness == DPI_AWARENESS_PER_MONITOR_AWARE);

    const UINT dpi = win::dpiOfMonitorNearest(POINT{10, 10});
    CHECK_ROW(dpi == expectedDpi, "monitor dpi " + std::to_string(dpi));
    const win::WindowRect expected = win::scaleForDpi({10, 10, 1280, 720}, expectedDpi);
    CHECK(win::initialWindowRect() == expected);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = testWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CorvelPlatformTestWindow";
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
    CHECK(wc.hIcon != nullptr);
    CHECK(RegisterClassExW(&wc) != 0);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"corvel_pms", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  300, 200, nullptr, nullptr, wc.hInstance, nullptr);
    CHECK(window != nullptr);
    if (window == nullptr)
        return;
    CHECK(g_nonClientScalingFound);

    CHECK(win::applyInitialGeometry(window));
    RECT r{};
    GetWindowRect(window, &r);
    const win::WindowRect placed{r.left, r.top, r.right - r.left, r.bottom - r.top};
    CHECK_ROW(placed == expected, "window at " + std::to_string(placed.x) + "," + std::to_string(placed.y) + "," +
                                      std::to_string(placed.width) + "," + std::to_string(placed.height));
    CHECK(!IsWindowVisible(window));  // placing must not show it
    DestroyWindow(window);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

// ---- Resources ------------------------------------------------------------------

#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInRes;
    WORD id;
};
#pragma pack(pop)

std::optional<std::pair<int, int>> iconImageSize(WORD id)
{
    HRSRC res = FindResourceW(nullptr, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3) /* RT_ICON */);
    if (!res)
        return std::nullopt;
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, res)));
    const DWORD size = SizeofResource(nullptr, res);
    if (size >= 24 && std::memcmp(data, "\x89PNG", 4) == 0) {
        auto be32 = [data](int at) {
            return (data[at] << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3];
        };
        return std::make_pair(be32(16), be32(20));
    }
    if (size >= sizeof(BITMAPINFOHEADER)) {
        BITMAPINFOHEADER h;
        std::memcpy(&h, data, sizeof(h));
        return std::make_pair(static_cast<int>(h.biWidth), static_cast<int>(h.biHeight / 2));
    }
    return std::nullopt;
}

void iconGroupHasTheFourSizes()
{
    HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(IDI_APP_ICON), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    CHECK(group != nullptr);
    if (!group)
        return;
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
    WORD header[3];
    std::memcpy(header, data, sizeof(header));
    CHECK(header[1] == 1);  // icon, not cursor
    std::vector<int> sizes;
    for (WORD i = 0; i < header[2]; ++i) {
        GroupIconEntry e;
        std::memcpy(&e, data + 6 + i * sizeof(GroupIconEntry), sizeof(e));
        const int declared = e.width == 0 ? 256 : e.width;
        sizes.push_back(declared);
        CHECK_ROW(e.bitCount == 32, "icon " + std::to_string(declared));
        const auto actual = iconImageSize(e.id);
        CHECK_ROW(actual && actual->first == declared && actual->second == declared,
                  "image size of icon " + std::to_string(declared));
    }
    CHECK_ROW((sizes == std::vector<int>{256, 48, 32, 16}), "sizes " + std::to_string(sizes.size()));
}

// Which image of group 101 the system picks for a size: the one of that size, so
// every size is drawn from its own image and never scaled from another.
void eachSizeIsDrawnFromItsOwnImage()
{
    HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(IDI_APP_ICON), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    CHECK(group != nullptr);
    if (!group)
        return;
    auto* data = static_cast<BYTE*>(LockResource(LoadResource(nullptr, group)));
    WORD header[3];
    std::memcpy(header, data, sizeof(header));
    for (int s : {16, 32, 48, 256}) {
        WORD expectedId = 0;
        for (WORD i = 0; i < header[2]; ++i) {
            GroupIconEntry e;
            std::memcpy(&e, data + 6 + i * sizeof(GroupIconEntry), sizeof(e));
            if ((e.width == 0 ? 256 : e.width) == s)
                expectedId = e.id;
        }
        CHECK_ROW(expectedId != 0, "an entry of " + std::to_string(s));
        const int picked = LookupIconIdFromDirectoryEx(data, TRUE, s, s, LR_DEFAULTCOLOR);
        CHECK_ROW(picked == expectedId, "size " + std::to_string(s) + " picks image " + std::to_string(picked) +
                                            " instead of " + std::to_string(expectedId));
    }
}

// The toolkit registers its own window class without our icon: the window and its
// class get the icons of resource 101 at the system's two sizes.
void windowGetsTheProgramIcon()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CorvelIconlessClass";
    CHECK(RegisterClassExW(&wc) != 0);
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"corvel_pms", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    CHECK(window != nullptr);
    if (window == nullptr)
        return;
    CHECK(SendMessageW(window, WM_GETICON, ICON_BIG, 0) == 0);

    CHECK(win::applyProgramIcon(window, GetModuleHandleW(nullptr)));
    const auto fromResource = [](int metric) {
        const int size = GetSystemMetrics(metric);
        return reinterpret_cast<LRESULT>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON),
                                                    IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
    };
    const LRESULT big = fromResource(SM_CXICON);
    const LRESULT small = fromResource(SM_CXSMICON);
    CHECK(big != 0 && small != 0);
    CHECK(SendMessageW(window, WM_GETICON, ICON_BIG, 0) == big);
    CHECK(SendMessageW(window, WM_GETICON, ICON_SMALL, 0) == small);
    CHECK(static_cast<LRESULT>(GetClassLongPtrW(window, GCLP_HICON)) == big);
    CHECK(static_cast<LRESULT>(GetClassLongPtrW(window, GCLP_HICONSM)) == small);
    // A module without the resource changes nothing and says so.
    CHECK(!win::applyProgramIcon(window, GetModuleHandleW(L"kernel32.dll")));
    CHECK(SendMessageW(window, WM_GETICON, ICON_BIG, 0) == big);
    CHECK(!win::applyProgramIcon(nullptr, GetModuleHandleW(nullptr)));
    DestroyWindow(window);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

HRESULT WINAPI refuseAttribute(HWND, DWORD, LPCVOID, DWORD)
{
    return E_INVALIDARG;
}

void cloakingTable()
{
    struct Row {
        const char* name;
        HWND window;
        bool cloak;
        win::DwmSetWindowAttributeFn set;
        bool expected;
        BOOL value;  // what reaches the window manager, -1: nothing
    } rows[] = {
        {"cloak", fakeWindow(0x5000), true, &recordAttribute, true, TRUE},
        {"uncloak", fakeWindow(0x5000), false, &recordAttribute, true, FALSE},
        {"no window", nullptr, true, &recordAttribute, false, -1},
        {"manager refuses", fakeWindow(0x5000), true, &refuseAttribute, false, -1},
    };
    for (const auto& row : rows) {
        g_attributeCalls.clear();
        CHECK_ROW(win::setCloaked(row.window, row.cloak, row.set) == row.expected, row.name);
        if (row.value == -1) {
            CHECK_ROW(g_attributeCalls.empty(), row.name);
            continue;
        }
        CHECK_ROW(g_attributeCalls.size() == 1, row.name);
        if (g_attributeCalls.size() != 1)
            continue;
        const AttributeCall& call = g_attributeCalls[0];
        CHECK_ROW(
            call.window == row.window && call.attribute == 13 && call.size == sizeof(BOOL) && call.value == row.value,
            row.name);
    }
}

// ---- The main window's life ---------------------------------------------------------

// A window manager that records every attribute set (in g_attributeCalls and, as
// "dwm <attribute> <value>", in the stand-in's log of toolkit calls, so the order of
// both shows), refuses the uncloak when told to, and answers whether a window is
// cloaked with `cloakedReasons` (nullopt: it cannot tell).
struct ManagerScript {
    bool refuseUncloak = false;
    bool refuseCloak = false;
    std::optional<DWORD> cloakedReasons;
    int cloakQueries = 0;
};
ManagerScript g_manager;

HRESULT WINAPI scriptedSet(HWND window, DWORD attribute, LPCVOID data, DWORD size)
{
    BOOL value = -1;
    if (data != nullptr && size == sizeof(BOOL))
        std::memcpy(&value, data, sizeof(BOOL));
    g_attributeCalls.push_back({window, attribute, size, value});
    standin::calls().push_back("dwm " + std::to_string(attribute) + " " + std::to_string(value));
    if (attribute == win::kDwmCloak && ((value && g_manager.refuseCloak) || (!value && g_manager.refuseUncloak)))
        return E_ACCESSDENIED;
    return S_OK;
}

HRESULT WINAPI scriptedGet(HWND, DWORD attribute, PVOID data, DWORD size)
{
    ++g_manager.cloakQueries;
    if (attribute != win::kDwmCloaked || size != sizeof(DWORD) || !g_manager.cloakedReasons)
        return E_INVALIDARG;
    std::memcpy(data, &*g_manager.cloakedReasons, sizeof(DWORD));
    return S_OK;
}

win::WindowManager scriptedManager(ManagerScript script = {})
{
    g_manager = script;
    g_attributeCalls.clear();
    return {&scriptedSet, &scriptedGet};
}

// A window class registered the way the toolkit registers its own: no icon. Its
// windows are created hidden and destroyed with the class.
class IconlessClass {
public:
    IconlessClass(const wchar_t* name, WNDPROC procedure) : name_(name)
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = name;
        registered_ = RegisterClassExW(&wc) != 0;
    }
    ~IconlessClass()
    {
        for (HWND w : windows_)
            if (IsWindow(w))
                DestroyWindow(w);
        UnregisterClassW(name_, GetModuleHandleW(nullptr));
    }
    IconlessClass(const IconlessClass&) = delete;
    IconlessClass& operator=(const IconlessClass&) = delete;

    bool registered() const { return registered_; }
    HWND create()
    {
        HWND w = CreateWindowExW(0, name_, L"corvel_pms", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300, 200,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        windows_.push_back(w);
        return w;
    }

private:
    const wchar_t* name_;
    bool registered_ = false;
    std::vector<HWND> windows_;
};

win::WindowRect outerRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::string describeRect(const win::WindowRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height);
}

bool hasProgramIcon(HWND window)
{
    const int size = GetSystemMetrics(SM_CXICON);
    const auto big = reinterpret_cast<LRESULT>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON),
                                                          IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
    return big != 0 && SendMessageW(window, WM_GETICON, ICON_BIG, 0) == big;
}

// The attributes that reached the manager for `window`, as "attribute=value".
std::vector<std::string> attributesFor(HWND window)
{
    std::vector<std::string> out;
    for (const AttributeCall& call : g_attributeCalls)
        if (call.window == window)
            out.push_back(std::to_string(call.attribute) + "=" + std::to_string(call.value));
    return out;
}

std::string describeList(const std::vector<std::string>& list)
{
    std::string out = "{";
    for (const auto& s : list)
        out += " " + s;
    return out + " }";
}

// A freshly created main window of an icon-less class, prepared as at start.
void preparingTheMainWindow()
{
    const SavedThemeValue saved = saveThemeValue();
    CHECK(setThemeDword(0));
    IconlessClass windows(L"CorvelPrepareTest", DefWindowProcW);
    CHECK(windows.registered());
    const HINSTANCE ours = GetModuleHandleW(nullptr);
    const HINSTANCE noIcon = GetModuleHandleW(L"kernel32.dll");
    struct Row {
        const char* name;
        bool conceal;
        bool refuseCloak;
        HINSTANCE module;
        win::PreparedWindow expected;
        std::vector<std::string> attributes;  // in the order they reach the manager
    } rows[] = {
        {"concealed", true, false, ours, {true, true, true, true}, {"20=1", "13=1"}},
        {"not concealed", false, false, ours, {true, true, true, false}, {"20=1"}},
        {"cloak refused", true, true, ours, {true, true, true, false}, {"20=1", "13=1"}},
        {"no icon in the module", true, false, noIcon, {true, true, false, true}, {"20=1", "13=1"}},
    };
    for (const auto& row : rows) {
        const HWND window = windows.create();
        CHECK_ROW(window != nullptr && SendMessageW(window, WM_GETICON, ICON_BIG, 0) == 0, row.name);
        ManagerScript script;
        script.refuseCloak = row.refuseCloak;
        const win::PreparedWindow got =
            win::prepareMainWindow(window, row.module, row.conceal, scriptedManager(script));
        CHECK_ROW(got.placed == row.expected.placed && got.themed == row.expected.themed &&
                      got.iconSet == row.expected.iconSet && got.cloaked == row.expected.cloaked,
                  row.name);
        CHECK_ROW(attributesFor(window) == row.attributes,
                  std::string(row.name) + ": " + describeList(attributesFor(window)));
        CHECK_ROW(outerRect(window) == win::initialWindowRect(),
                  std::string(row.name) + ": at " + describeRect(outerRect(window)));
        CHECK_ROW(hasProgramIcon(window) == row.expected.iconSet, row.name);
        CHECK_ROW(!IsWindowVisible(window), row.name);  // preparing never shows it
    }
    // Without a window nothing is done and nothing reaches the manager.
    const win::PreparedWindow none = win::prepareMainWindow(nullptr, ours, true, scriptedManager());
    CHECK(!none.placed && !none.themed && !none.iconSet && !none.cloaked);
    CHECK(g_attributeCalls.empty());
    restoreThemeValue(saved);
}

void revealTable()
{
    const HWND window = fakeWindow(0x7000);
    struct Row {
        const char* name;
        HWND window;
        bool cloaked;
        bool refuseUncloak;
        std::optional<DWORD> cloakedReasons;
        win::Reveal expected;
        std::vector<std::string> attributes;
        int queries;
    } rows[] = {
        {"never cloaked", window, false, false, std::nullopt, win::Reveal::NotCloaked, {}, 0},
        {"no window", nullptr, true, false, std::nullopt, win::Reveal::NotCloaked, {}, 0},
        {"uncloak accepted", window, true, false, std::nullopt, win::Reveal::Uncloaked, {"13=0"}, 0},
        {"refused, but the cloak is gone", window, true, true, 0u, win::Reveal::Uncloaked, {"13=0"}, 1},
        {"refused, still cloaked by us", window, true, true, 1u, win::Reveal::StillCloaked, {"13=0"}, 1},
        {"refused, cloaked by the shell", window, true, true, 2u, win::Reveal::StillCloaked, {"13=0"}, 1},
        {"refused, the manager cannot tell", window, true, true, std::nullopt, win::Reveal::StillCloaked, {"13=0"}, 1},
    };
    for (const auto& row : rows) {
        ManagerScript script;
        script.refuseUncloak = row.refuseUncloak;
        script.cloakedReasons = row.cloakedReasons;
        const win::Reveal got = win::revealMainWindow(row.window, row.cloaked, scriptedManager(script));
        CHECK_ROW(got == row.expected, std::string(row.name) + ": got " + std::to_string(static_cast<int>(got)));
        CHECK_ROW(attributesFor(window) == row.attributes,
                  std::string(row.name) + ": " + describeList(attributesFor(window)));
        CHECK_ROW(g_manager.cloakQueries == row.queries, row.name);
    }
}

// Messages reach the handler as the system sends them: through a window procedure.
HWND g_mainWindow = nullptr;
std::vector<win::MainWindowMessage> g_sorted;

LRESULT CALLBACK sortingWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == win::kMsgDwmColorizationColorChanged || message == win::kMsgFontChange ||
        message == WM_SETTINGCHANGE) {
        MSG msg{};
        msg.hwnd = window;
        msg.message = message;
        msg.wParam = wparam;
        msg.lParam = lparam;
        g_sorted.push_back(win::handleMainWindowMessage(g_mainWindow, msg, {&scriptedSet, &scriptedGet}));
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void mainWindowMessagesThroughAWindowProcedure()
{
    const SavedThemeValue saved = saveThemeValue();
    IconlessClass windows(L"CorvelMessageTest", sortingWindowProc);
    CHECK(windows.registered());
    g_mainWindow = windows.create();
    const HWND other = windows.create();
    CHECK(g_mainWindow != nullptr && other != nullptr);
    using M = win::MainWindowMessage;
    struct Row {
        const char* name;
        std::function<bool()> arrange;
        HWND target;
        UINT message;
        M expected;
        std::vector<std::string> attributes;  // what the main window's title bar got
    } rows[] = {
        {"colours changed, dark", [] { return setThemeDword(0); }, g_mainWindow, 0x0320, M::ThemeChanged, {"20=1"}},
        {"colours changed, light", [] { return setThemeDword(1); }, g_mainWindow, 0x0320, M::ThemeChanged, {"20=0"}},
        {"colours changed, value gone", [] { return deleteThemeValue(); }, g_mainWindow, 0x0320, M::Other, {}},
        {"colours changed for another window", [] { return setThemeDword(0); }, other, 0x0320, M::Other, {}},
        {"fonts changed", [] { return true; }, g_mainWindow, WM_FONTCHANGE, M::FontsChanged, {}},
        {"fonts changed, another window", [] { return true; }, other, WM_FONTCHANGE, M::Other, {}},
        {"settings changed", [] { return true; }, g_mainWindow, WM_SETTINGCHANGE, M::Other, {}},
    };
    for (const auto& row : rows) {
        CHECK_ROW(row.arrange(), std::string(row.name) + ": registry set-up");
        scriptedManager();
        g_sorted.clear();
        SendMessageW(row.target, row.message, 0, 0);
        CHECK_ROW(g_sorted.size() == 1 && g_sorted[0] == row.expected, row.name);
        CHECK_ROW(attributesFor(g_mainWindow) == row.attributes,
                  std::string(row.name) + ": " + describeList(attributesFor(g_mainWindow)));
        CHECK_ROW(attributesFor(other).empty(), row.name);
    }
    // As the system announces a font change: to every top-level window at once.
    // Only the main window's copy asks for a reload.
    g_sorted.clear();
    SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 10000, nullptr);
    int reloads = 0;
    for (M m : g_sorted)
        reloads += m == M::FontsChanged ? 1 : 0;
    CHECK_ROW(g_sorted.size() >= 2 && reloads == 1, "broadcast reached " + std::to_string(g_sorted.size()) +
                                                        " windows, " + std::to_string(reloads) + " reloads");
    g_mainWindow = nullptr;
    restoreThemeValue(saved);
}

// ---- The Qt glue, end to end -------------------------------------------------------

// The glue never looks inside the application and window objects it is given: the
// stand-in answers every call on them from its records. Storage of the right size
// and alignment serves as either.
template <class T>
struct Standing {
    alignas(T) unsigned char bytes[sizeof(T)] = {};
    T& get() { return *reinterpret_cast<T*>(bytes); }
};

// The toolkit's window procedure hands every message to the application's native
// filters before it handles the message itself; this one does the same.
int g_consumed = 0;
LRESULT CALLBACK toolkitWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wparam;
    msg.lParam = lparam;
    if (standin::dispatchNative(msg))
        ++g_consumed;
    return DefWindowProcW(window, message, wparam, lparam);
}

// Where `entry` first shows in the stand-in's log, or -1.
int logPosition(const std::string& entry, int from = 0)
{
    const auto& log = standin::calls();
    for (int i = from; i < static_cast<int>(log.size()); ++i)
        if (log[i] == entry)
            return i;
    return -1;
}

void glueInstallsInOrderAndFollowsTheWindow()
{
    const SavedThemeValue saved = saveThemeValue();
    CHECK(setThemeDword(0));
    IconlessClass windows(L"CorvelGlueTest", toolkitWindowProc);
    CHECK(windows.registered());
    standin::reset();
    g_consumed = 0;
    const HWND hwnd = windows.create();
    const HWND other = windows.create();
    Standing<QGuiApplication> app;
    Standing<QWindow> window;
    standin::setNativeWindow(&window.get(), hwnd);
    int reloads = 0;

    const bool cloaked = corvel::host::installWindowsIntegration(
        app.get(), window.get(), [&reloads] { ++reloads; }, scriptedManager());
    CHECK(cloaked);
    // Themed, then cloaked, then the filter: no message can reach a half-made window.
    const int themed = logPosition("dwm 20 1");
    const int cloak = logPosition("dwm 13 1");
    const int filter = logPosition("installNativeEventFilter");
    CHECK_ROW(themed >= 0 && cloak > themed && filter > cloak, describeList(standin::calls()));
    CHECK_ROW(outerRect(hwnd) == win::initialWindowRect(), "at " + describeRect(outerRect(hwnd)));
    CHECK(hasProgramIcon(hwnd));
    CHECK(!IsWindowVisible(hwnd));
    // One filter, on the application and on the window, owned by the window.
    CHECK(standin::nativeFilters().size() == 1);
    const std::vector<QObject*> watchers = standin::eventFiltersOf(&window.get());
    CHECK(watchers.size() == 1);
    if (watchers.size() == 1)
        CHECK(standin::parentOf(watchers[0]) == static_cast<QObject*>(&window.get()));

    // The system's colour change re-themes the title bar, each time from the registry.
    scriptedManager();
    SendMessageW(hwnd, win::kMsgDwmColorizationColorChanged, 0, 0);
    CHECK(setThemeDword(1));
    SendMessageW(hwnd, win::kMsgDwmColorizationColorChanged, 0, 0);
    CHECK_ROW((attributesFor(hwnd) == std::vector<std::string>{"20=1", "20=0"}), describeList(attributesFor(hwnd)));
    SendMessageW(other, win::kMsgDwmColorizationColorChanged, 0, 0);
    CHECK(attributesFor(other).empty());

    // A font change, announced to every top-level window, reloads the fonts once.
    SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 10000, nullptr);
    CHECK_ROW(reloads == 1, std::to_string(reloads) + " reloads");
    // The toolkit still sees every message, and the filter stays installed.
    CHECK(g_consumed == 0);
    CHECK(standin::nativeFilters().size() == 1);

    for (QObject* watcher : watchers)
        delete watcher;
    CHECK(standin::nativeFilters().empty());
    standin::reset();
    restoreThemeValue(saved);
}

void glueRevealsTheWindow()
{
    const SavedThemeValue saved = saveThemeValue();
    CHECK(setThemeDword(0));
    IconlessClass windows(L"CorvelRevealTest", toolkitWindowProc);
    CHECK(windows.registered());
    struct Row {
        const char* name;
        bool refuseUncloak;
        std::optional<DWORD> cloakedReasons;
        bool replaced;  // a new native window took the cloaked one's place
    } rows[] = {
        {"uncloak accepted", false, std::nullopt, false},
        {"refused, but the cloak is gone", true, 0u, false},
        {"refused, still cloaked", true, 1u, true},
        {"refused, the manager cannot tell", true, std::nullopt, true},
    };
    for (const auto& row : rows) {
        standin::reset();
        standin::onCreate([&windows] { return windows.create(); });
        const HWND first = windows.create();
        Standing<QGuiApplication> app;
        Standing<QWindow> window;
        standin::setNativeWindow(&window.get(), first);
        int reloads = 0;
        CHECK_ROW(corvel::host::installWindowsIntegration(
                      app.get(), window.get(), [&reloads] { ++reloads; }, scriptedManager()),
                  row.name);

        ManagerScript script;
        script.refuseUncloak = row.refuseUncloak;
        script.cloakedReasons = row.cloakedReasons;
        const win::WindowManager manager = scriptedManager(script);
        standin::calls().clear();
        corvel::host::revealMainWindow(window.get(), true, manager);
        CHECK_ROW(attributesFor(first).size() >= 1 && attributesFor(first)[0] == "13=0",
                  std::string(row.name) + ": " + describeList(attributesFor(first)));
        const HWND now = standin::nativeWindow(&window.get());
        if (!row.replaced) {
            CHECK_ROW(now == first && IsWindow(first), row.name);
            CHECK_ROW(logPosition("destroy") < 0 && logPosition("show") < 0, describeList(standin::calls()));
        } else {
            // Destroyed, created anew, prepared without a cloak and shown.
            const int destroyed = logPosition("destroy");
            const int created = logPosition("create", destroyed + 1);
            const int shown = logPosition("show", created + 1);
            CHECK_ROW(destroyed >= 0 && created > destroyed && shown > created,
                      std::string(row.name) + ": " + describeList(standin::calls()));
            CHECK_ROW(!IsWindow(first), row.name);
            CHECK_ROW(now != nullptr && now != first && IsWindowVisible(now), row.name);
            CHECK_ROW(outerRect(now) == win::initialWindowRect(),
                      std::string(row.name) + ": at " + describeRect(outerRect(now)));
            CHECK_ROW(hasProgramIcon(now), row.name);
            const std::vector<std::string> got = attributesFor(now);
            CHECK_ROW(std::find(got.begin(), got.end(), "13=1") == got.end(),
                      std::string(row.name) + ": the new window was cloaked " + describeList(got));
            CHECK_ROW(std::find(got.begin(), got.end(), "20=1") != got.end(),
                      std::string(row.name) + ": the new window's title bar " + describeList(got));
            // The filter follows the new window: its messages are handled, once.
            scriptedManager();
            SendMessageW(now, win::kMsgDwmColorizationColorChanged, 0, 0);
            CHECK_ROW((attributesFor(now) == std::vector<std::string>{"20=1"}),
                      std::string(row.name) + ": " + describeList(attributesFor(now)));
            SendMessageTimeoutW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 10000, nullptr);
            CHECK_ROW(reloads == 1, std::string(row.name) + ": " + std::to_string(reloads) + " reloads");
        }
        for (QObject* watcher : standin::eventFiltersOf(&window.get()))
            delete watcher;
    }
    standin::reset();
    restoreThemeValue(saved);
}

// dwmapi comes from System32, never from the program's folder.
void windowManagerFromSystem32()
{
    const auto set = win::systemDwmSetWindowAttribute();
    CHECK(set != nullptr);
    if (set == nullptr)
        return;
    HMODULE module = nullptr;
    CHECK(GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                             reinterpret_cast<LPCWSTR>(reinterpret_cast<void*>(set)), &module));
    wchar_t path[MAX_PATH] = {};
    wchar_t system[MAX_PATH] = {};
    CHECK(GetModuleFileNameW(module, path, MAX_PATH) > 0);
    const UINT systemLength = GetSystemDirectoryW(system, MAX_PATH);
    CHECK(systemLength > 0);
    CHECK_ROW(_wcsnicmp(path, system, systemLength) == 0 && path[systemLength] == L'\\',
              "dwmapi loaded from " + win::wideToUtf8(path));
    CHECK(_wcsicmp(path + systemLength + 1, L"dwmapi.dll") == 0);
    // The same function every time.
    CHECK(win::systemDwmSetWindowAttribute() == set);
}

void versionResource()
{
    const std::wstring path = selfPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    CHECK(size > 0);
    if (size == 0)
        return;
    std::vector<BYTE> block(size);
    CHECK(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &len) && fixed);
    if (fixed) {
        CHECK(fixed->dwFileVersionMS == MAKELONG(0, 1) && fixed->dwFileVersionLS == MAKELONG(1, 0));
        CHECK(fixed->dwProductVersionMS == MAKELONG(0, 1) && fixed->dwProductVersionLS == MAKELONG(1, 0));
        CHECK(fixed->dwFileType == VFT_APP);
    }

    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    CHECK(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &len) &&
          len >= sizeof(Translation));
    if (!translation)
        return;
    wchar_t prefix[64];
    swprintf(prefix, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language, translation->codePage);

    struct Row {
        const wchar_t* name;
        const wchar_t* expected;
    } rows[] = {
        {L"FileVersion", L"1.0.0+1"},     {L"ProductVersion", L"1.0.0+1"}, {L"FileDescription", L"corvel_pms"},
        {L"InternalName", L"corvel_pms"}, {L"ProductName", L"corvel_pms"}, {L"OriginalFilename", L"corvel_pms.exe"},
    };
    for (const auto& row : rows) {
        wchar_t* value = nullptr;
        const std::wstring query = std::wstring(prefix) + row.name;
        const bool found = VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &len);
        CHECK_ROW(found && value && std::wstring(value) == row.expected, win::wideToUtf8(row.name));
    }
}

void manifestResource()
{
    HRSRC res = FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    CHECK(res != nullptr);
    if (!res)
        return;
    const auto* data = static_cast<const char*>(LockResource(LoadResource(nullptr, res)));
    const std::string text(data, SizeofResource(nullptr, res));
    for (const char* needle : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<",
                               "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"}) {
        CHECK_ROW(text.find(needle) != std::string::npos, needle);
    }
    // Exactly one supported OS.
    CHECK(text.find("supportedOS") == text.rfind("supportedOS"));
}

// ---- COM ---------------------------------------------------------------------------

void comApartmentIsSingleThreadedAndBalanced()
{
    std::thread([] {
        {
            win::ComApartment apartment;
            CHECK(apartment.result() == S_OK);
            // Inside, the thread is an STA: asking for the MTA must be refused.
            CHECK(CoInitializeEx(nullptr, COINIT_MULTITHREADED) == RPC_E_CHANGED_MODE);
        }
        // Afterwards COM is fully released: a fresh MTA is allowed.
        const HRESULT after = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        CHECK(after == S_OK);
        if (SUCCEEDED(after))
            CoUninitialize();
    }).join();

    std::thread([] {
        // A thread that is already in the MTA: the guard must not uninitialise
        // an apartment it did not enter.
        CHECK(CoInitializeEx(nullptr, COINIT_MULTITHREADED) == S_OK);
        {
            win::ComApartment apartment;
            CHECK(apartment.result() == RPC_E_CHANGED_MODE);
        }
        CHECK(CoInitializeEx(nullptr, COINIT_MULTITHREADED) == S_FALSE);  // still ours, once
        CoUninitialize();
        CoUninitialize();
    }).join();
}

// ---- Console ---------------------------------------------------------------------

bool runningUnderWine()
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void consoleDecisions()
{
    // Wine's C runtime cannot reopen a standard stream that started without a
    // descriptor (freopen gives NULL), so there a new console is checked but
    // stdout on it is not.
    const DWORD stdoutBit = runningUnderWine() ? 0 : kStdoutOnConsole;
    const DWORD all = kHasConsole | kSharesParentConsole | kStdoutOnConsole;
    struct Row {
        const char* name;
        const wchar_t* parent;
        DWORD expected;
        DWORD mask;
    } rows[] = {
        // Started from a console: attach to it, open no new one.
        {"parent has a console", L"console", kHasConsole | kSharesParentConsole, kHasConsole | kSharesParentConsole},
        // No parent console, no debugger: no console at all.
        {"no console, no debugger", L"none", 0, all},
        // No parent console, under a debugger: a new console of its own.
        {"no console, debugger", L"debugger", kHasConsole | stdoutBit, all & ~(kStdoutOnConsole & ~stdoutBit)},
    };
    for (const auto& row : rows) {
        const ChildResult r = runSelf(std::wstring(L"--via-parent ") + row.parent, DETACHED_PROCESS, false, false);
        CHECK_ROW(r.started, row.name);
        const bool isProbeResult = r.exitCode >= kProbeBase && r.exitCode < kProbeBase + 8;
        CHECK_ROW(isProbeResult, std::string(row.name) + ": exit " + std::to_string(r.exitCode));
        if (isProbeResult) {
            const DWORD bits = r.exitCode - kProbeBase;
            CHECK_ROW((bits & row.mask) == row.expected, std::string(row.name) + ": bits " + std::to_string(bits));
        }
    }
}

std::string printable(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\n') {
            out += "\\n";
        } else if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

std::wstring widen(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

// The answer to --help or --version reaches whoever asked, exactly once: a
// redirection gets the bytes as they are, after what the C runtime had buffered;
// without one the console the program was started from shows the text; with
// neither nothing is written, no console is opened, and nothing breaks.
void answersReachWhoeverAsked()
{
    const std::string version = "corvel_pms 1.0.0\n";
    // Letters outside the consoles' usual code pages (437, 850, 1252): they read
    // back right only when written as UTF-16.
    const std::string named =
        "Z\xc3\xbcrich \xd0\x96\xd0\xb0\xd0\xbd\xd0\xbd\xd0\xb0 \xe2\x82\xac\n"
        "\n"
        "  -v, --version  Displays the version and exits.\n";
    // Wide and astral characters, a CR LF and a byte that is not UTF-8: a file or a
    // pipe takes them unchanged.
    const std::string bytes = "\xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x98\x80\r\nraw \xff\n";
    const std::string buffered = "[buffered]";
    const DWORD gui = kAnswerGuiSubsystem;
    const DWORD written = kAnswerWritten;
    const DWORD onConsole = kAnswerHasConsole;
    struct Row {
        const char* name;
        const char* console;   // the parent's: "console" or "none"
        const char* redirect;  // the child's stdout: "pipe", "file" or "none"
        const char* setup;     // see answerChild
        std::string answer;
        std::string buffered;
        DWORD bits;
        std::string out;                    // what the redirection received
        std::optional<std::string> screen;  // the parent's console afterwards, when it has one
    } rows[] = {
        {"pipe, no console", "none", "pipe", "as-started", version, buffered, gui | written, buffered + version,
         std::nullopt},
        {"file, no console", "none", "file", "as-started", bytes, buffered, gui | written, buffered + bytes,
         std::nullopt},
        {"pipe, started from a console", "console", "pipe", "as-started", named, buffered, gui | written | onConsole,
         buffered + named, ""},
        {"started from a console", "console", "none", "as-started", named, "", gui | written | onConsole, "", named},
        {"started from a console, stdout handle on the console", "console", "none", "console", named, "",
         gui | written | onConsole, "", named},
        {"started from a console, stdout handle cleared", "console", "none", "cleared", named, "",
         gui | written | onConsole, "", named},
        {"started from a console, stdout handle stale", "console", "none", "stale", named, "",
         gui | written | onConsole, "", named},
        {"no console, no redirection", "none", "none", "as-started", version, "", gui, "", std::nullopt},
    };
    for (const auto& row : rows) {
        const std::string name = row.name;
        const std::wstring arguments = L"--answer-from " + widen(row.console) + L" " + widen(row.redirect) + L" " +
                                       widen(row.setup) + L" \"" + widen(hex(row.answer)) + L"\" \"" +
                                       widen(hex(row.buffered)) + L"\"";
        const ChildResult r = runSelf(arguments, DETACHED_PROCESS, true, false);
        CHECK_ROW(r.started && r.exitCode == 0, name + ": parent exit " + std::to_string(r.exitCode));
        std::optional<std::string> child, out, screen;
        size_t start = 0;
        while (start < r.output.size()) {
            size_t end = r.output.find('\n', start);
            if (end == std::string::npos)
                end = r.output.size();
            const std::string line = r.output.substr(start, end - start);
            const size_t space = line.find(' ');
            const std::string key = line.substr(0, space);
            const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
            if (key == "child")
                child = value;
            else if (key == "out")
                out = unhex(value);
            else if (key == "screen")
                screen = unhex(value);
            start = end + 1;
        }
        CHECK_ROW(
            child == std::to_string(kAnswerBase + row.bits),
            name + ": child " + child.value_or("<none>") + ", expected " + std::to_string(kAnswerBase + row.bits));
        CHECK_ROW(out == row.out, name + ": out \"" + printable(out.value_or("<none>")) + "\"");
        CHECK_ROW(screen == row.screen, name + ": screen \"" + printable(screen.value_or("<none>")) + "\"");
    }
}

}  // namespace

int main()
{
    if (const auto childResult = childMain())
        return *childResult;

    // The runner takes nothing but an optional "--expect-dpi N"; refusing
    // anything else also keeps a broken argument split from spawning runners.
    UINT expectedDpi = 96;
    const auto args = win::commandLineArgumentsUtf8();
    if (args.size() == 2 && args[0] == "--expect-dpi") {
        expectedDpi = static_cast<UINT>(std::strtoul(args[1].c_str(), nullptr, 10));
    } else if (!args.empty()) {
        std::printf("unexpected arguments %s\n0 passed, 1 failed\n", describe(args).c_str());
        return 2;
    }

    struct Case {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"wideToUtf8 table", wideToUtf8Table},
        {"arguments from a command line", argumentsFromCommandLineTable},
        {"failed split gives no arguments", failedSplitGivesNoArguments},
        {"arguments from the real process command line", argumentsFromRealProcessCommandLine},
        {"title bar decision", titleBarDecisionTable},
        {"title bar follows the registry", titleBarFollowsRegistry},
        {"theme message re-applies only for our window", themeMessageReappliesOnlyForOurWindow},
        {"geometry table", geometryTable},
        {"window placed at the scaled geometry", [expectedDpi] { windowPlacedAtScaledGeometry(expectedDpi); }},
        {"icon group 101", iconGroupHasTheFourSizes},
        {"each icon size from its own image", eachSizeIsDrawnFromItsOwnImage},
        {"window gets the program icon", windowGetsTheProgramIcon},
        {"cloaking table", cloakingTable},
        {"preparing the main window", preparingTheMainWindow},
        {"revealing the main window", revealTable},
        {"main window messages through a window procedure", mainWindowMessagesThroughAWindowProcedure},
        {"glue: installs in order and follows the window", glueInstallsInOrderAndFollowsTheWindow},
        {"glue: reveals the window, or replaces it", glueRevealsTheWindow},
        {"window manager from System32", windowManagerFromSystem32},
        {"version resource", versionResource},
        {"manifest resource", manifestResource},
        {"COM apartment", comApartmentIsSingleThreadedAndBalanced},
        {"console decisions", consoleDecisions},
        {"answers reach whoever asked", answersReachWhoeverAsked},
    };
    int passed = 0;
    int failed = 0;
    for (const auto& c : cases) {
        const int before = g_checkFailures;
        c.run();
        const bool ok = g_checkFailures == before;
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", c.name);
        std::fflush(stdout);
        (ok ? passed : failed)++;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
