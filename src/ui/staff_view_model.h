#pragma once

#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace corvel::ui {

// The staff management screen and its credential dialog.
class StaffViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // {text, roleKey, highlighted} for the six quick role chips.
    Q_PROPERTY(QVariantList quickRoles READ quickRoles NOTIFY changed)
    // {text, roleKey} for the credential dialog's role drop-down.
    Q_PROPERTY(QVariantList roleOptions READ roleOptions CONSTANT)
    Q_PROPERTY(int defaultRoleIndex READ defaultRoleIndex CONSTANT)

public:
    explicit StaffViewModel(QObject* parent = nullptr) : ScreenViewModel(parent) {}

    QString subtitle() const;
    QVariantList quickRoles() const;
    QVariantList roleOptions() const;
    int defaultRoleIndex() const;

    Q_INVOKABLE void logInAs(int userId);
    Q_INVOKABLE void chooseQuickRole(const QString& roleKey);
    // The staff logins as the table shows them, to the clipboard. Logins carry no
    // password, and the table has no column for one.
    Q_INVOKABLE void copyTable();
    // False (and nothing happens) when the name or the e-mail is empty; the dialog
    // stays open. The password is never handed over: logins carry none.
    Q_INVOKABLE bool createCredential(const QString& fullName, const QString& email, const QString& phone,
                                      const QString& roleKey);

signals:
    void changed();

private:
    void storeSet() override;
};

// The tenant provisioning dialog.
class ProvisioningViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariantList classifications READ classifications CONSTANT)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusLineChanged)

public:
    explicit ProvisioningViewModel(QObject* parent = nullptr) : ScreenViewModel(parent) {}

    static constexpr const char* kDefaultName = "Grand Mirage Resort";
    static constexpr const char* kDefaultOwner = "Lena Farrow";
    static constexpr const char* kDefaultEmail = "admin@grandmirage-resort.com";
    static constexpr const char* kDefaultDataId = "d_mirage";

    QVariantList classifications() const;
    QString statusLine() const { return m_statusLine; }

    Q_INVOKABLE QString defaultName() const { return QString::fromUtf8(kDefaultName); }
    Q_INVOKABLE QString defaultOwner() const { return QString::fromUtf8(kDefaultOwner); }
    Q_INVOKABLE QString defaultEmail() const { return QString::fromUtf8(kDefaultEmail); }
    Q_INVOKABLE QString defaultDataId() const { return QString::fromUtf8(kDefaultDataId); }

    // Appends and selects a new property of the chosen kind; sets the status line.
    Q_INVOKABLE void provision(const QString& name, const QString& dataId, const QString& classification);
    Q_INVOKABLE void reset();

signals:
    void statusLineChanged();

private:
    void storeSet() override;
    QString m_statusLine;
};

}  // namespace corvel::ui
