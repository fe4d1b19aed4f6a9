#pragma once

#include "flow/wallet/player_data_storage.h"

namespace Game {

/// A reward that can be given and taken back.
class GameRewardCommand {
public:
    virtual ~GameRewardCommand() = default;

    virtual void Execute() = 0;
    virtual void Revert() = 0;
};

/// Keys. The wallet is saved either way.
class KeyRewardCommand final : public GameRewardCommand {
public:
    KeyRewardCommand(PlayerDataStorage& playerDataStorage, int rewardCount)
        : _playerDataStorage(playerDataStorage),
          _applyData(PlayerDataStorage::GetKeysUpdateData(rewardCount)),
          _revertData(PlayerDataStorage::GetKeysUpdateData(-rewardCount)) {}

    void Execute() override { _playerDataStorage.Deliver(_applyData); }
    void Revert() override { _playerDataStorage.AddConsumable(_revertData, true); }

private:
    PlayerDataStorage& _playerDataStorage;
    ConsumableUpdateData _applyData;
    ConsumableUpdateData _revertData;
};

}  // namespace Game
