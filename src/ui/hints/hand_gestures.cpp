/*
 * Loops the movements of a hand that shows the player a gesture: a drag between two points, or a
 * tap on one. `Activate` ends the running loop, straightens the hand and repeats the sequence that
 * the subclass builds in `Begin`. As a loop can be cut off at any moment, `Begin` puts the hand in
 * place before it builds its steps.
 */
#include "ui/hints/hand_gestures.h"

#include "engine/scene/tweens.h"

namespace Game {

namespace {

constexpr float PressedScale = 0.65f;
constexpr float PressedAngle = 18.0f;
// The drag fades the image to this, not to 0; the scale reaches 0 at the same moment and hides the
// hand.
constexpr float FadedAlpha = 0.15f;

// Seconds.
constexpr float PressTime = 0.25f;
constexpr float FadeTime = 0.2f;
constexpr float PauseTime = 0.2f;
constexpr float DragTime = 0.75f;

}  // namespace

void TutorialHandGesture::Activate() {
    // Without this, the old loop would go on moving the same hand alongside the new one.
    _animation.Kill();
    _hand->SetRotation(Quat::Identity);
    _animation = Begin().SetLoops(Engine::Tween::Forever);
}

Engine::Tween TutorialHandGesture::Bend(float from, float to) const {
    const auto show = [&hand = *_hand](float depth) {
        hand.SetLocalScale(Vec3::One * Engine::Lerp(1.0f, PressedScale, depth));
        hand.SetLocalEulerAngles({0.0f, 0.0f, PressedAngle * depth});
    };
    return Engine::TweenValue(*_hand, from, to, PressTime, show).SetEase(Engine::Ease::Linear);
}

void TutorialHandDragAnimation::Describe(Engine::Fields& fields) {
    TutorialHandGesture::Describe(fields);
    fields.Required("handImage", _handImage);
    fields.Required("from", _from);
    fields.Required("to", _to);
    fields.Required("camera", _camera);
}

// Fixes both ends in screen space once. If the points or the camera move later, the path stays as
// it was.
void TutorialHandDragAnimation::Awake() {
    _fromPosition = _camera->WorldToScreenPoint(_from->Position());
    _toPosition = _camera->WorldToScreenPoint(_to->Position());
}

Engine::Sequence TutorialHandDragAnimation::Begin() {
    using namespace Engine::Tweens;
    constexpr Engine::Ease Linear = Engine::Ease::Linear;
    _hand->SetPosition(_fromPosition);
    _hand->SetLocalScale(Vec3::Zero);
    _handImage->SetAlpha(0.0f);
    // A joined fade runs together with the scaling before it. Apart from `Press` and `Release`,
    // one round takes 0.2 + 0.2 + 0.75 + 0.2 + 0.2 = 1.55 seconds.
    return Engine::Sequence(*this)
        .Append(Scale(*_hand, 1.0f, FadeTime).SetEase(Linear))
        .Join(Fade(*_handImage, 1.0f, FadeTime).SetEase(Linear))
        .AppendInterval(PauseTime)
        .Append(Press())
        .Append(Move(*_hand, _toPosition, DragTime).SetEase(Engine::Ease::OutQuad))
        .Append(Release())
        .AppendInterval(PauseTime)
        .Append(Scale(*_hand, 0.0f, FadeTime).SetEase(Linear))
        .Join(Fade(*_handImage, FadedAlpha, FadeTime).SetEase(Linear));
}

void TutorialHandClickAnimation::Describe(Engine::Fields& fields) {
    TutorialHandGesture::Describe(fields);
    fields.Required("clickPoint", _clickPoint);
}

Engine::Sequence TutorialHandClickAnimation::Begin() {
    _hand->SetPosition(_clickPoint->Position());
    // The image is optional here, while the drag requires one.
    if (auto* image = _hand->GetComponentInChildren<Engine::Image>()) {
        image->SetAlpha(1.0f);  // A drag may have been stopped while it faded.
    }
    // The closing pause keeps one tap apart from the next as the sequence loops.
    return Engine::Sequence(*this).Append(Press()).Append(Release()).AppendInterval(PauseTime);
}

void TutorialHandWithButtonClickAnimation::Describe(Engine::Fields& fields) {
    TutorialHandClickAnimation::Describe(fields);
    fields.Ignore("button");
}

}  // namespace Game
