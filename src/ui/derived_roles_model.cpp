#include "derived_roles_model.h"

#include "store_roles.h"

namespace corvel::ui {

DerivedRolesModel::DerivedRolesModel(QList<Role> roles, QObject* parent)
    : QIdentityProxyModel(parent), m_roles(std::move(roles))
{
    // The table follows its enum: computed role i is kDerivedRoleBase + i.
    for (int i = 0; i < m_roles.size(); ++i)
        Q_ASSERT_X(m_roles[i].id == kDerivedRoleBase + i, "DerivedRolesModel", m_roles[i].name.constData());
    connect(this, &QAbstractItemModel::rowsInserted, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, &DerivedRolesModel::countChanged);
}

int DerivedRolesModel::slotOf(int role) const
{
    const int slot = role - kDerivedRoleBase;
    return slot >= 0 && slot < m_roles.size() && m_roles[slot].id == role ? slot : -1;
}

QHash<int, QByteArray> DerivedRolesModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    for (const Role& role : m_roles)
        names.insert(role.id, role.name);
    return names;
}

QVariant DerivedRolesModel::data(const QModelIndex& index, int role) const
{
    if (const int slot = slotOf(role); slot >= 0) {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        return m_roles[slot].value(mapToSource(index).row());
    }
    return QIdentityProxyModel::data(index, role);
}

QVariant DerivedRolesModel::get(int row, const QString& roleName) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const QByteArray wanted = roleName.toUtf8();
    const auto names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() == wanted)
            return data(index(row, 0), it.key());
    return {};
}

}  // namespace corvel::ui
