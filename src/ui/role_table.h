#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>

#include <functional>
#include <type_traits>

namespace corvel::ui {

// The roles of a list model, as one table: each role's enum value, the name QML reads
// it by and how to read it for a row. Every list model of the program declares its
// roles this way, whether it is a list of the store (roles of store_roles.h, from
// Qt::UserRole) or a view's computed roles on top of one (an enum of the view-model
// from kDerivedRoleBase); the enum gives the roles in the table's order, so a role
// finds its entry by subtraction.
class RoleTable {
public:
    struct Role {
        template <typename E>
        requires std::is_enum_v<E> Role(E role, QByteArray roleName, std::function<QVariant(int row)> read)
            : id(static_cast<int>(role)), name(std::move(roleName)), value(std::move(read))
        {
        }
        int id;
        QByteArray name;
        std::function<QVariant(int row)> value;
    };

    // `first` is the enum value of the first role; the others follow one by one.
    RoleTable(int first, QList<Role> roles);

    // Whether the role is one of this table's.
    bool has(int role) const { return slotOf(role) >= 0; }
    // The role's value for a row (rows as the table's reader counts them); nothing for
    // a role that is not in the table.
    QVariant value(int row, int role) const;
    // The role of a QML name, or -1.
    int roleOf(const QByteArray& name) const;
    // Adds the table's names to `names` (a proxy's table on top of its source's).
    void addNames(QHash<int, QByteArray>& names) const;
    QHash<int, QByteArray> names() const;

private:
    int slotOf(int role) const;

    int m_first;
    QList<Role> m_roles;
};

}  // namespace corvel::ui
