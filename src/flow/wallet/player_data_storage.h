#pragma once

#include "engine/core/container.h"
#include "flow/wallet/player_data.h"
#include "gameplay/consumables/consumables_events_channel.h"

namespace Game {

/// The wallet. It credits whatever is `Picked` on the channel, and announces every new total there.
class PlayerDataStorage final : public Engine::Owner, public Engine::IInitializable {
public:
    explicit PlayerDataStorage(ConsumablesEventsChannel& channel);

    void Initialize() override;

    int GetValue(ConsumableType type) const;
    /// Without `forceSave`, the gain reaches the store with the next save.
    void AddConsumable(const ConsumableUpdateData& updateData, bool forceSave);
    /// Saves a gain whose icons are still to fly, so that it outlives a killed game. It joins the
    /// balance as its shares are delivered.
    void Promise(ConsumableType type, int count);
    /// Adds and saves a gain, which counts against what has been promised.
    void Deliver(const ConsumableUpdateData& share);
    /// Spends and saves. False, and nothing changes, if there is not enough.
    bool TryConsume(ConsumableType type, int count);
    /// Announces both totals, without animation.
    void UpdateValues();

    /// Stores the balance.
    void SaveGameplayData();
    const GameplayPlayerData& GameplayData() const { return _gameplayData; }
    void ResetGameplayData() { _gameplayData = {}; }

    /// Applies to pick-ups and to the pay of the result windows.
    int CoinsMultiplier() const { return _coinsMultiplier; }
    void SetCoinsMultiplier(int multiplier) { _coinsMultiplier = multiplier; }

    static ConsumableUpdateData GetCoinsUpdateData(int count, bool isAnimated = true);
    static ConsumableUpdateData GetKeysUpdateData(int count, bool isAnimated = true);

private:
    void AnnounceTotal(ConsumableType type);

    ConsumablesEventsChannel& _consumablesEventsChannel;
    PlayerData _data;
    PlayerData _promised;
    GameplayPlayerData _gameplayData;
    int _coinsMultiplier = 1;
};

}  // namespace Game
