/*
 * Keeps the stock in a map that Initialize fills from the save, and writes the whole map back
 * after a change of count by adding or spending.
 */
#include "gameplay/power_ups/power_ups_data_storage.h"

#include "foundation/saves/data_saver.h"
#include "foundation/saves/saved_count.h"

namespace Game {

void PowerUpsDataStorage::Initialize() {
    _powerUps.clear();
    if (const auto saved = DataSaver::Get<PowerUpSaveDataContainer>(SaveKey)) {
        for (const PowerUpSaveData& entry : saved->saveData) {
            // If a kind is saved twice, the first entry stays.
            _powerUps.try_emplace(entry.type, ClampSavedCount(entry.count));
        }
    }
    // Fills in just the missing kinds. GetCount and AddPowerUp use at(), which throws for a kind
    // without an entry, so Initialize must run first.
    for (const PowerUpType type : Engine::EnumValues<PowerUpType>()) {
        _powerUps.try_emplace(type, INITIAL_COUNT);
    }
}

bool PowerUpsDataStorage::TryUsePowerUp(PowerUpType type) {
    if (GetCount(type) <= 0) {
        return false;
    }
    AddPowerUp(type, -1);
    return true;
}

void PowerUpsDataStorage::AddPowerUp(PowerUpType type, int count) {
    _powerUps.at(type) += count;
    SaveData();
}

void PowerUpsDataStorage::AddAll(int addValue) {
    for (auto& [type, count] : _powerUps) {
        count += addValue;
    }
    SaveData();
}

void PowerUpsDataStorage::SaveData() const {
    PowerUpSaveDataContainer container;
    for (const auto& [type, count] : _powerUps) {
        container.saveData.push_back({type, count});
    }
    DataSaver::Save(SaveKey, container);
}

}  // namespace Game
