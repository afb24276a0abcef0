/*
 * Swaps a screen's store: old connections are cut before the new store is kept, then storeSet
 * runs, and storeChanged fires last.
 */
#include "screen_view_model.h"

namespace corvel::ui {

void ScreenViewModel::setStore(Store* store)
{
    if (m_store == store)
        return;
    for (const auto& connection : m_watches)
        disconnect(connection);
    m_watches.clear();
    m_store = store;
    storeSet();
    emit storeChanged();
}

QString viewFileUrl(const char* name)
{
    return QStringLiteral("qrc:/CorvelPms/views/%1.qml").arg(QString::fromUtf8(name));
}

}  // namespace corvel::ui
