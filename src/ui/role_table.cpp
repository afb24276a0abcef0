/*
 * Finds a model's roles by number or by QML name and reads a row's value through the matching
 * entry. A number leads straight to its entry, while a name is searched for from the start.
 */
#include "role_table.h"

namespace corvel::ui {

RoleTable::RoleTable(int first, QList<Role> roles) : m_first(first), m_roles(std::move(roles))
{
    // The table follows its enum: role i is first + i.
    for (int i = 0; i < m_roles.size(); ++i)
        Q_ASSERT_X(m_roles[i].id == m_first + i, "RoleTable", m_roles[i].name.constData());
}

int RoleTable::slotOf(int role) const
{
    // With a first role of 256, role 257 gives slot 1 and role 0 gives -256, which is refused.
    // Comparing the id also refuses an entry that is out of its place.
    const int slot = role - m_first;
    return slot >= 0 && slot < m_roles.size() && m_roles[slot].id == role ? slot : -1;
}

QVariant RoleTable::value(int row, int role) const
{
    const int slot = slotOf(role);
    return slot < 0 ? QVariant() : m_roles[slot].value(row);
}

int RoleTable::roleOf(const QByteArray& name) const
{
    for (const Role& role : m_roles)
        if (role.name == name)
            return role.id;
    return -1;
}

void RoleTable::addNames(QHash<int, QByteArray>& names) const
{
    // Inserting replaces a name already held for the same role number.
    for (const Role& role : m_roles)
        names.insert(role.id, role.name);
}

QHash<int, QByteArray> RoleTable::names() const
{
    QHash<int, QByteArray> out;
    addNames(out);
    return out;
}

}  // namespace corvel::ui
