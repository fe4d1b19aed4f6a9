/*
 * Keeps a saved record, per level, of the ground keys already taken. A pick-up event marks its key
 * both in the chapter data and in the save, and UpdateLevelKeys reads the save back to decide
 * which pick-ups to show.
 */
#include "gameplay/keys/level_keys.h"

#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/levels_manager.h"
#include "foundation/saves/data_saver.h"
#include "gameplay/consumables/consumable.h"
#include "gameplay/consumables/consumables_events_channel.h"

namespace Game {

void LevelKeys::Initialize() {
    _channel.Picked.Subscribe(this, &LevelKeys::PickKey);
}

std::string LevelKeys::SaveDataKey() const {
    return Engine::Format("Level{0}_KeysCount", _levelsManager.Level());
}

void LevelKeys::UpdateLevelKeys(Engine::Transform& container) {
    const PickedKeys picked = Load();
    const auto keys =
        container.GetComponentsInChildren<Consumable>(Engine::Search::IncludeInactive);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i]->SetIndex(int(i));
        // The size test comes first, so a third key (i = 2, Capacity 2) is hidden without reading
        // past the array.
        keys[i]->GetObject().SetActive(i < picked.values.size() && !picked.values[i]);
    }
}

void LevelKeys::PickKey(const ConsumableUpdateData& data) {
    if (data.Type != ConsumableType::Key || data.Index < 0 || data.Index >= PickedKeys::Capacity) {
        return;
    }
    _chapters.PickKey(KeySlot::Result + data.Index);
    // Loaded afresh before the change, so that the other key's flag survives the save.
    PickedKeys picked = Load();
    picked.values[data.Index] = true;
    DataSaver::Save(SaveDataKey(), picked);
}

PickedKeys LevelKeys::Load() const {
    return DataSaver::Get<PickedKeys>(SaveDataKey()).value_or(PickedKeys{});
}

}  // namespace Game
