#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

#include <cstddef>
#include <functional>

namespace corvel::ui {

// A list model over one list of the store. The store's vector stays the one copy of
// the data; the model reads rows through `value` and is told about changes in small
// steps (a row inserted, a row replaced) or, on a property switch, reset.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Role {
        QByteArray name;
        std::function<QVariant(std::size_t row)> value;
    };

    RecordListModel(std::function<std::size_t()> size, QList<Role> roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // Value of a role by name for a row (for view-models and tests).
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;
    int roleId(const QByteArray& name) const;
    // A role of a row of the store's list as it is now, announced or not.
    QVariant value(std::size_t row, int role) const;

    void rowInserted(std::size_t row);
    void rowReplaced(std::size_t row);
    void reload();

signals:
    void countChanged();

private:
    std::function<std::size_t()> m_size;
    QList<Role> m_roles;
    // Rows announced so far; the store changes first, the model announces after.
    int m_count = 0;
};

}  // namespace corvel::ui
