#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/hud/task_item.h"

namespace Game {

/// A victim's list of things to repair.
class TasksView final : public Engine::Component, public Engine::IInitializable {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("itemPrefab", _itemPrefab); }
    void Construct(IRepairItemService& repairItemService) {
        _repairItemService = &repairItemService;
    }

    /// Follows the repairs from now on. Later calls do nothing.
    void Initialize() override;

    /// Replaces the rows. The last of the player's items is the exit door, which gets none.
    void LoadTasks(const std::vector<RepairItemId>& items);
    void Clear();
    /// These two ignore an item without a row.
    void CompleteTask(RepairItemId repairItem);
    void ActivateTask(RepairItemId repairItem);

private:
    TaskItem* RowOf(RepairItemId repairItem) const;

    Engine::TemplateOf<TaskItem> _itemPrefab;

    IRepairItemService* _repairItemService = nullptr;
    std::map<RepairItemId, Engine::Handle<TaskItem>> _items;
    RepairItemId _currentTask;
    bool _isInitialized = false;
};

}  // namespace Game
