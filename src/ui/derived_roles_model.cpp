#include "derived_roles_model.h"

namespace corvel::ui {

DerivedRolesModel::DerivedRolesModel(QList<Role> roles, QObject* parent)
    : QIdentityProxyModel(parent), m_roles(std::move(roles))
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &DerivedRolesModel::countChanged);
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, &DerivedRolesModel::countChanged);
}

int DerivedRolesModel::firstDerivedRole() const
{
    // Above every role of the source, so the two sets never collide.
    int highest = Qt::UserRole;
    if (sourceModel()) {
        const auto names = sourceModel()->roleNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            highest = std::max(highest, it.key());
    }
    return highest + 1;
}

QHash<int, QByteArray> DerivedRolesModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    const int first = firstDerivedRole();
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(first + i, m_roles[i].name);
    return names;
}

QVariant DerivedRolesModel::data(const QModelIndex& index, int role) const
{
    const int derived = role - firstDerivedRole();
    if (derived >= 0 && derived < m_roles.size()) {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        return m_roles[derived].value(mapToSource(index).row());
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
