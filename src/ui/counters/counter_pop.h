#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// The swell of a number that has changed.
class CounterPop {
public:
    static constexpr float UP_SCALE_VALUE = 1.5f;
    static constexpr float DEFAULT_SCALE_VALUE = 1.0f;
    static constexpr float ANIMATION_DURATION = 0.05f;  ///< Seconds, each way.

    /// A pop that is under way starts again from the size that it has reached.
    void Play(Engine::Transform& text);

private:
    Engine::Tween _sequence;
};

}  // namespace Game
