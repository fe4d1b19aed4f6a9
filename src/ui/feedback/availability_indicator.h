/*
 * Runs an endless scale animation between enabling and disabling.
 */
#pragma once

#include "engine/scene/tweens.h"

namespace Game {

/// Pulses for as long as it is shown.
class AvailabilityIndicator final : public Engine::Component {
public:
    void OnEnable() override {
        using Engine::Ease;
        _animation =
            Engine::Sequence(*this)
                .Append(Engine::Tweens::Scale(GetTransform(), 0.85f, 0.8f).SetEase(Ease::InSine))
                .Append(Engine::Tweens::Scale(GetTransform(), 1.0f, 0.5f).SetEase(Ease::OutSine))
                .SetLoops(Engine::Tween::Forever);
    }

    void OnDisable() override {
        // The loop does not end by itself. The scale is reset after the kill, as the tween may
        // stop anywhere between 0.85 and 1.
        _animation.Kill();
        GetTransform().SetLocalScale(Vec3::One);
    }

private:
    Engine::Tween _animation;
};

}  // namespace Game
