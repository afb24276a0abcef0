#pragma once

#include "core/models.h"
#include "front_office_models.h"
#include "record_list_model.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace corvel::ui {

// The tape chart: filter chips, the unit grid and the action sheet of one unit.
class TapeChartViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString unitFilter READ unitFilter WRITE setUnitFilter NOTIFY unitFilterChanged)
    // The five filter chips (roles of ChipRole); the one of `unitFilter` is `selected`.
    Q_PROPERTY(corvel::ui::RecordListModel* chips READ chips CONSTANT)
    Q_PROPERTY(QString headerLine READ headerLine NOTIFY headerChanged)
    Q_PROPERTY(corvel::ui::UnitRowsModel* units READ units NOTIFY storeChanged)

    // The sheet, for its unit as the store holds it now; empty once the unit is gone.
    Q_PROPERTY(QString sheetTitle READ sheetTitle NOTIFY sheetChanged)
    Q_PROPERTY(QString sheetStatusLine READ sheetStatusLine NOTIFY sheetChanged)
    // The sheet's actions (roles of SheetActionRole).
    Q_PROPERTY(corvel::ui::RecordListModel* sheetActions READ sheetActions CONSTANT)

public:
    // A sheet action: "actionKey" ("folio", "checkout", "clean", "walkin"), "actionTitle",
    // "actionSubtitle", "actionIcon", "actionTone" (a Theme.Tone) and "actionEnabled"
    // (false for the folio of a unit whose guest does not hold the active folio; its
    // subtitle then says so).
    enum class SheetActionRole { Key = Qt::UserRole, Title, Subtitle, Icon, Tone, Enabled };
    // A filter chip: "filterKey" (a unit status or "all"), "text" and "selected".
    enum class ChipRole { Key = Qt::UserRole, Text, Selected };

    explicit TapeChartViewModel(QObject* parent = nullptr);

    QString unitFilter() const { return m_filter; }
    void setUnitFilter(const QString& filter);
    RecordListModel* chips() const { return m_chips; }
    QString headerLine() const;
    UnitRowsModel* units() const { return m_units; }

    QString sheetTitle() const;
    QString sheetStatusLine() const;
    RecordListModel* sheetActions() const { return m_sheetActions; }

    // Columns of the grid: tiles at most 260 wide, 16 apart.
    Q_INVOKABLE int tileColumns(qreal width) const;
    // Whether the header puts its filter chips under the title at this width.
    Q_INVOKABLE bool headerStacked(qreal width) const;

    // Shows the unit with this id of the current property in the sheet; false when the
    // store has no such unit. The sheet reads the unit from the store each time, so it
    // follows its changes, and finds none once another property is chosen.
    Q_INVOKABLE bool openSheet(int unitId);
    // The sheet closed without an action.
    Q_INVOKABLE void closeSheet();
    // Runs a sheet action ("folio", "checkout", "clean", "walkin") on that unit as the
    // store holds it now, once the sheet has closed; nothing when the unit is gone
    // (another property was chosen) or the action is not offered for it now.
    // Navigation is asked for through navigateRequested.
    Q_INVOKABLE void runAction(const QString& key);

signals:
    void unitFilterChanged();
    void headerChanged();
    void sheetChanged();
    void navigateRequested(int moduleIndex);

private:
    void storeSet() override;
    // The sheet's unit in the store now, or null.
    const UnitModel* sheetUnit() const;
    void refreshSheetActions();

    struct SheetAction {
        QString key;
        QString title;
        QString subtitle;
        QString icon;
        int tone = 0;
        bool enabled = true;
        bool operator==(const SheetAction&) const = default;
    };
    std::vector<SheetAction> m_sheetActionRows;
    RecordListModel* m_sheetActions;

    struct Chip {
        QString key;
        QString text;
        bool selected = false;
        bool operator==(const Chip&) const = default;
    };
    void refreshChips();
    std::vector<Chip> m_chipRows;
    RecordListModel* m_chips;

    UnitRowsModel* m_units = nullptr;
    QString m_filter = QStringLiteral("all");
    // The sheet's unit: its id within the property that was current when it opened
    // (unit ids repeat across properties).
    std::optional<std::int64_t> m_sheetUnitId;
    std::int64_t m_sheetPropertyId = 0;
};

}  // namespace corvel::ui
