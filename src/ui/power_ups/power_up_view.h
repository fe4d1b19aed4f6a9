#pragma once

#include <map>
#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/template.h"
#include "foundation/scene_pool/pool_manager.h"
#include "gameplay/power_ups/power_up_type.h"

namespace Game {

/// The icon and the remaining time of one running booster.
class PowerUpTimer final : public PoolObject {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Engine::Asset<Engine::Sprite> icon, std::string time);
    void UpdateTime(std::string time) { _timerText->SetText(std::move(time)); }

private:
    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Text> _timerText;
};

/// The HUD's list of running boosters, with one timer for each kind.
class PowerUpView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(PoolManager& poolManager) { _poolManager = &poolManager; }

    /// Only sets the time if that kind has a timer already.
    void Activate(PowerUpType type, std::string time, Engine::Asset<Engine::Sprite> iconSprite);
    /// These two do nothing if that kind has no timer.
    void SetTime(PowerUpType type, std::string value);
    void Deactivate(PowerUpType type);

private:
    Engine::TemplateOf<PowerUpTimer> _timerPrefab;
    Engine::Handle<Engine::Transform> _container;

    PoolManager* _poolManager = nullptr;
    std::map<PowerUpType, Engine::Handle<PowerUpTimer>> _timers;
};

}  // namespace Game
