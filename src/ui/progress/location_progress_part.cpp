/*
 * Gives a level's part its resting colour and builds the tween that flickers it. SetColor stores
 * the colour as well as showing it, because the flicker tints the image and needs the stored one
 * to get back.
 */
#include "ui/progress/location_progress_part.h"

#include "engine/scene/tweens.h"

namespace Game {

void LocationProgressPart::SetColor(Color color) {
    _defaultColor = color;
    _image->SetColor(color);
}

void LocationProgressPartAnimation::Describe(Engine::Fields& fields) {
    fields("targetColor", _targetColor);
    fields("targetScale", _targetScale);
    fields("duration", _duration);
    fields("easing", _easing);
}

Engine::Tween LocationProgressPartAnimation::Play(LocationProgressPart& part) const {
    // Holds the part by reference, so the part has to be alive whenever this runs.
    const auto restore = [&part] {
        part.Image().SetColor(part.DefaultColor());
        part.GetTransform().SetLocalScale(Vec3::One);
    };
    // Scale and tint run together, there and back: a duration of 0.5 makes a full flicker last one
    // second.
    return Engine::Sequence(part)
        .Append(Engine::Tweens::Scale(part.GetTransform(), _targetScale, _duration))
        .Join(Engine::Tweens::Tint(part.Image(), _targetColor, _duration))
        .SetEase(_easing)
        .SetLoops(Engine::Tween::Forever, Engine::LoopType::Yoyo)
        .OnStart(restore)
        .OnKill(restore);
}

}  // namespace Game
