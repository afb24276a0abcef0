#pragma once

class QQmlEngine;

namespace corvel::ui {

// The console has no use for the network: every request the QML engine would make
// (an image or a stylesheet named by a URL, XMLHttpRequest) fails at once, before
// any connection is opened. Texts are plain already; this is the second line.
void installOfflineNetworkAccess(QQmlEngine& engine);

}  // namespace corvel::ui
