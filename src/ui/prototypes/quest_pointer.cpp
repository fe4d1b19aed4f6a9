/*
 * Projects a point just above the target onto the screen in every frame and holds it within a
 * border. If the target is in view, an upright marker sized by distance goes there; otherwise an
 * arrow does, turned outwards. The clamping and the turn come from the helpers of the arrow
 * trials.
 */
#include "ui/prototypes/quest_pointer.h"

#include "engine/canvas/screen.h"
#include "engine/render/camera.h"
#include "ui/prototypes/direction_arrows.h"

namespace Game {

namespace {

constexpr float FarBehind = -90.0f;
constexpr float FullSizeDistance = 100.0f;

}  // namespace

void QuestPointer::Describe(Engine::Fields& fields) {
    fields.Required("targetPosition", _targetPosition);
    fields.Required("pointerRectTransform", _pointerRectTransform);
    fields("borderSize", _borderSize);
    fields.Required("icons", _icons);
    fields("scaleFactor", _scaleFactor);
    fields("isVisible", _isVisible);
    fields("isDublicate", _isDublicate);
}

void QuestPointer::Update() {
    if (!_targetPosition) {
        GetObject().Destroy();
        return;
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 target = _targetPosition->Position();
    const Vec3 seen = camera->WorldToScreenPoint(target + Vec3::Up);
    // A negative depth means behind the camera. Beyond this limit both icons go off, and the
    // pointer stays where it last was.
    if (seen.z < FarBehind || _isDublicate) {
        ShowIcons(false, false);
        return;
    }

    const Vec2 border = Vec2::One * _borderSize;
    const Engine::Rect area{border, Engine::Screen::Get().Size() - border};
    const bool isBehind = seen.z < 0.0f;
    const bool isInView = !isBehind && area.Contains(seen.XY());
    const Vec2 pixel = ClampInto(area, isBehind ? -seen.XY() : seen.XY());
    const float distance = Engine::Distance(camera->GetTransform().Position(), target);
    // A nearer target gets a larger marker. With a factor of 1, a distance of 50 gives 2, while
    // 1000 gives 0.1, which is raised to 0.2, and 10 gives 10, which is cut to 5.
    const float markerScale = Engine::Clamp(FullSizeDistance / distance * _scaleFactor, 0.2f, 5.0f);

    Engine::Transform& pointer = _pointerRectTransform->GetTransform();
    pointer.SetPosition({pixel.x, pixel.y, 0.0f});
    pointer.SetLocalScale(Vec3::One * (isInView ? markerScale : 1.0f));
    // The position must be set before this. The anchored position is measured from the middle, so
    // it then serves as the direction from there to the arrow.
    pointer.SetLocalEulerAngles(
        {0.0f, 0.0f, isInView ? 0.0f : UpAngle(_pointerRectTransform->AnchoredPosition())});
    // The visibility flag holds back only the marker; the arrow shows regardless.
    ShowIcons(!isInView, isInView && _isVisible);
}

void QuestPointer::ShowIcons(bool showsArrow, bool showsMarker) {
    _icons[0]->SetEnabled(showsArrow);
    _icons[1]->SetEnabled(showsMarker);
}

}  // namespace Game
