/*
 * Turns the store's units into what the tape chart shows: a filtered unit list with header and
 * chips, and a sheet of actions for one unit. The sheet holds a unit id and the id of the property
 * it was opened in, and sheetUnit() looks the record up afresh for the title, the status line and
 * the actions. Changes travel as signals: sheetChanged rebuilds the action rows, unitFilterChanged
 * the chips. runAction() closes the sheet first, then asks the store for the change or emits
 * navigateRequested.
 */
#include "tape_chart_view_model.h"

#include "core/format.h"
#include "core/front_office_rules.h"
#include "message_service.h"
#include "qt_convert.h"
#include "theme/layout.h"
#include "theme/screen_texts.h"

namespace corvel::ui {
namespace {

// Label first and key second, the reverse of Chip, so refreshChips() swaps them when it builds its
// rows.
struct ChipChoice {
    const char* text;
    const char* key;
};

// The keys are compared with m_filter as they stand; "all" equals its initial value, which makes
// the first chip the selected one at the start.
constexpr ChipChoice kChips[] = {
    {"All Units", "all"},     {"Available", "available"}, {"Occupied", "occupied"},
    {"Reserved", "reserved"}, {"Dirty", "dirty"},
};

// Sent as they are with navigateRequested, so both numbers have to agree with the module order of
// whoever handles that signal.
constexpr int kFolioModule = 3;
constexpr int kReservationsModule = 2;

}  // namespace

void TapeChartViewModel::storeSet()
{
    // The rows model is built for one store, so another store gets a new one. Nulling the pointer
    // matters when the store is taken away: units() then returns null and setUnitFilter() skips
    // the model.
    delete m_units;
    m_units = nullptr;
    if (m_store) {
        m_units = new UnitRowsModel(m_store, this);
        // A filter chosen before this store arrived carries over. It is applied before
        // countChanged is connected; the emit at the end of the method covers the header.
        m_units->setUnitFilter(m_filter);
        connect(m_units, &UnitRowsModel::countChanged, this, &TapeChartViewModel::headerChanged);
        watch(store(), &Store::currentPropertyChanged, this, &TapeChartViewModel::headerChanged);
        // An open sheet follows its unit, and who holds the folio; a closed one is left
        // as it was.
        const auto follow = [this] {
            // Tests whether an id is set, not its value, so a unit with id 0 would be followed
            // too.
            if (m_sheetUnitId)
                emit sheetChanged();
        };
        watch(store(), &Store::unitsChanged, this, follow);
        watch(store(), &Store::reservationsChanged, this, follow);
        // The folio matters to the sheet because unitHoldsActiveFolio() decides whether its folio
        // action is enabled.
        watch(store(), &Store::folioChanged, this, follow);
    }
    // Outside the branch on purpose: when the store is gone the header must be read again to
    // become empty.
    emit headerChanged();
}

void TapeChartViewModel::setUnitFilter(const QString& filter)
{
    // Clicking the selected chip again keeps it selected.
    if (filter == m_filter)
        return;
    m_filter = filter;
    // Without a store the filter is just remembered in m_filter, and storeSet() applies it later.
    if (m_units)
        m_units->setUnitFilter(filter);
    emit unitFilterChanged();
    emit headerChanged();
}

void TapeChartViewModel::refreshChips()
{
    // The whole row set is built anew from kChips; a filter that matches none of the keys leaves
    // every chip unselected.
    std::vector<Chip> rows;
    for (const auto& c : kChips)
        rows.push_back({QString::fromUtf8(c.key), QString::fromUtf8(c.text), m_filter == QLatin1String(c.key)});
    m_chips->replaceRows(m_chipRows, std::move(rows));
}

QString TapeChartViewModel::headerLine() const
{
    if (!m_store)
        return {};
    // The count is that of the filtered rows, not of the whole property. Both values go into one
    // arg() call, so a "%2" inside a property name is not taken for the second placeholder.
    return QStringLiteral("%1 \u2022 %2 Units Displayed")
        .arg(m_store->propertyName(), QString::number(m_units ? m_units->count() : 0));
}

int TapeChartViewModel::tileColumns(qreal width) const
{
    return theme::tileColumnCount(width, 260.0, 16.0);
}

bool TapeChartViewModel::headerStacked(qreal width) const
{
    return theme::tapeChartHeaderStacked(width);
}

// Returns a pointer into the store's own list, good only until the store changes its units, so
// callers fetch it again instead of keeping it. It is null without a store, with the sheet closed,
// after a change of property, or when the id is no longer listed.
const UnitModel* TapeChartViewModel::sheetUnit() const
{
    if (!m_store || !m_sheetUnitId || m_store->state().currentProperty().id != m_sheetPropertyId)
        return nullptr;
    for (const UnitModel& unit : m_store->state().units())
        if (unit.id == *m_sheetUnitId)
            return &unit;
    return nullptr;
}

// Both models read their rows through lambdas on this object's vectors. Those vectors are declared
// before the model pointers in the class, so they already exist when the models are created.
TapeChartViewModel::TapeChartViewModel(QObject* parent)
    : ScreenViewModel(parent),
      m_sheetActions(new RecordListModel(
          [this] { return m_sheetActionRows.size(); },
          {
              {SheetActionRole::Key, "actionKey", [this](int r) { return QVariant(m_sheetActionRows[r].key); }},
              {SheetActionRole::Title, "actionTitle", [this](int r) { return QVariant(m_sheetActionRows[r].title); }},
              {SheetActionRole::Subtitle, "actionSubtitle",
               [this](int r) { return QVariant(m_sheetActionRows[r].subtitle); }},
              {SheetActionRole::Icon, "actionIcon", [this](int r) { return QVariant(m_sheetActionRows[r].icon); }},
              {SheetActionRole::Tone, "actionTone", [this](int r) { return QVariant(m_sheetActionRows[r].tone); }},
              {SheetActionRole::Enabled, "actionEnabled",
               [this](int r) { return QVariant(m_sheetActionRows[r].enabled); }},
          },
          this)),
      m_chips(new RecordListModel(
          [this] { return m_chipRows.size(); },
          {
              {ChipRole::Key, "filterKey", [this](int r) { return QVariant(m_chipRows[r].key); }},
              {ChipRole::Text, "text", [this](int r) { return QVariant(m_chipRows[r].text); }},
              {ChipRole::Selected, "selected", [this](int r) { return QVariant(m_chipRows[r].selected); }},
          },
          this))
{
    // The actions follow the sheet: its unit, and that unit as the store holds it.
    connect(this, &TapeChartViewModel::sheetChanged, this, &TapeChartViewModel::refreshSheetActions);
    // A filter chosen re-tells the chip left and the chip chosen; no chip is rebuilt.
    connect(this, &TapeChartViewModel::unitFilterChanged, this, &TapeChartViewModel::refreshChips);
    // Called by hand because no filter change has been signalled yet; the action rows stay empty
    // until openSheet() first emits sheetChanged.
    refreshChips();
}

bool TapeChartViewModel::openSheet(int unitId)
{
    // Id and property are both set before the signal, since refreshSheetActions() runs within the
    // emit and finds the unit through them.
    m_sheetUnitId = unitId;
    m_sheetPropertyId = m_store ? m_store->state().currentProperty().id : 0;
    emit sheetChanged();
    if (sheetUnit())
        return true;
    // The signal above has already emptied the texts and actions for the unit not found. Dropping
    // the id keeps later store changes from signalling for a sheet that did not open.
    m_sheetUnitId.reset();
    return false;
}

void TapeChartViewModel::closeSheet()
{
    // No signal: the closed sheet keeps what it showed until it opens again.
    m_sheetUnitId.reset();
}

QString TapeChartViewModel::sheetTitle() const
{
    const UnitModel* unit = sheetUnit();
    if (!unit)
        return {};
    return QStringLiteral("Unit %1 (%2)").arg(q(unit->unitNumber), q(unit->categoryName));
}

QString TapeChartViewModel::sheetStatusLine() const
{
    const UnitModel* unit = sheetUnit();
    if (!unit)
        return {};
    return QStringLiteral("Current Status: %1 \u2022 Base Rate: $%2/nt")
        .arg(q(toUpperAscii(unit->status)), q(formatReal(unit->baseRate)));
}

void TapeChartViewModel::refreshSheetActions()
{
    std::vector<SheetAction> list;
    const UnitModel* unit = sheetUnit();
    const auto action = [](const char* key, const QString& title, const QString& subtitle, const char* icon,
                           Tone tone) {
        return SheetAction{QString::fromLatin1(key), title, subtitle, QString::fromLatin1(icon), int(tone)};
    };
    // With no unit the loop runs over an empty vector, and replaceRows() below then clears the
    // actions.
    for (UnitAction a : unit ? unitActions(unit->status) : std::vector<UnitAction>{}) {
        switch (a) {
        case UnitAction::OpenFolio: {
            // The folio screen shows the store's one folio: offered only for its guest's unit.
            const bool holds = unitHoldsActiveFolio(m_store->state(), *unit);
            QString subtitle = QStringLiteral("Guest: ") + q(unit->occupantName, QStringLiteral("Active Guest"));
            if (!holds)
                subtitle += QStringLiteral(" \u2022 ") + q(std::string(theme::kNoOpenFolioText));
            list.push_back(
                action("folio", QStringLiteral("Open Guest Folio & Charges"), subtitle, "receipt_long", Tone::Accent));
            // action() makes enabled rows; this one stays listed but disabled, with the reason in
            // its subtitle.
            list.back().enabled = holds;
            break;
        }
        case UnitAction::CheckOut:
            list.push_back(action("checkout", QStringLiteral("Execute Guest Check-out"),
                                  QStringLiteral("Settle folio and notify housekeeping"), "logout", Tone::Danger));
            break;
        case UnitAction::MarkClean:
            list.push_back(action("clean", QStringLiteral("Mark Clean & Inspected"),
                                  QStringLiteral("Ready for new guest arrival"), "cleaning_services", Tone::Success));
            break;
        case UnitAction::WalkIn:
            list.push_back(action("walkin", QStringLiteral("Quick Walk-in Check-in"),
                                  QStringLiteral("Assign walk-in guest to this room"), "login", Tone::Success));
            break;
        }
    }
    m_sheetActions->replaceRows(m_sheetActionRows, std::move(list));
}

void TapeChartViewModel::runAction(const QString& key)
{
    // The sheet has closed: the action ends it.
    const UnitModel* current = sheetUnit();
    // The pointer leads into the store's list, so it survives the reset. The id has to go before
    // the operation, or the store's change signals would refresh the closing sheet.
    m_sheetUnitId.reset();
    // Past this check m_store is not null either, because sheetUnit() finds nothing without a
    // store.
    if (!current)
        return;
    // A copy: the operation below replaces the store's record.
    const UnitModel unit = *current;
    if (key == QLatin1String("folio")) {
        // Asked again here because QML can call this method with "folio" whatever the row's
        // enabled flag says.
        if (unitHoldsActiveFolio(m_store->state(), unit))
            emit navigateRequested(kFolioModule);
    } else if (key == QLatin1String("checkout")) {
        // An occupied unit without a booking link has nothing to check out.
        if (!unit.reservationId || !m_store->checkOut(*unit.reservationId))
            return;
        MessageService::instance()->showSuccess(
            QStringLiteral("\u2713 Checked out Unit %1. Room marked Dirty.").arg(q(unit.unitNumber)));
    } else if (key == QLatin1String("clean")) {
        m_store->markUnitClean(unit.id);
    } else if (key == QLatin1String("walkin")) {
        emit navigateRequested(kReservationsModule);
    }
}

}  // namespace corvel::ui
