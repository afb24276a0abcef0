#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QQuickWindow;

namespace corvel {
class RandomSource;
}

namespace corvel::host {

struct HostOptions {
    // The root component of the application.
    QUrl mainUrl = QUrl(QStringLiteral("qrc:/CorvelPms/Main.qml"));
    // Close the window right after its first frame (used by the host's own tests).
    bool closeAfterFirstFrame = false;
    // Called once the first frame is on screen (used by the host's own tests).
    std::function<void(QQuickWindow&)> afterFirstFrame;
    // Called right after the window was asked to show, before any frame (used by the
    // host's own tests).
    std::function<void(QQuickWindow&)> beforeFirstFrame;
    // Creates the main window's native window and says whether it exists; empty for
    // the toolkit's own creation. The host's tests make it fail.
    std::function<bool(QQuickWindow&)> createNativeWindow;
    // Where tenant API keys come from; empty for the system's cryptographic source.
    std::shared_ptr<RandomSource> random;
};

// The arguments after the program path as the application sees them (UTF-8 on
// Windows from the wide command line, the locale's encoding elsewhere). The program
// answers --help and --version and ignores every other one.
QStringList applicationArguments(int argc, char** argv);

// Starts the toolkit, loads the application's root and runs until the main window is
// closed. Returns 0 after a normal close and 1 when the root or its native window
// cannot be created or when no tenant API key can be made (a missing or malformed key in the settings and
// a system random source that fails), with one line on standard error.
int runHost(int argc, char** argv, const HostOptions& options = {});

}  // namespace corvel::host
