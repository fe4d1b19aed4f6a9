#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "gameplay/feedback/scanner.h"
#include "units/skins/tongue.h"

namespace Game {

class PowerUp;

/// A hand that can be moved in the world, and what it rests in.
class AttackHand final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("hand", _hand);
        fields.Required("container", _container);
        fields.Ignore("isActive");
    }

    Vec3 Position() const { return _hand->Position(); }
    void SetPosition(Vec3 position) { _hand->SetPosition(position); }
    Vec3 ContainerPosition() const { return _container->Position(); }

private:
    Engine::Handle<Engine::Transform> _hand;
    Engine::Handle<Engine::Transform> _container;
};

/// Names the parts of a model of hands.
class Hands final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("scanner", scanner);
        fields("handsCenter", handsCenter);
        fields("overrideTongue", overrideTongue);
        fields("glow", glow);
    }

    // The glow stays as the template has it.
    void EnableGlow() {}
    void DisableGlow() {}

    Engine::Handle<Scanner> scanner;
    Engine::Handle<Engine::Transform> handsCenter;
    Engine::Handle<Tongue> overrideTongue;
    std::vector<Engine::Handle<Engine::SceneObject>> glow;
};

/// Marks a character's slot for a power-up. It takes none: `PowerUpsHolder` keeps them all.
class PowerUpsController final : public Engine::Component {
public:
    void AddCurrentPowerUp(PowerUp&) {}
};

/// How far a hunter has come: a level for each victim but the last.
class HunterLevelProgression final : public Engine::Component {
public:
    void SetVictimsCount(int victimsCount) { _maxLevel = victimsCount - 1; }
    void LevelUp() { ++_currentLevel; }
    /// 0 with fewer than two victims.
    float Ratio() const { return _maxLevel > 0 ? float(_currentLevel) / float(_maxLevel) : 0.0f; }

private:
    int _currentLevel = 0;
    int _maxLevel = 0;
};

}  // namespace Game
