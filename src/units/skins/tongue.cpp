/*
 * Shows and hides an object by tweening the z scale of its container between 0 and 1, and turns
 * the same container towards a target and back. Show and Hide each complete the other's tween
 * before they start their own, so the two never pull at one scale together. Reset kills all three
 * tweens.
 */
#include "units/skins/tongue.h"

#include "engine/animation/animator.h"
#include "engine/scene/tweens.h"
#include "foundation/extensions/math_extensions.h"

namespace Game {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float STATUS_TWEEN_DURATION = 0.5f;
constexpr float ROTATE_BACK_TWEEN_DURATION = 0.35f;

}  // namespace

void Tongue::Describe(Engine::Fields& fields) {
    fields.Required("scaleContainer", _scaleContainer);
    fields.Required("animator", _animator);
}

void Tongue::Show() {
    // Must come before the activation below, because this tween's callback deactivates the object.
    _hideTween.Complete();
    _showTween.Kill();
    GetObject().SetActive(true);
    // Only z is flattened: a scale of (1, 1, 0.4) becomes (1, 1, 0).
    _scaleContainer->SetLocalScale(_scaleContainer->LocalScale() * Vec3{1.0f, 1.0f, 0.0f});
    _showTween = Tweens::Scale(*_scaleContainer, Tweens::Axis::Z, 1.0f, STATUS_TWEEN_DURATION);
}

void Tongue::Hide() {
    _showTween.Complete();
    _hideTween.Kill();
    _hideTween = Tweens::Scale(*_scaleContainer, Tweens::Axis::Z, 0.0f, STATUS_TWEEN_DURATION)
                     .SetOwner(*this)
                     .OnComplete([this] { GetObject().SetActive(false); });
}

void Tongue::Reset() {
    _showTween.Kill();
    _hideTween.Kill();
    _rotateBackTween.Kill();
    _scaleContainer->SetLocalRotation(Quat::Identity);
    GetObject().SetActive(false);
}

void Tongue::RotateTo(Vec3 target) {
    _rotateBackTween.Kill();
    _scaleContainer->SetRotation(QuaternionExtension::LookAtY(_scaleContainer->Position(), target));
}

void Tongue::RotateBack() {
    // Repeated calls let a running turn go on instead of starting it afresh.
    if (!_rotateBackTween.IsActive() && _scaleContainer->LocalRotation() != Quat::Identity) {
        _rotateBackTween =
            Tweens::LocalRotate(*_scaleContainer, Quat::Identity, ROTATE_BACK_TWEEN_DURATION);
    }
}

}  // namespace Game
