// The repair items of the water park.
#pragma once

#include "gameplay/repair/items/item_motions.h"
#include "gameplay/repair/repair_item.h"

namespace Game {

/// A pipe whose lumps of dirt come off one by one.
class DirtyPipeRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void PlaySound() override;
    void Finish() override;

    float _hideDuration = 0.15f;
    ItemMotions::Parts _itemsToHide;
};

/// A valve that leaks until it is turned shut.
class PipeValveRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    void Finish() override;

    Engine::Handle<Engine::AudioSource> _audioSource;
};

/// A rift that swallows its tentacles and closes.
class PortalTentacleRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    Engine::Handle<Engine::Transform> _tentacles;
    Engine::Handle<Engine::Transform> _portal;
    Engine::Handle<Engine::Transform> _light;
};

/// A life ring that is pumped up until it bursts.
class SavingTorusRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;
    Engine::Task Burst();

    ItemMotions::Parts _colliderObjects;
    Engine::Handle<Engine::Transform> _torus;
    Engine::Handle<Engine::AudioSource> _source;
};

/// A pipe that runs with clean water in place of slime.
class SlimePipeRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void Finish() override;

    ItemMotions::Parts _dirtyObjects;
    Engine::Handle<Engine::SceneObject> _cleanObject;
};

/// A locker whose growling tenant is shut in.
class TentacleClosetRepairItem final : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    void Finish() override;

    Engine::Handle<Engine::Transform> _tentacles;
    Engine::Handle<Engine::Transform> _door;
    Engine::Handle<Engine::AudioSource> _source;
};

}  // namespace Game
