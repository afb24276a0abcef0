#include "record_list_model.h"

namespace corvel::ui {

RecordListModel::RecordListModel(std::function<std::size_t()> size, QList<Role> roles, QObject* parent)
    : QAbstractListModel(parent), m_size(std::move(size)), m_roles(std::move(roles))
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
    const int r = role - Qt::UserRole;
    if (r < 0 || r >= m_roles.size())
        return {};
    return m_roles[r].value(static_cast<std::size_t>(index.row()));
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + i, m_roles[i].name);
    return names;
}

int RecordListModel::roleId(const QByteArray& name) const
{
    for (int i = 0; i < m_roles.size(); ++i)
        if (m_roles[i].name == name)
            return Qt::UserRole + i;
    return -1;
}

QVariant RecordListModel::value(std::size_t row, int role) const
{
    const int r = role - Qt::UserRole;
    if (r < 0 || r >= m_roles.size() || row >= m_size())
        return {};
    return m_roles[r].value(row);
}

QVariant RecordListModel::get(int row, const QString& roleName) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const int id = roleId(roleName.toUtf8());
    return id < 0 ? QVariant() : m_roles[id - Qt::UserRole].value(static_cast<std::size_t>(row));
}

void RecordListModel::rowInserted(std::size_t row)
{
    const int r = static_cast<int>(row);
    beginInsertRows({}, r, r);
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
