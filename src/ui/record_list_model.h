#pragma once

#include "role_table.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace corvel::ui {

// A list model over one list of the store. The store's vector stays the one copy of
// the data; the model reads rows through `value` and is told about changes in small
// steps (a row inserted, a row replaced) or, on a property switch, reset. Its roles
// are a RoleTable of one of the enums of store_roles.h.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    RecordListModel(std::function<std::size_t()> size, QList<RoleTable::Role> roles, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // Value of a role by its QML name for a row (for QML and tests).
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;
    // A role of a row of the store's list as it is now, announced or not.
    QVariant value(std::size_t row, int role) const;
    template <typename E>
    requires std::is_enum_v<E> QVariant value(std::size_t row, E role)
    const { return value(row, static_cast<int>(role)); }

    void rowInserted(std::size_t row);
    void rowReplaced(std::size_t row);
    void reload();

    // For a list a view-model owns and works out whole (key figures, chips, options):
    // makes `rows` — the vector this model reads — equal to `next` and announces the
    // least change: rows removed or added at the end, and one change for each run of
    // neighbouring rows whose values differ. No row is rebuilt, and a row that stays
    // equal is not even told (a chip chosen tells the chip left and the chip chosen).
    template <typename T>
    void replaceRows(std::vector<T>& rows, std::vector<T> next)
    {
        const std::size_t common = std::min(rows.size(), next.size());
        const bool resized = rows.size() != next.size();
        if (next.size() < rows.size()) {
            beginRemoveRows({}, static_cast<int>(next.size()), static_cast<int>(rows.size()) - 1);
            rows.resize(next.size());
            m_count = static_cast<int>(rows.size());
            endRemoveRows();
        }
        int first = -1;
        for (std::size_t i = 0; i <= common; ++i) {
            const bool differs = i < common && !(rows[i] == next[i]);
            if (differs) {
                rows[i] = std::move(next[i]);
                first = first < 0 ? static_cast<int>(i) : first;
            } else if (first >= 0) {
                emit dataChanged(index(first), index(static_cast<int>(i) - 1));
                first = -1;
            }
        }
        if (next.size() > rows.size()) {
            beginInsertRows({}, static_cast<int>(rows.size()), static_cast<int>(next.size()) - 1);
            for (std::size_t i = rows.size(); i < next.size(); ++i)
                rows.push_back(std::move(next[i]));
            m_count = static_cast<int>(rows.size());
            endInsertRows();
        }
        if (resized)
            emit countChanged();
    }

signals:
    void countChanged();

private:
    std::function<std::size_t()> m_size;
    RoleTable m_roles;
    // Rows announced so far; the store changes first, the model announces after.
    int m_count = 0;
};

}  // namespace corvel::ui
