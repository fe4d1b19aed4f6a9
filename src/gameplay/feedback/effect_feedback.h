#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "foundation/scene_pool/pool_effect.h"

namespace Game {

/// Sets off a particle effect from the scene's pool. Throws if the scene has no `PoolManager`.
class EffectFeedback final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    PoolEffect& Execute(Engine::Transform* container) const;
    /// Turned as its template is, or not at all.
    PoolEffect& Execute(Engine::Transform* container, Vec3 position,
                        bool useOriginalRotation) const;
    PoolEffect& Execute(Engine::Transform* container, Vec3 position) const {
        return Execute(container, position, _originalRotation);
    }
    PoolEffect& Execute(Vec3 position, bool useOriginalRotation) const {
        return Execute(_holder.Get(), position, useOriginalRotation);
    }
    PoolEffect& Execute(Vec3 position) const { return Execute(position, _originalRotation); }

private:
    Engine::TemplateOf<PoolEffect> _effect;
    bool _originalRotation = false;
    Engine::Handle<Engine::Transform> _holder;  ///< Optional.
};

/// Shows an effect, but not again until its delay has passed.
class EffectFeedbackWithDelay final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Execute();

    void OnEnable() override { _lastTime.reset(); }

private:
    float _delay = 0.0f;  ///< Seconds of game time.
    Engine::Handle<PoolEffect> _effect;
    std::optional<float> _lastTime;
};

/// Makes a transform pop: to a size, and back to 1.
class ScaleFeedback final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Execute(Engine::Transform& target) const;

private:
    float _targetScale = 1.0f;
    float _duration = 0.05f;  ///< Seconds each way.
};

}  // namespace Game
