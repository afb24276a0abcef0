#pragma once

#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace corvel::ui {

// The base of every screen's view-model: it holds the store the screen was given and
// the connections made to it. When the store changes (to another one or to none), the
// old connections are dropped and `storeSet` runs, where the view-model connects to
// the new store with `watch` and rebuilds what it derives from it.
//
// Derived classes name it in full, `public corvel::ui::ScreenViewModel`: the QML type
// registrar finds a base class only by its qualified name, and without it qmllint
// would not know that a view-model has a `store`.
class ScreenViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(corvel::ui::Store* store READ store WRITE setStore NOTIFY storeChanged)

public:
    using QObject::QObject;

    Store* store() const { return m_store; }
    void setStore(Store* store);

signals:
    void storeChanged();

protected:
    // Runs after every change of store; `store()` may be null.
    virtual void storeSet() = 0;

    // A connection that lasts while the current store is set.
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    void watch(const Sender* sender, Signal signal, const Receiver* receiver, Slot slot)
    {
        m_watches.push_back(connect(sender, signal, receiver, slot));
    }

    QPointer<Store> m_store;

private:
    std::vector<QMetaObject::Connection> m_watches;
};

// The qrc URL of a file in src/qml/views ("AccountingChartSection" gives
// "qrc:/CorvelPms/views/AccountingChartSection.qml"), for a loader to build.
QString viewFileUrl(const char* name);

}  // namespace corvel::ui
