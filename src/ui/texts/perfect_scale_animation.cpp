/*
 * Builds a scale sequence for a given transform from sizes, durations and easings set in content.
 * Use changes nothing in the asset, so one asset can serve many labels, each with its own
 * sequence.
 */
#include "ui/texts/perfect_scale_animation.h"

#include "engine/scene/tweens.h"

namespace Game {

void PerfectScaleAnimation::Step::Describe(Engine::Fields& fields) {
    fields("scale", scale);
    fields("duration", duration);
    fields("ease", ease);
}

void PerfectScaleAnimation::Describe(Engine::Fields& fields) {
    fields("from", _from);
    fields("steps", _steps);
}

Engine::Sequence PerfectScaleAnimation::Use(Engine::Transform& item) const {
    Engine::Sequence sequence(item);
    // The starting size is applied when the sequence starts, not when it is built. The size is
    // copied into the callback, but the item is captured by reference and must still exist then.
    sequence.OnStart([&item, from = _from] { item.SetLocalScale(Vec3::One * from); });
    // Steps run one after another. From 0, with steps to 1.2 in 0.2 s and to 1.0 in 0.1 s, the
    // label overshoots and settles after 0.3 s.
    for (const Step& step : _steps) {
        sequence.Append(Engine::Tweens::Scale(item, step.scale, step.duration).SetEase(step.ease));
    }
    return sequence;
}

}  // namespace Game
