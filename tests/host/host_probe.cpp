// Runs the host's start-up code the way corvel_pms does, with one thing changed for
// a test: "broken" points it at a root component that does not exist, "close" closes
// the window after its first frame.

#include "host.h"

#include <cstring>

int main(int argc, char** argv)
{
    corvel::host::HostOptions options;
    if (argc > 1 && std::strcmp(argv[1], "broken") == 0)
        options.mainUrl = QUrl(QStringLiteral("qrc:/CorvelPms/NoSuchRoot.qml"));
    if (argc > 1 && std::strcmp(argv[1], "close") == 0)
        options.closeAfterFirstFrame = true;
    return corvel::host::runHost(argc, argv, options);
}
