#pragma once

#include "api_key_card_model.h"
#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <vector>

namespace corvel::ui {

// The booking website screen: key card, section pills, snippets and branding.
// Its state (revealed key, section, brand colour) lives as long as the screen.
class BookingSiteViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString activeSection READ activeSection WRITE selectSection NOTIFY activeSectionChanged)
    // The file (qrc URL) of the active section.
    Q_PROPERTY(QString sectionSource READ sectionSource NOTIFY activeSectionChanged)
    Q_PROPERTY(
        QColor selectedBrandColor READ selectedBrandColor WRITE selectBrandColor NOTIFY selectedBrandColorChanged)

    // Key card.
    Q_PROPERTY(corvel::ui::ApiKeyCardModel* keyCard READ keyCard CONSTANT)
    Q_PROPERTY(QString prefixLine READ prefixLine NOTIFY tenantChanged)
    Q_PROPERTY(QString apiBaseUrl READ apiBaseUrl NOTIFY storeChanged)

    // Texts that carry the whole key whatever the card shows.
    Q_PROPERTY(QString iframeSnippet READ iframeSnippet NOTIFY keyTextsChanged)
    Q_PROPERTY(QString fetchSnippet READ fetchSnippet NOTIFY keyTextsChanged)
    Q_PROPERTY(QString publishStep2 READ publishStep2 NOTIFY keyTextsChanged)
    Q_PROPERTY(QString workflowGuestText READ workflowGuestText CONSTANT)
    Q_PROPERTY(QString workflowApiText READ workflowApiText NOTIFY storeChanged)

    // The four section pills (roles of SectionRole); the active one is `selected`.
    Q_PROPERTY(corvel::ui::RecordListModel* sections READ sections CONSTANT)
    // The five brand presets (roles of BrandPresetRole); the chosen colour's is `selected`.
    Q_PROPERTY(corvel::ui::RecordListModel* brandPresets READ brandPresets CONSTANT)
    // {method, route, summary, tone} for the endpoint reference: fixed copy.
    Q_PROPERTY(QVariantList endpoints READ endpoints CONSTANT)

public:
    // A section pill: "sectionId", "text", "iconName" and "selected".
    enum class SectionRole { Id = Qt::UserRole, Text, IconName, Selected };
    // A brand preset: "text" (its name), "presetColor" and "selected".
    enum class BrandPresetRole { Text = Qt::UserRole, Colour, Selected };

    explicit BookingSiteViewModel(QObject* parent = nullptr);

    static constexpr QRgb kDefaultBrandColor = 0xFF1A73E8;

    QString activeSection() const { return m_activeSection; }
    QString sectionSource() const { return sectionSourceFor(m_activeSection); }
    // The section file (qrc URL) for a section id; an unknown id gives the overview.
    static QString sectionSourceFor(const QString& id);
    QColor selectedBrandColor() const { return m_brandColor; }

    ApiKeyCardModel* keyCard() const { return m_keyCard; }
    QString prefixLine() const;
    QString apiBaseUrl() const;
    QString iframeSnippet() const;
    QString fetchSnippet() const;
    QString publishStep2() const;
    QString workflowGuestText() const;
    QString workflowApiText() const;
    RecordListModel* sections() const { return m_sections; }
    RecordListModel* brandPresets() const { return m_brandPresets; }
    QVariantList endpoints() const;

    // Re-selecting the selected section changes nothing.
    // Whether the header's buttons go under the title (see theme::actionsBelowTitle).
    Q_INVOKABLE bool actionsBelowTitle(qreal bodyWidth, qreal actionsWidth) const;
    Q_INVOKABLE void selectSection(const QString& id);
    Q_INVOKABLE void selectBrandColor(const QColor& color);
    Q_INVOKABLE void copyBaseUrl();
    Q_INVOKABLE void copyIframeSnippet();
    Q_INVOKABLE void copyFetchSnippet();

signals:
    void activeSectionChanged();
    void selectedBrandColorChanged();
    void keyTextsChanged();
    void tenantChanged();

private:
    struct SectionPill {
        QString id;
        QString text;
        QString iconName;
        bool selected = false;
        bool operator==(const SectionPill&) const = default;
    };
    struct BrandPreset {
        QString text;
        QColor colour;
        bool selected = false;
        bool operator==(const BrandPreset&) const = default;
    };
    std::string key() const;
    void refreshSections();
    void refreshBrandPresets();

    void storeSet() override;
    ApiKeyCardModel* m_keyCard = nullptr;
    QString m_activeSection = QStringLiteral("overview");
    QColor m_brandColor = QColor::fromRgba(kDefaultBrandColor);
    std::vector<SectionPill> m_sectionRows;
    std::vector<BrandPreset> m_brandPresetRows;
    RecordListModel* m_sections;
    RecordListModel* m_brandPresets;
};

// What the test response and package dialogs show. Values are taken when a dialog
// opens (`capture`), so the dialog keeps showing and copying the key it opened with.
class IntegrationDialogModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString requestText READ requestText NOTIFY captured)
    Q_PROPERTY(QString responseText READ responseText NOTIFY captured)
    Q_PROPERTY(QString packageKeyLine READ packageKeyLine NOTIFY captured)
    Q_PROPERTY(QString packageEndpointLine READ packageEndpointLine NOTIFY captured)
    // The package's files, as taken at opening (roles of PackageFileRole).
    Q_PROPERTY(corvel::ui::RecordListModel* packageFiles READ packageFiles CONSTANT)
    Q_PROPERTY(QString guideStandaloneHeading READ guideStandaloneHeading CONSTANT)

public:
    // A package file: "fileIcon", "fileName" and "fileLine" (its description as a bullet).
    enum class PackageFileRole { Icon = Qt::UserRole, Name, Line };

    explicit IntegrationDialogModel(QObject* parent = nullptr);

    QString requestText() const { return m_requestText; }
    QString responseText() const { return m_responseText; }
    QString packageKeyLine() const { return m_packageKeyLine; }
    QString packageEndpointLine() const { return m_packageEndpointLine; }
    RecordListModel* packageFiles() const { return m_packageFiles; }
    QString guideStandaloneHeading() const;

    // Reads the store's current values.
    Q_INVOKABLE void capture();
    // Puts the key read at opening on the clipboard and reports the package.
    Q_INVOKABLE void downloadPackage();

signals:
    void captured();

private:
    struct PackageFile {
        QString icon;
        QString name;
        QString line;
        bool operator==(const PackageFile&) const = default;
    };
    void storeSet() override;
    QString m_key;
    QString m_requestText;
    QString m_responseText;
    QString m_packageKeyLine;
    QString m_packageEndpointLine;
    std::vector<PackageFile> m_packageFileRows;
    RecordListModel* m_packageFiles;
};

}  // namespace corvel::ui
