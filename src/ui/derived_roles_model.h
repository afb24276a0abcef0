#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QIdentityProxyModel>
#include <QList>
#include <QVariant>

#include <functional>
#include <type_traits>

namespace corvel::ui {

// A store list seen through extra, computed roles (display texts, tones). Rows and
// their change signals pass through unchanged, so the small-step updates of the
// store's models reach the view; a replaced row refreshes every role. The computed
// roles are an enum of the owning view-model numbered from kDerivedRoleBase, given in
// the enum's order.
class DerivedRolesModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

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

    explicit DerivedRolesModel(QList<Role> roles, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int count() const { return rowCount(); }
    // Value of a role (source or derived) by name, for view-models and tests.
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;

signals:
    void countChanged();

private:
    // The position of a computed role in the table, or -1 for a role of the source.
    int slotOf(int role) const;

    QList<Role> m_roles;
};

}  // namespace corvel::ui
