/*
 * Answers roles found in the role table from the row of the source, and leaves the others to the
 * identity proxy. get() looks a name up in the merged roleNames() and then asks data(), so both
 * kinds of role can be reached by name.
 */
#include "derived_roles_model.h"

#include "store_roles.h"

namespace corvel::ui {

DerivedRolesModel::DerivedRolesModel(QList<RoleTable::Role> roles, QObject* parent)
    : QIdentityProxyModel(parent), m_roles(kDerivedRoleBase, std::move(roles))
{
    // Connected to the proxy's own signals, so rowCount() already has its new value when count is
    // announced.
    connect(this, &QAbstractItemModel::rowsInserted, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, &DerivedRolesModel::countChanged);
}

QHash<int, QByteArray> DerivedRolesModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    m_roles.addNames(names);
    return names;
}

QVariant DerivedRolesModel::data(const QModelIndex& index, int role) const
{
    if (m_roles.has(role)) {
        // An index that is invalid or belongs to another model gives an empty value before
        // mapToSource() sees it.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return m_roles.value(mapToSource(index).row(), role);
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
