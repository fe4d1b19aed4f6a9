#pragma once

#include <map>
#include <vector>

#include "engine/core/container.h"
#include "engine/core/fields.h"
#include "gameplay/power_ups/power_up_type.h"

namespace Game {

struct PowerUpSaveData {
    PowerUpType type = PowerUpType::Speed;
    int count = 0;

    void Describe(Engine::Fields& fields) {
        fields("type", type);
        fields("count", count);
    }
};

struct PowerUpSaveDataContainer {
    std::vector<PowerUpSaveData> saveData;

    void Describe(Engine::Fields& fields) { fields("saveData", saveData); }
};

/// The player's saved stock of boosters. A kind that the save lacks starts with one.
class PowerUpsDataStorage final : public Engine::IInitializable {
public:
    static constexpr const char* SaveKey = "PowerUpsSaveKey";
    static constexpr int INITIAL_COUNT = 1;

    void Initialize() override;

    int GetCount(PowerUpType type) const { return _powerUps.at(type); }
    /// Spends one and saves. False if there is none.
    bool TryUsePowerUp(PowerUpType type);
    /// Both save.
    void AddPowerUp(PowerUpType type, int count);
    void AddAll(int addValue);
    /// Does not save.
    void ResetCount(PowerUpType type) { _powerUps.at(type) = INITIAL_COUNT; }
    void SaveData() const;

private:
    std::map<PowerUpType, int> _powerUps;
};

}  // namespace Game
