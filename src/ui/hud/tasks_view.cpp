/*
 * Keeps a map from repair items to their rows and changes a row's look when the repair service
 * reports a finish or a selection. `Construct` must come before `Initialize` and `LoadTasks`,
 * since both use the service.
 */
#include "ui/hud/tasks_view.h"

#include <utility>

namespace Game {

void TasksView::Initialize() {
    if (!std::exchange(_isInitialized, true)) {
        _repairItemService->OnItemRepairFinished.Subscribe(this, &TasksView::CompleteTask);
        _repairItemService->OnItemSelected.Subscribe(this, &TasksView::ActivateTask);
    }
}

void TasksView::LoadTasks(const std::vector<RepairItemId>& items) {
    Clear();
    // Three items give rows for 0 and 1, a single item gives none. Written as `i < items.size() -
    // 1`, the unsigned subtraction would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        TaskItem& row = _itemPrefab.Instantiate(&GetTransform());
        row.SetDescription(_repairItemService->GetItemTask(items[i]));
        row.Activate();
        _items[items[i]] = row;
    }
}

void TasksView::Clear() {
    for (const auto& [item, row] : std::exchange(_items, {})) {
        row->GetObject().Destroy();
        row->GetObject().SetActive(false);  // Makes room for its successor in this frame.
    }
}

void TasksView::CompleteTask(RepairItemId repairItem) {
    if (TaskItem* row = RowOf(repairItem)) {
        row->Complete();
    }
}

void TasksView::ActivateTask(RepairItemId repairItem) {
    // The previous row is dimmed before the new one is lit. When the same item is selected twice,
    // the other order would leave its row dimmed.
    if (TaskItem* previous = RowOf(std::exchange(_currentTask, repairItem))) {
        previous->Deactivate();
    }
    if (TaskItem* row = RowOf(repairItem)) {
        row->Activate();
    }
}

TaskItem* TasksView::RowOf(RepairItemId repairItem) const {
    const auto found = _items.find(repairItem);
    return found == _items.end() ? nullptr : found->second.Get();
}

}  // namespace Game
