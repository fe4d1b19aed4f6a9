// The repair items of the offices.
#pragma once

#include "gameplay/repair/items/item_motions.h"
#include "gameplay/repair/repair_item.h"

namespace Game {

/// A filing cabinet that slams shut on its tentacles.
class ArchiveTentaclesRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    void Finish() override;

    Engine::Handle<Engine::AudioSource> _boxAudioSource;
    Engine::Handle<Engine::AudioSource> _tentacleAudioSource;
};

/// Shelves whose groping arms draw back.
class ArmShelvesRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    ItemMotions::Parts _itemsToHide;
    Engine::Handle<Engine::AudioSource> _audioSource;
};

/// A lever.
class LevelRepairItem final : public RepairItem {
private:
    void Finish() override;
};

}  // namespace Game
