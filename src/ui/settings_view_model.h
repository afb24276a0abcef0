#pragma once

#include "api_key_card_model.h"
#include "derived_roles_model.h"
#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"
#include "store_roles.h"

#include <QtQml/qqmlregistration.h>
#include <QIdentityProxyModel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace corvel::ui {

// The store's staff logins with the texts of the settings screen's list.
class SettingsStaffModel : public DerivedRolesModel {
    Q_OBJECT

public:
    enum ExtraRole {
        // First character of the full name; empty for an empty name.
        CircleLetterRole = kDerivedRoleBase,
        // "{email} • Role: {roleName}"
        RoleLineRole,
        // The role key in capitals.
        RoleBadgeRole,
    };

    explicit SettingsStaffModel(QObject* parent = nullptr);

private:
    // A text of the source's row.
    QString sourceText(int row, StaffRole role) const;
};

// The tenant settings screen: category tiles, the API and booking section, the
// property profile form and the staff list. The five profile texts belong to the
// screen alone and never reach the store.
class SettingsViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString activeCategory READ activeCategory WRITE selectCategory NOTIFY activeCategoryChanged)
    // The file (qrc URL) of the active category's section.
    Q_PROPERTY(QString sectionSource READ sectionSource NOTIFY activeCategoryChanged)
    // The three category tiles (roles of CategoryRole); the active one is `selected`.
    Q_PROPERTY(corvel::ui::RecordListModel* categories READ categories CONSTANT)
    Q_PROPERTY(QString tenantBadge READ tenantBadge NOTIFY tenantChanged)

    // API and booking section.
    Q_PROPERTY(corvel::ui::ApiKeyCardModel* keyCard READ keyCard CONSTANT)
    Q_PROPERTY(QString endpointLine READ endpointLine NOTIFY storeChanged)
    Q_PROPERTY(QString requestExample READ requestExample NOTIFY keyTextsChanged)
    Q_PROPERTY(QString uploadStepText READ uploadStepText CONSTANT)

    // Property profile form.
    Q_PROPERTY(QString profileName READ profileName WRITE setProfileName NOTIFY profileChanged)
    Q_PROPERTY(QString profileDomain READ profileDomain WRITE setProfileDomain NOTIFY profileChanged)
    Q_PROPERTY(QString profilePhone READ profilePhone WRITE setProfilePhone NOTIFY profileChanged)
    Q_PROPERTY(QString profileEmail READ profileEmail WRITE setProfileEmail NOTIFY profileChanged)
    Q_PROPERTY(QString profileCurrency READ profileCurrency WRITE setProfileCurrency NOTIFY profileChanged)

    Q_PROPERTY(QAbstractItemModel* staff READ staff CONSTANT)

public:
    // A category tile: "categoryId", "text", "iconName" and "selected".
    enum class CategoryRole { Id = Qt::UserRole, Text, IconName, Selected };

    explicit SettingsViewModel(QObject* parent = nullptr);

    static constexpr const char* kDemoCurrency = "USD";

    QString activeCategory() const { return m_activeCategory; }
    QString sectionSource() const { return sectionSourceFor(m_activeCategory); }
    // The section file (qrc URL) for a category id; an unknown id gives the API and
    // booking site category.
    static QString sectionSourceFor(const QString& id);
    RecordListModel* categories() const { return m_categories; }
    QString tenantBadge() const;

    ApiKeyCardModel* keyCard() const { return m_keyCard; }
    QString endpointLine() const;
    QString requestExample() const;
    QString uploadStepText() const;

    QString profileName() const { return m_profileName; }
    QString profileDomain() const { return m_profileDomain; }
    QString profilePhone() const { return m_profilePhone; }
    QString profileEmail() const { return m_profileEmail; }
    QString profileCurrency() const { return m_profileCurrency; }
    void setProfileName(const QString& v) { setField(m_profileName, v); }
    void setProfileDomain(const QString& v) { setField(m_profileDomain, v); }
    void setProfilePhone(const QString& v) { setField(m_profilePhone, v); }
    void setProfileEmail(const QString& v) { setField(m_profileEmail, v); }
    void setProfileCurrency(const QString& v) { setField(m_profileCurrency, v); }

    QAbstractItemModel* staff() const { return m_staff; }

    // Tapping the active tile changes nothing.
    Q_INVOKABLE void selectCategory(const QString& id);
    // Only the availability request (lines 2 and 3 of the example).
    Q_INVOKABLE void copyCurlCommand();
    // Confirms and changes nothing in the store.
    Q_INVOKABLE void saveProfile();
    // The staff logins of the roles category as its list shows them, to the clipboard.
    // Neither the key nor any password is in it.
    Q_INVOKABLE void copyStaffTable();

signals:
    void activeCategoryChanged();
    void tenantChanged();
    void keyTextsChanged();
    void profileChanged();

private:
    struct CategoryTile {
        QString id;
        QString text;
        QString iconName;
        bool selected = false;
        bool operator==(const CategoryTile&) const = default;
    };
    void setField(QString& field, const QString& value);
    std::string key() const;
    void refreshCategories();

    void storeSet() override;
    SettingsStaffModel* m_staff = nullptr;
    QString m_activeCategory = QStringLiteral("api_booking");
    std::vector<CategoryTile> m_categoryRows;
    RecordListModel* m_categories;
    ApiKeyCardModel* m_keyCard = nullptr;
    bool m_profileFilled = false;
    QString m_profileName;
    QString m_profileDomain;
    QString m_profilePhone;
    QString m_profileEmail;
    QString m_profileCurrency;
};

}  // namespace corvel::ui
