/*
 * Keeps three pairs of coin and key counts: the balance, the gains since the last reset, and the
 * gains promised but not yet delivered. Changes go through FindCount, which picks the count for a
 * type, and new balances are announced on the channel. Every save writes the balance plus the
 * promise, so a promised gain is stored before GetValue shows it.
 */
#include "flow/wallet/player_data_storage.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/saves/data_saver.h"
#include "foundation/saves/saved_count.h"

namespace Game {
namespace {

/// The record's count of that type; null for a type that the wallet does not hold.
template <class Record>
auto* FindCount(Record& record, ConsumableType type) {
    // Relies only on the field names that PlayerData and GameplayPlayerData share, so one lookup
    // serves both, const or not.
    return type == ConsumableType::Coins ? &record.moneyCount
           : type == ConsumableType::Key ? &record.keysCount
                                         : nullptr;
}

}  // namespace

// The balance is read here, so that it is right for services that start before the wallet does.
PlayerDataStorage::PlayerDataStorage(ConsumablesEventsChannel& channel)
    : _consumablesEventsChannel(channel), _data(DataSaver::GetEncrypted(PlayerData{})) {
    _data = {ClampSavedCount(_data.moneyCount), ClampSavedCount(_data.keysCount)};
}

void PlayerDataStorage::Initialize() {
    _consumablesEventsChannel.Picked.Subscribe(
        this, [this](const ConsumableUpdateData& gain) { AddConsumable(gain, false); });
    UpdateValues();
}

int PlayerDataStorage::GetValue(ConsumableType type) const {
    const int* owned = FindCount(_data, type);
    return owned ? *owned : 0;
}

void PlayerDataStorage::AddConsumable(const ConsumableUpdateData& updateData, bool forceSave) {
    // A type that the wallet does not hold is neither added nor announced, though forceSave still
    // saves.
    if (int* owned = FindCount(_data, updateData.Type)) {
        *FindCount(_gameplayData, updateData.Type) += updateData.Count;
        *owned += updateData.Count;
        AnnounceTotal(updateData.Type);
    }
    if (forceSave) {
        SaveGameplayData();
    }
}

void PlayerDataStorage::Promise(ConsumableType type, int count) {
    // With a balance of 100, a promise of 30 stores 130 while GetValue stays at 100. Delivering 10
    // of it makes the balance 110 and the promise 20, and the store still holds 130.
    if (int* promised = FindCount(_promised, type)) {
        *promised += count;
        SaveGameplayData();
    }
}

void PlayerDataStorage::Deliver(const ConsumableUpdateData& share) {
    // The promise shrinks before AddConsumable saves, or the store would count the share twice.
    // The min stops it at zero when a share exceeds what was promised, and the whole share is
    // credited all the same.
    if (int* promised = FindCount(_promised, share.Type)) {
        *promised -= std::min(*promised, share.Count);
    }
    AddConsumable(share, true);
}

bool PlayerDataStorage::TryConsume(ConsumableType type, int count) {
    int* owned = FindCount(_data, type);
    if (!owned) {
        throw std::invalid_argument("Wrong ConsumableType");
    }
    // Only the balance can be spent, not what is still promised. A price equal to the balance
    // passes and leaves zero.
    if (*owned < count) {
        return false;
    }
    *owned -= count;
    AnnounceTotal(type);
    SaveGameplayData();
    return true;
}

void PlayerDataStorage::UpdateValues() {
    _consumablesEventsChannel.ValueChanged.Execute(GetCoinsUpdateData(_data.moneyCount, false));
    _consumablesEventsChannel.ValueChanged.Execute(GetKeysUpdateData(_data.keysCount, false));
}

void PlayerDataStorage::SaveGameplayData() {
    DataSaver::SaveEncrypted(
        PlayerData{_data.moneyCount + _promised.moneyCount, _data.keysCount + _promised.keysCount});
}

ConsumableUpdateData PlayerDataStorage::GetCoinsUpdateData(int count, bool isAnimated) {
    return {.Type = ConsumableType::Coins, .Count = count, .Animate = isAnimated};
}

ConsumableUpdateData PlayerDataStorage::GetKeysUpdateData(int count, bool isAnimated) {
    return {.Type = ConsumableType::Key, .Count = count, .Animate = isAnimated};
}

// Sends the new total, not the change, so listeners need not keep a sum.
void PlayerDataStorage::AnnounceTotal(ConsumableType type) {
    _consumablesEventsChannel.ValueChanged.Execute({.Type = type, .Count = GetValue(type)});
}

}  // namespace Game
