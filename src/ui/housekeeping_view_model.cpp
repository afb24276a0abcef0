/*
 * Feeds the housekeeping board and carries out its actions. Setting a store builds a fresh row
 * model over its tasks and ties the header line to the store's signals; the header text is put
 * together from the store's state whenever it is read. Advancing a task finds it by id, asks the
 * shared rules for the next status and leaves the change itself to the store, then reports the
 * outcome as a message.
 */
#include "housekeeping_view_model.h"

#include "core/front_office_rules.h"
#include "message_service.h"
#include "qt_convert.h"
#include "table_copy.h"

namespace corvel::ui {

void HousekeepingViewModel::storeSet()
{
    // The old rows were built over the store set before. The pointer is cleared too, so that
    // without a new store copyTable and the tasks property find null.
    delete m_tasks;
    m_tasks = nullptr;
    if (m_store) {
        m_tasks = new TaskRowsModel(m_store, this);
        watch(store(), &Store::tasksChanged, this, &HousekeepingViewModel::headerChanged);
        watch(store(), &Store::currentPropertyChanged, this, &HousekeepingViewModel::headerChanged);
    }
    // Told without a store as well, so that the header line falls back to empty.
    emit headerChanged();
}

QString HousekeepingViewModel::headerLine() const
{
    if (!m_store)
        return {};
    return QStringLiteral("%1 \u2022 %2 Active Clean Tasks")
        .arg(m_store->propertyName(), QString::number(m_store->state().housekeepingTasks().size()));
}

void HousekeepingViewModel::advance(int taskId)
{
    if (!m_store)
        return;
    for (const auto& t : m_store->state().housekeepingTasks()) {
        if (t.id != taskId)
            continue;
        const auto step = nextHousekeepingStep(t.status);
        if (!step)
            return;
        // Copied before the update, because t refers into the list that the update may change;
        // returning right after it keeps the loop from going on over that list.
        const QString unitNumber = q(t.unitNumber);
        const std::string next = step->nextStatus;
        // The tape chart is named only when the room's status did change: a guest in
        // house or a newer open task of the unit keeps it as it was.
        const bool unitMoved = m_store->updateHousekeepingStatus(taskId, next) == PmsState::TaskStep::TaskAndUnit;
        MessageService::instance()->showSuccess(
            unitMoved
                ? QStringLiteral("\u2713 Unit %1 marked %2. Tape Chart room status updated.").arg(unitNumber, q(next))
                : QStringLiteral("\u2713 Unit %1 marked %2.").arg(unitNumber, q(next)));
        return;
    }
}

void HousekeepingViewModel::refresh()
{
    MessageService::instance()->showInfo(QStringLiteral("\u2713 Housekeeping tasks refreshed."));
}

void HousekeepingViewModel::copyTable()
{
    if (!m_store || !m_tasks)
        return;
    copyTableToClipboard(tableOf(*m_tasks,
                                 {
                                     textColumn("Unit", TaskRole::UnitNumber),
                                     textColumn("Task", TaskRowsModel::TaskTitleRole),
                                     textColumn("Priority", TaskRowsModel::PriorityTextRole),
                                     textColumn("Status", TaskRowsModel::StatusTextRole),
                                     textColumn("Notes", TaskRole::Notes),
                                 }),
                         m_store);
}

}  // namespace corvel::ui
