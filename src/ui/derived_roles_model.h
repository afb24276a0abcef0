#pragma once

#include "role_table.h"

#include <QtQml/qqmlregistration.h>
#include <QIdentityProxyModel>
#include <QList>
#include <QVariant>

namespace corvel::ui {

// A store list seen through extra, computed roles (display texts, tones). Rows and
// their change signals pass through unchanged, so the small-step updates of the
// store's models reach the view; a replaced row refreshes every role. The computed
// roles are a RoleTable of an enum of the owning view-model numbered from
// kDerivedRoleBase; their readers get the row of the source.
class DerivedRolesModel : public QIdentityProxyModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit DerivedRolesModel(QList<RoleTable::Role> roles, QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int count() const { return rowCount(); }
    // Value of a role (source or derived) by name, for view-models and tests.
    Q_INVOKABLE QVariant get(int row, const QString& roleName) const;

signals:
    void countChanged();

private:
    RoleTable m_roles;
};

}  // namespace corvel::ui
