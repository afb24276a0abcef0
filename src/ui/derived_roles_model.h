#pragma once

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QIdentityProxyModel>
#include <QList>
#include <QVariant>

#include <functional>

namespace corvel::ui {

// A store list seen through extra, computed roles (display texts, colours). Rows
// and their change signals pass through unchanged, so the small-step updates of the
// store's models reach the view; a replaced row refreshes every role.
class DerivedRolesModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Role {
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
    int firstDerivedRole() const;

    QList<Role> m_roles;
};

}  // namespace corvel::ui
