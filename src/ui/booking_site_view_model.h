#pragma once

#include "api_key_card_model.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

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

    // {id, label, icon, selected} for the four pills.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY activeSectionChanged)
    // {name, color, selected} for the five brand presets.
    Q_PROPERTY(QVariantList brandPresets READ brandPresets NOTIFY selectedBrandColorChanged)
    // {method, route, summary, tone} for the endpoint reference.
    Q_PROPERTY(QVariantList endpoints READ endpoints CONSTANT)

public:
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
    QVariantList sections() const;
    QVariantList brandPresets() const;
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
    std::string key() const;

    void storeSet() override;
    ApiKeyCardModel* m_keyCard = nullptr;
    QString m_activeSection = QStringLiteral("overview");
    QColor m_brandColor = QColor::fromRgba(kDefaultBrandColor);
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
    // {icon, name, description} for the five package files.
    Q_PROPERTY(QVariantList packageFiles READ packageFiles NOTIFY captured)
    Q_PROPERTY(QString guideStandaloneHeading READ guideStandaloneHeading CONSTANT)

public:
    explicit IntegrationDialogModel(QObject* parent = nullptr) : ScreenViewModel(parent) {}

    QString requestText() const { return m_requestText; }
    QString responseText() const { return m_responseText; }
    QString packageKeyLine() const { return m_packageKeyLine; }
    QString packageEndpointLine() const { return m_packageEndpointLine; }
    QVariantList packageFiles() const { return m_packageFiles; }
    QString guideStandaloneHeading() const;

    // Reads the store's current values.
    Q_INVOKABLE void capture();
    // Puts the key read at opening on the clipboard and reports the package.
    Q_INVOKABLE void downloadPackage();

signals:
    void captured();

private:
    void storeSet() override;
    QString m_key;
    QString m_requestText;
    QString m_responseText;
    QString m_packageKeyLine;
    QString m_packageEndpointLine;
    QVariantList m_packageFiles;
};

}  // namespace corvel::ui
