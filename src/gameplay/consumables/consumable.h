#pragma once

#include <optional>

#include "engine/physics/trigger_listener.h"
#include "engine/scene/template.h"
#include "foundation/scene_pool/pool_effect.h"
#include "foundation/utilities/injected.h"
#include "gameplay/consumables/consumable_update_data.h"

namespace Game {

class AudioController;
class IPlayerService;
class IUnitNavigationService;
class IUnitRotationService;
class IVibrationsService;
class LevelKeys;
class PlayerDataStorage;
class PoolManager;

/// Something that lies in a level and goes into the wallet when the player walks into it.
class Consumable : public Engine::Component, public Engine::ITriggerListener {
public:
    /// Metres in front of the player at which the effect plays.
    static constexpr float EFFECT_OFFSET_MULTIPLIER = 0.5f;

    struct Services {
        PlayerDataStorage& wallet;
        IVibrationsService& vibrations;
        IPlayerService& player;
        PoolManager& poolManager;
        IUnitNavigationService& navigation;
        IUnitRotationService& rotation;
        AudioController& audio;
        LevelKeys& levelKeys;
    };

    void Describe(Engine::Fields& fields) override;
    void Construct(Injected<Services> services) { _services.emplace(services); }
    void OnTriggerEnter(Engine::Collider& other) override;

    virtual ConsumableType Type() const = 0;
    /// Which of the level's ground keys it is.
    void SetIndex(int index) { _index = index; }

protected:
    /// What its kind does when it is picked up, before the wallet is credited.
    virtual void Pick() {}

private:
    void ShowEffect() const;
    void Credit() const;

    int _count = 1;
    Engine::TemplateOf<PoolEffect> _effect;  ///< May be empty.
    int _index = ConsumableUpdateData::NoIndex;
    bool _isPicked = false;
    std::optional<Services> _services;
};

class KeyItem final : public Consumable {
public:
    ConsumableType Type() const override { return ConsumableType::Key; }
};

class MoneyItem final : public Consumable {
public:
    ConsumableType Type() const override { return ConsumableType::Coins; }
};

}  // namespace Game
