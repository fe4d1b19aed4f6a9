// An exit door is registered like a repair item but never repaired: it opens when the player walks
// up to it with the key. Who stands there already must step away and come back.
#pragma once

#include <vector>

#include "gameplay/repair/repair_item.h"

namespace Game {

class IPlayerService;
class IUnitKeyService;

class ExitDoorItem : public RepairItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IPlayerService& playerService, IUnitKeyService& keyService);
    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    bool IsOpen() const { return _isOpen; }
    /// Sounds the first time only.
    void Open();
    /// Only for show: the doorway stays free.
    virtual void Close() = 0;

protected:
    virtual bool AdmitsHunter() const = 0;
    virtual void ClearDoorway() = 0;
    void Finish() override;

private:
    Engine::Handle<Engine::AudioSource> _audioSource;
    IPlayerService* _playerService = nullptr;
    IUnitKeyService* _keyService = nullptr;
    bool _isOpen = false;
};

/// A hinged door, for victims only.
class DoorRepairItem final : public ExitDoorItem {
public:
    static constexpr float OPEN_ANGLE = -110.0f;
    static constexpr float SWING_DURATION = 0.15f;

    void Describe(Engine::Fields& fields) override;
    void Close() override { Swing(0.0f); }

private:
    bool AdmitsHunter() const override { return false; }
    void ClearDoorway() override;
    void Swing(float angle);

    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<Engine::Transform> _door;
};

/// The sliding doors of a train.
class TrainDoorItem final : public ExitDoorItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Close() override;

private:
    bool AdmitsHunter() const override { return true; }
    void ClearDoorway() override;

    std::vector<Engine::Handle<Engine::Collider>> _colliders;
};

/// Shuts the train's doors behind the player.
class CloseDoorTrigger final : public Engine::Component, public Engine::ITriggerListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IPlayerService& playerService) { _playerService = &playerService; }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Handle<TrainDoorItem> _trainDoorItem;
    IPlayerService* _playerService = nullptr;
};

}  // namespace Game
