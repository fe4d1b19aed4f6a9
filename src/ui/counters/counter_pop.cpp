/*
 * Scales a text to 1.5 and back to 1, taking 0.1 seconds in all.
 */
#include "ui/counters/counter_pop.h"

#include "engine/scene/tweens.h"

namespace Game {

void CounterPop::Play(Engine::Transform& text) {
    // Otherwise two sequences would scale the text together.
    _sequence.Kill();
    _sequence = Engine::Sequence(text)
                    .Append(Engine::Tweens::Scale(text, UP_SCALE_VALUE, ANIMATION_DURATION))
                    .Append(Engine::Tweens::Scale(text, DEFAULT_SCALE_VALUE, ANIMATION_DURATION));
}

}  // namespace Game
