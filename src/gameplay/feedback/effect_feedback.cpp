/*
 * Holds three triggers for visual feedback. EffectFeedback takes an effect from the pool for each
 * call, EffectFeedbackWithDelay shows one existing effect and drops calls that come too soon, and
 * ScaleFeedback animates the size of a transform it is given.
 */
#include "gameplay/feedback/effect_feedback.h"

#include "engine/core/time.h"
#include "engine/scene/tweens.h"
#include "foundation/scene_pool/pool_manager.h"
#include "foundation/utilities/guards.h"

namespace Game {

void EffectFeedback::Describe(Engine::Fields& fields) {
    fields.Required("effect", _effect);
    fields("originalRotation", _originalRotation);
    fields("holder", _holder);
}

PoolEffect& EffectFeedback::Execute(Engine::Transform* container) const {
    return ThrowIfNull(PoolManager::Instance()).PopOrCreate(_effect, container);
}

PoolEffect& EffectFeedback::Execute(Engine::Transform* container, Vec3 position,
                                    bool useOriginalRotation) const {
    Quat rotation;
    // The angles come from the template's own data, as the instance is only asked for afterwards.
    // Without a "rotation" entry the default stays.
    if (const Engine::Json* angles = _effect.Root().Find("rotation");
        angles && useOriginalRotation) {
        Engine::FromJson(*angles, rotation);
    }
    return ThrowIfNull(PoolManager::Instance()).PopOrCreate(_effect, position, rotation, container);
}

void EffectFeedbackWithDelay::Describe(Engine::Fields& fields) {
    fields("delay", _delay);
    fields.Required("effect", _effect);
}

void EffectFeedbackWithDelay::Execute() {
    const float now = Engine::Time::Now();
    // The first call after enabling always passes. Dropped calls do not restart the wait: with a
    // delay of 1, calls at 0, 0.6 and 1.2 show the effect at 0 and 1.2.
    if (!_lastTime || now - *_lastTime > _delay) {
        _effect->Show();
        _lastTime = now;
    }
}

void ScaleFeedback::Describe(Engine::Fields& fields) {
    fields("targetScale", _targetScale);
    fields("duration", _duration);
}

void ScaleFeedback::Execute(Engine::Transform& target) const {
    Engine::Sequence(target)
        .Append(Engine::Tweens::Scale(target, _targetScale, _duration))
        .Append(Engine::Tweens::Scale(target, 1.0f, _duration));
}

}  // namespace Game
