#pragma once

#include "engine/core/tween.h"
#include "engine/scene/asset.h"
#include "foundation/actions/content_action.h"

namespace Game {

/// A change of the time scale, in real time.
class SlowMotionAnimation final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    /// The change stops if `owner` dies.
    Engine::Sequence Play(const Engine::Owner& owner) const;

private:
    float _targetValue = 1.0f;
    float _duration = 0.0f;
    Engine::Curve _ease;
    bool _useFixedDeltaTime = false;  ///< The fixed steps shrink along with the time scale.
};

class SlowMotionController final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    void Activate() { Play(*_enterSlowAnimation); }
    void Deactivate() { Play(*_exitSlowAnimation); }
    /// Back to full speed at once.
    void Reset();

    /// A level that ends in slow motion does not leave the game slow.
    void OnDestroy() override;

private:
    void Play(const SlowMotionAnimation& animation);

    Engine::Asset<SlowMotionAnimation> _enterSlowAnimation;
    Engine::Asset<SlowMotionAnimation> _exitSlowAnimation;
    Engine::Tween _animation;
    bool _hasChangedTime = false;
};

}  // namespace Game
