#include "record_list_model.h"

namespace corvel::ui {

RecordListModel::RecordListModel(std::function<std::size_t()> size, QList<Role> roles, QObject* parent)
    : QAbstractListModel(parent), m_size(std::move(size)), m_roles(std::move(roles))
{
    // The table follows its enum: role i is Qt::UserRole + i.
    for (int i = 0; i < m_roles.size(); ++i)
        Q_ASSERT_X(m_roles[i].id == Qt::UserRole + i, "RecordListModel", m_roles[i].name.constData());
    m_count = static_cast<int>(m_size());
}

int RecordListModel::slotOf(int role) const
{
    const int slot = role - Qt::UserRole;
    return slot >= 0 && slot < m_roles.size() && m_roles[slot].id == role ? slot : -1;
}

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int slot = slotOf(role);
    return slot < 0 ? QVariant() : m_roles[slot].value(static_cast<std::size_t>(index.row()));
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const Role& role : m_roles)
        names.insert(role.id, role.name);
    return names;
}

QVariant RecordListModel::value(std::size_t row, int role) const
{
    const int slot = slotOf(role);
    if (slot < 0 || row >= m_size())
        return {};
    return m_roles[slot].value(row);
}

QVariant RecordListModel::get(int row, const QString& roleName) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const QByteArray wanted = roleName.toUtf8();
    for (const Role& role : m_roles)
        if (role.name == wanted)
            return role.value(static_cast<std::size_t>(row));
    return {};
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
