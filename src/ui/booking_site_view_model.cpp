/*
 * Feeds the booking website screen and its integration dialogs from the store. Fixed tables supply
 * the section pills, brand colours and endpoint reference; a choice goes through a setter that
 * emits a change signal, and the slot tied to that signal rebuilds the rows and hands them to a
 * list model. Texts built from the key, the tenant or the addresses are put together afresh on
 * every read, so QML has to be told when to read them again. The dialog model works the other way:
 * it copies the store's values in `capture` and serves those copies until the next capture.
 */
#include "booking_site_view_model.h"

#include "clipboard_service.h"
#include "core/tone.h"
#include "message_service.h"
#include "qt_convert.h"
#include "theme/integration_texts.h"
#include "theme/layout.h"

#include <QVariantMap>

namespace corvel::ui {

using namespace corvel::theme;  // the integration texts
namespace {

// In milliseconds. The copy notes of the screen ask for two seconds; the package message of the
// dialog passes no duration.
constexpr int kShortMessageMs = 2000;

struct Section {
    const char* id;
    const char* label;
    const char* icon;
    const char* file;  // in src/qml/views
};

// The order here is the order of the pills, and the first entry doubles as the fallback of
// `sectionSourceFor`. The initial value of m_activeSection, "overview", has to match an id in this
// table, or no pill starts out selected.
constexpr Section kSections[] = {
    {"overview", "Architecture & Workflow", "account_tree", "BookingOverviewSection"},
    {"endpoints", "API Endpoints (v1)", "code", "BookingEndpointsSection"},
    {"embed", "Publish & Embed Code", "integration_instructions", "BookingEmbedSection"},
    {"branding", "Branding Customizer", "palette", "BookingBrandingSection"},
};

// The colour is AARRGGBB. The alpha byte counts, because a preset is marked by comparing all four
// bytes: 0xFF1A73E8 matches only a fully opaque colour.
struct Preset {
    const char* name;
    QRgb color;
};

// The first entry equals kDefaultBrandColor, which is why it is marked when the screen opens.
// Changing one without the other would leave no preset marked at the start.
constexpr Preset kPresets[] = {
    {"Google Blue", 0xFF1A73E8}, {"Emerald Mint", 0xFF00897B},  {"Royal Navy", 0xFF0F172A},
    {"Luxury Gold", 0xFFC59B27}, {"Burgundy Wine", 0xFF9C27B0},
};

// `method` is shown and also picks the tone in `endpoints`, so its spelling must be exactly "GET"
// for a read.
struct Endpoint {
    const char* method;
    const char* route;
    const char* summary;
};

constexpr Endpoint kEndpoints[] = {
    {"GET", "/api/v1/public/property",
     "Retrieve property profile, star rating, contact phone, check-in policies, and amenities "
     "list."},
    {"GET", "/api/v1/public/room-types",
     "Fetch room catalog with base prices, high-res photos, guest capacity, and live available "
     "units count."},
    {"POST", "/api/v1/public/availability",
     "Verify room availability for specific dates (check_in, check_out, guests) and receive a "
     "calculated price quote."},
    {"POST", "/api/v1/public/book",
     "Direct reservation booking. Creates guest, inserts reservation into ledger, and opens "
     "master guest folio."},
    {"GET", "/api/v1/public/booking/{booking_ref}",
     "Guest lookup to check reservation status, unit number, nights, and balance by booking "
     "confirmation number."},
};

}  // namespace

// The card's messages are filled by position: the copy text, no success style for it, the new-key
// text, and that one shown only while the card exists. The list models hold no rows themselves;
// their lambdas read the row vectors through `this`, and these are declared before the models so
// that they already exist here.
BookingSiteViewModel::BookingSiteViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_keyCard(new ApiKeyCardModel({QStringLiteral("\u2713 API Key copied to clipboard!"), false,
                                     QStringLiteral("\u2713 New Public API Key generated successfully."), true},
                                    this)),
      m_sections(new RecordListModel(
          [this] { return m_sectionRows.size(); },
          {
              {SectionRole::Id, "sectionId", [this](int r) { return QVariant(m_sectionRows[r].id); }},
              {SectionRole::Text, "text", [this](int r) { return QVariant(m_sectionRows[r].text); }},
              {SectionRole::IconName, "iconName", [this](int r) { return QVariant(m_sectionRows[r].iconName); }},
              {SectionRole::Selected, "selected", [this](int r) { return QVariant(m_sectionRows[r].selected); }},
          },
          this)),
      m_brandPresets(new RecordListModel(
          [this] { return m_brandPresetRows.size(); },
          {
              {BrandPresetRole::Text, "text", [this](int r) { return QVariant(m_brandPresetRows[r].text); }},
              {BrandPresetRole::Colour, "presetColor", [this](int r) { return QVariant(m_brandPresetRows[r].colour); }},
              {BrandPresetRole::Selected, "selected",
               [this](int r) { return QVariant(m_brandPresetRows[r].selected); }},
          },
          this))
{
    // A choice re-tells the two rows it moves between; no pill or preset is rebuilt.
    connect(this, &BookingSiteViewModel::activeSectionChanged, this, &BookingSiteViewModel::refreshSections);
    connect(this, &BookingSiteViewModel::selectedBrandColorChanged, this, &BookingSiteViewModel::refreshBrandPresets);
    // The connections only react to later changes, so the first rows are built by hand. They need
    // no store.
    refreshSections();
    refreshBrandPresets();
}

void BookingSiteViewModel::storeSet()
{
    // Outside the check, so that the card also learns when there is no store.
    m_keyCard->setStore(store());
    if (m_store) {
        watch(store(), &Store::apiKeyChanged, this, &BookingSiteViewModel::keyTextsChanged);
        watch(store(), &Store::currentUserChanged, this, &BookingSiteViewModel::tenantChanged);
    }
    // A new store, or none, changes these texts without any signal from the store itself, so both
    // are announced once here.
    emit keyTextsChanged();
    emit tenantChanged();
}

std::string BookingSiteViewModel::key() const
{
    return m_store ? m_store->state().tenantApiKey() : std::string();
}

// Unlike the snippets, this line is also produced without a store, from an empty tenant id.
QString BookingSiteViewModel::prefixLine() const
{
    return q(keyCardPrefixLine(m_store ? m_store->state().currentUser().tenantDataId : ""));
}

// Announced by storeChanged and not by the key or tenant signals, so a regenerated key does not
// make QML read it again.
QString BookingSiteViewModel::apiBaseUrl() const
{
    return m_store ? q(m_store->state().apiBaseUrl()) : QString();
}

// Built on the backend's origin, whereas `fetchSnippet` is built on the API base URL.
QString BookingSiteViewModel::iframeSnippet() const
{
    return m_store ? q(iframeEmbedSnippet(m_store->state().backendOrigin(), key())) : QString();
}

QString BookingSiteViewModel::fetchSnippet() const
{
    return m_store ? q(fetchEmbedSnippet(m_store->state().apiBaseUrl(), key())) : QString();
}

QString BookingSiteViewModel::publishStep2() const
{
    return m_store ? q(publishingStep2(key())) : QString();
}

QString BookingSiteViewModel::workflowGuestText() const
{
    return q(workflowGuestStepText());
}

QString BookingSiteViewModel::workflowApiText() const
{
    return m_store ? q(workflowApiStepText(backendHostOf(m_store->state().backendOrigin()))) : QString();
}

// Builds every row anew and leaves it to replaceRows to find the changed ones, for which
// SectionPill has its operator==. Going from "overview" to "embed" changes rows 0 and 2; rows 1
// and 3 compare equal.
void BookingSiteViewModel::refreshSections()
{
    std::vector<SectionPill> rows;
    for (const auto& s : kSections)
        rows.push_back({QString::fromUtf8(s.id), QString::fromUtf8(s.label), QString::fromUtf8(s.icon),
                        m_activeSection == QLatin1String(s.id)});
    m_sections->replaceRows(m_sectionRows, std::move(rows));
}

// rgba() gives 8 bits per channel whatever form the colour was set in, so an HSV colour can still
// match a preset. A colour outside the table leaves all five unselected.
void BookingSiteViewModel::refreshBrandPresets()
{
    std::vector<BrandPreset> rows;
    for (const auto& p : kPresets)
        rows.push_back({QString::fromUtf8(p.name), QColor::fromRgba(p.color), m_brandColor.rgba() == p.color});
    m_brandPresets->replaceRows(m_brandPresetRows, std::move(rows));
}

QVariantList BookingSiteViewModel::endpoints() const
{
    QVariantList list;
    for (const auto& e : kEndpoints) {
        // Compares the characters, not the pointers. The three GET entries get the accent tone,
        // the two POST entries the success tone.
        const bool get = QLatin1String(e.method) == QLatin1String("GET");
        list.append(QVariantMap{{"method", QString::fromUtf8(e.method)},
                                {"route", QString::fromUtf8(e.route)},
                                {"summary", QString::fromUtf8(e.summary)},
                                {"tone", int(get ? Tone::Accent : Tone::Success)}});
    }
    return list;
}

// The id only picks a row; the file name comes from the table and never from the caller.
// "branding" leads to BookingBrandingSection, an unlisted id to BookingOverviewSection.
QString BookingSiteViewModel::sectionSourceFor(const QString& id)
{
    for (const auto& s : kSections)
        if (id == QLatin1String(s.id))
            return viewFileUrl(s.file);
    return viewFileUrl(kSections[0].file);
}

bool BookingSiteViewModel::actionsBelowTitle(qreal bodyWidth, qreal actionsWidth) const
{
    // The qualifier is needed: the bare name would find this method first and call it again
    // without end.
    return theme::actionsBelowTitle(bodyWidth, actionsWidth);
}

void BookingSiteViewModel::selectSection(const QString& id)
{
    // sectionSource shares the change signal, so emitting for the same id would make QML read the
    // source again for nothing.
    if (id == m_activeSection)
        return;
    // Stored before the signal, because `refreshSections` runs during the emit and reads it.
    m_activeSection = id;
    emit activeSectionChanged();
}

void BookingSiteViewModel::selectBrandColor(const QColor& color)
{
    // Compares rgba values because QColor's own == also tells colour models apart: the same red
    // given as HSV and as RGB would count as a change.
    if (color.rgba() == m_brandColor.rgba())
        return;
    m_brandColor = color;
    emit selectedBrandColorChanged();
}

void BookingSiteViewModel::copyBaseUrl()
{
    // Without a store apiBaseUrl() is empty. Returning here keeps the clipboard's content and
    // avoids announcing a copy that did not happen.
    if (!m_store)
        return;
    ClipboardService::instance()->setText(apiBaseUrl());
    MessageService::instance()->showInfo(QStringLiteral("\u2713 API Base URL copied!"), kShortMessageMs);
}

// The snippet is built at the moment of the click, so it carries the key the store holds then,
// even just after a regeneration.
void BookingSiteViewModel::copyIframeSnippet()
{
    if (!m_store)
        return;
    // The snippets carry the key in full.
    ClipboardService::instance()->setSecretText(iframeSnippet());
    MessageService::instance()->showInfo(QStringLiteral("\u2713 Snippet copied to clipboard!"), kShortMessageMs);
}

void BookingSiteViewModel::copyFetchSnippet()
{
    if (!m_store)
        return;
    ClipboardService::instance()->setSecretText(fetchSnippet());
    MessageService::instance()->showInfo(QStringLiteral("\u2713 Snippet copied to clipboard!"), kShortMessageMs);
}

// No rows are built here: the file list stays empty until the first capture with a store.
IntegrationDialogModel::IntegrationDialogModel(QObject* parent)
    : ScreenViewModel(parent),
      m_packageFiles(new RecordListModel(
          [this] { return m_packageFileRows.size(); },
          {
              {PackageFileRole::Icon, "fileIcon", [this](int r) { return QVariant(m_packageFileRows[r].icon); }},
              {PackageFileRole::Name, "fileName", [this](int r) { return QVariant(m_packageFileRows[r].name); }},
              {PackageFileRole::Line, "fileLine", [this](int r) { return QVariant(m_packageFileRows[r].line); }},
          },
          this))
{
}

// Fills the texts as soon as a store arrives. A store set later replaces what was captured from
// the earlier one.
void IntegrationDialogModel::storeSet()
{
    capture();
}

QString IntegrationDialogModel::guideStandaloneHeading() const
{
    return q(publishGuideStandaloneHeading());
}

void IntegrationDialogModel::capture()
{
    // Without a store the values of the last capture stay and nothing is announced.
    if (!m_store)
        return;
    const PmsState& st = m_store->state();
    // Kept apart from the texts below so that `downloadPackage` copies the very key they were made
    // from.
    m_key = q(st.tenantApiKey());
    m_requestText = q(testRequestText(st.tenantApiKey()));
    m_responseText =
        q(testApiResponse(st.currentUser().tenantDataId, st.currentProperty().name, st.dashboardMetrics()));
    // theme:: is required here and for packageFiles, since this class has getters of the same
    // names that would hide the functions.
    m_packageKeyLine = q(theme::packageKeyLine(st.tenantApiKey()));
    m_packageEndpointLine = q(theme::packageEndpointLine(st.apiBaseUrl()));
    std::vector<PackageFile> files;
    for (const auto& f : theme::packageFiles(st.currentProperty().name))
        files.push_back({q(f.icon), q(f.name), QStringLiteral("\u2022 ") + q(f.description)});
    m_packageFiles->replaceRows(m_packageFileRows, std::move(files));
    // One signal serves all captured texts, so it comes last, when key, texts and file rows stem
    // from the same reading.
    emit captured();
}

void IntegrationDialogModel::downloadPackage()
{
    if (!m_store)
        return;
    // Nothing is produced or written: the key goes to the clipboard, that is all.
    ClipboardService::instance()->setSecretText(m_key);
    // Made from m_key as well, so the message agrees with what was just copied.
    MessageService::instance()->showSuccess(q(packageReadyMessage(s(m_key))));
}

}  // namespace corvel::ui
