#pragma once

#include "front_office_models.h"
#include "screen_view_model.h"
#include "store.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace corvel::ui {

// The housekeeping board: every task with its next step.
class HousekeepingViewModel : public corvel::ui::ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString headerLine READ headerLine NOTIFY headerChanged)
    Q_PROPERTY(corvel::ui::TaskRowsModel* tasks READ tasks NOTIFY storeChanged)

public:
    explicit HousekeepingViewModel(QObject* parent = nullptr) : ScreenViewModel(parent) {}

    QString headerLine() const;
    TaskRowsModel* tasks() const { return m_tasks; }

    // Moves the task one step; nothing for an unknown or finished task.
    Q_INVOKABLE void advance(int taskId);
    Q_INVOKABLE void refresh();
    // The tasks as the board shows them, to the clipboard.
    Q_INVOKABLE void copyTable();

signals:
    void headerChanged();

private:
    void storeSet() override;
    TaskRowsModel* m_tasks = nullptr;
};

}  // namespace corvel::ui
