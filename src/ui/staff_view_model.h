#pragma once

#include "choice_list.h"
#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace corvel::ui {

// The staff management screen and its credential dialog.
class StaffViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    // The six quick role chips (roles of QuickRoleRole); the login's role is `selected`.
    Q_PROPERTY(corvel::ui::RecordListModel* quickRoles READ quickRoles CONSTANT)
    // The credential dialog's role drop-down (ChoiceRole).
    Q_PROPERTY(corvel::ui::RecordListModel* roleOptions READ roleOptions CONSTANT)
    Q_PROPERTY(int defaultRoleIndex READ defaultRoleIndex CONSTANT)

public:
    // A quick role chip: "roleKey", "text" and "selected".
    enum class QuickRoleRole { Key = Qt::UserRole, Text, Selected };

    explicit StaffViewModel(QObject* parent = nullptr);

    QString subtitle() const;
    RecordListModel* quickRoles() const { return m_quickRoles; }
    RecordListModel* roleOptions() const { return m_roleOptions; }
    int defaultRoleIndex() const;
    // The role key of the drop-down entry at `index`; the default entry's for any other number.
    Q_INVOKABLE QString roleKeyAt(int index) const;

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
    struct QuickRole {
        QString key;
        QString text;
        bool selected = false;
        bool operator==(const QuickRole&) const = default;
    };
    void storeSet() override;
    void refreshQuickRoles();

    std::vector<QuickRole> m_quickRoleRows;
    RecordListModel* m_quickRoles;
    RecordListModel* m_roleOptions;
};

// The tenant provisioning dialog.
class ProvisioningViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    // The kinds of property (ChoiceRole).
    Q_PROPERTY(corvel::ui::RecordListModel* classifications READ classifications CONSTANT)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY statusLineChanged)

public:
    explicit ProvisioningViewModel(QObject* parent = nullptr);

    static constexpr const char* kDefaultName = "Grand Mirage Resort";
    static constexpr const char* kDefaultOwner = "Lena Farrow";
    static constexpr const char* kDefaultEmail = "admin@grandmirage-resort.com";
    static constexpr const char* kDefaultDataId = "d_mirage";

    RecordListModel* classifications() const { return m_classifications; }
    // The kind of the drop-down entry at `index`; the first one's for any other number.
    Q_INVOKABLE QString classificationAt(int index) const;
    QString statusLine() const { return m_statusLine; }

    Q_INVOKABLE QString defaultName() const { return QString::fromUtf8(kDefaultName); }
    Q_INVOKABLE QString defaultOwner() const { return QString::fromUtf8(kDefaultOwner); }
    Q_INVOKABLE QString defaultEmail() const { return QString::fromUtf8(kDefaultEmail); }
    Q_INVOKABLE QString defaultDataId() const { return QString::fromUtf8(kDefaultDataId); }

    // Empty when provisioning such a property discards nothing of what was changed;
    // otherwise the sentence that asks first.
    Q_INVOKABLE QString provisionNotice(const QString& name, const QString& dataId,
                                        const QString& classification) const;
    // Appends and selects a new property of the chosen kind; sets the status line.
    Q_INVOKABLE void provision(const QString& name, const QString& dataId, const QString& classification);
    Q_INVOKABLE void reset();

signals:
    void statusLineChanged();

private:
    void storeSet() override;
    PropertyModel propertyFor(const QString& name, const QString& dataId, const QString& classification) const;
    RecordListModel* m_classifications;
    QString m_statusLine;
};

}  // namespace corvel::ui
