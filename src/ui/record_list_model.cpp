/*
 * Serves the rows of a list kept elsewhere to Qt views, reading values through a role table and
 * holding only a row count of its own. The list's owner changes the list first and then calls
 * rowInserted, rowReplaced or reload, so for a moment the count and the real size can differ.
 * Views go by the announced count.
 */
#include "record_list_model.h"

namespace corvel::ui {

RecordListModel::RecordListModel(std::function<std::size_t()> size, QList<RoleTable::Role> roles, QObject* parent)
    : QAbstractListModel(parent), m_size(std::move(size)), m_roles(Qt::UserRole, std::move(roles))
{
    m_count = static_cast<int>(m_size());
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_roles.value(index.row(), role);
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return m_roles.names();
}

QVariant RecordListModel::value(std::size_t row, int role) const
{
    // Checks against the list's present size, not the announced count, so a row just added can be
    // read before rowInserted is called.
    if (!m_roles.has(role) || row >= m_size())
        return {};
    return m_roles.value(static_cast<int>(row), role);
}

QVariant RecordListModel::get(int row, const QString& roleName) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return m_roles.value(row, m_roles.roleOf(roleName.toUtf8()));
}

void RecordListModel::rowInserted(std::size_t row)
{
    const int r = static_cast<int>(row);
    beginInsertRows({}, r, r);
    // The count has to change between the begin and end calls, because views ask for rowCount
    // again once the insertion ends.
    ++m_count;
    endInsertRows();
    emit countChanged();
}

void RecordListModel::rowReplaced(std::size_t row)
{
    const QModelIndex i = index(static_cast<int>(row));
    emit dataChanged(i, i);
}

void RecordListModel::reload()
{
    beginResetModel();
    m_count = static_cast<int>(m_size());
    endResetModel();
    emit countChanged();
}

}  // namespace corvel::ui
