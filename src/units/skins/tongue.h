#pragma once

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Animator;
}

namespace Game {

/// A hunter's long tongue, which is out while it attacks from afar.
class Tongue final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Animator& GetAnimator() const { return *_animator; }
    /// Out, or on its way out.
    bool IsShown() const { return GetObject().IsActiveSelf() && !_hideTween.IsActive(); }

    /// Grows from nothing.
    void Show();
    /// Shrinks from full length, and is then deactivated.
    void Hide();
    /// Hidden and straight, at once.
    void Reset();
    /// Points at the target at once, staying level.
    void RotateTo(Vec3 target);
    void RotateBack();

private:
    Engine::Handle<Engine::Transform> _scaleContainer;  ///< Stretches along its z, and turns.
    Engine::Handle<Engine::Animator> _animator;
    Engine::Tween _showTween;
    Engine::Tween _hideTween;
    Engine::Tween _rotateBackTween;
};

}  // namespace Game
