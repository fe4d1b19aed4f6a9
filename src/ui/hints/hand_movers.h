#pragma once

#include "engine/core/tween.h"
#include "foundation/actions/content_action.h"

namespace Game {

/// Moves its own object from one point to another.
class TutorialHandMoveAnimation final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    void Activate();
    void Deactivate() { _tween.Kill(); }

private:
    float _duration = 1.0f;
    Engine::Curve _ease;
    int _loops = Engine::Tween::Forever;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::Handle<Engine::Transform> _from;
    Engine::Handle<Engine::Transform> _to;
    Engine::Tween _tween;
};

/// Leads a finger round a figure of eight.
class LemniscateOfBernoulli final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Update() override;

private:
    Engine::Handle<Engine::Transform> _finger;
    float _lineScaleX = 2.0f;  ///< Half the figure's width.
    float _lineScaleY = 2.0f;
    float _frequency = 1.0f;  ///< Radians a second.
};

}  // namespace Game
