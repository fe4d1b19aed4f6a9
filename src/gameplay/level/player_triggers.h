#pragma once

#include "engine/physics/trigger_listener.h"
#include "engine/scene/scene_object.h"

namespace Game {

class GameplayEvents;
class IPlayerService;
class IUnitSoundService;

/// The trigger behind the exit door: the player wins by entering it.
class FinishTrigger final : public Engine::Component, public Engine::ITriggerListener {
public:
    void Construct(GameplayEvents& events, IPlayerService& playerService);

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    GameplayEvents* _events = nullptr;
    IPlayerService* _playerService = nullptr;
};

/// Within this trigger, the player's steps splash.
class WaterTrigger final : public Engine::Component, public Engine::ITriggerListener {
public:
    void Construct(IUnitSoundService& soundService, IPlayerService& playerService);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    IUnitSoundService* _soundService = nullptr;
    IPlayerService* _playerService = nullptr;
};

}  // namespace Game
