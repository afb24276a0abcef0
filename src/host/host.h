#pragma once

#include <QUrl>

#include <functional>

class QQuickWindow;

namespace corvel::host {

struct HostOptions {
    // The root component of the application.
    QUrl mainUrl = QUrl(QStringLiteral("qrc:/CorvelPms/Main.qml"));
    // Close the window right after its first frame (used by the host's own tests).
    bool closeAfterFirstFrame = false;
    // Called once the first frame is on screen (used by the host's own tests).
    std::function<void(QQuickWindow&)> afterFirstFrame;
};

// Starts the toolkit, loads the application's root and runs until the main window is
// closed. Returns 0 after a normal close and 1 when the root cannot be created.
int runHost(int argc, char** argv, const HostOptions& options = {});

}  // namespace corvel::host
