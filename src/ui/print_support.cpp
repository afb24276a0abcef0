#include "print_support.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace corvel::ui {
namespace {

constexpr const char* kPluginName = "corvel_print";

// Where the application library was loaded from: the plugin is built and installed
// beside it. On Windows both sit beside the program.
QString applicationLibraryFolder()
{
#ifdef Q_OS_UNIX
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&loadPrintSupport), &info) != 0 && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
    return QCoreApplication::applicationDirPath();
}

}  // namespace

PrintSupport* loadPrintSupport(const QString& folder, QString* error)
{
    // A plugin once loaded stays loaded: the printers it hands out come from its code.
    auto* loader = new QPluginLoader(QDir(folder).filePath(QString::fromLatin1(kPluginName)), qApp);
    auto* support = qobject_cast<PrintSupport*>(loader->instance());
    if (!support) {
        if (error)
            *error = loader->isLoaded()
                         ? QStringLiteral("%1 is not the program's print support").arg(loader->fileName())
                         : loader->errorString();
        delete loader;
    }
    return support;
}

PrintSupport* printSupport(QString* error)
{
    static QString reason;
    static PrintSupport* const support = [] {
        PrintSupport* loaded = loadPrintSupport(applicationLibraryFolder(), &reason);
        if (!loaded)
            qWarning().noquote() << "Printing is off: the print support could not be loaded:" << reason;
        return loaded;
    }();
    if (!support && error)
        *error = reason;
    return support;
}

}  // namespace corvel::ui
