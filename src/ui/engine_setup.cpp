/*
 * Puts the process-wide style and accessibility in place, then gives an engine its optional store,
 * the import path into the resources and offline network access.
 */
#include "engine_setup.h"

#include "accessibility.h"
#include "offline_network.h"
#include "store.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace corvel::ui {

void prepareProcess()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    installAccessibility();
}

void prepareEngine(QQmlEngine& engine, Store* store)
{
    if (store)
        Store::provide(engine, *store);
    engine.addImportPath(QStringLiteral("qrc:/"));
    installOfflineNetworkAccess(engine);
}

}  // namespace corvel::ui
