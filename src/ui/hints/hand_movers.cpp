/*
 * Two independent movers: one tweens its own object between two markers on request, the other
 * recomputes a finger's place on a closed curve from game time in every update.
 */
#include "ui/hints/hand_movers.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/tweens.h"

namespace Game {

void TutorialHandMoveAnimation::Describe(Engine::Fields& fields) {
    fields("duration", _duration);
    fields("ease", _ease);
    fields("loops", _loops);
    fields("loopType", _loopType);
    fields.Required("from", _from);
    fields.Required("to", _to);
}

IActionTarget::ActionTable TutorialHandMoveAnimation::Actions() {
    return {{"Activate", [this] { Activate(); }}, {"Deactivate", [this] { Deactivate(); }}};
}

void TutorialHandMoveAnimation::Activate() {
    _tween.Kill();
    // Each start begins at `_from`, also when the tween just killed had left the object halfway.
    GetTransform().SetPosition(_from->Position());
    _tween = Engine::Tweens::Move(GetTransform(), _to->Position(), _duration)
                 .SetEase(_ease)
                 .SetLoops(_loops, _loopType);
}

void LemniscateOfBernoulli::Describe(Engine::Fields& fields) {
    fields.Required("finger", _finger);
    fields("lineScaleX", _lineScaleX);
    fields("lineScaleY", _lineScaleY);
    fields("frequency", _frequency);
}

void LemniscateOfBernoulli::Update() {
    const float t = Engine::Time::Now() * _frequency;
    // At t = 0, k is 2 / (3 - 1) = 1 and the finger is at x = `_lineScaleX`, y = 0. At t = pi / 2,
    // k is 0.5 but both coordinates are 0: the crossing in the middle.
    const float k = 2.0f / (3.0f - std::cos(2.0f * t));
    _finger->SetLocalPosition(
        {_lineScaleX * k * std::cos(t), _lineScaleY * k * std::sin(2.0f * t) / 2.0f, 0.0f});
}

}  // namespace Game
