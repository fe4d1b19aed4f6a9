#include "playtest/monkey.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "playtest/fingers.h"
#include "playtest/session.h"

namespace Playtest {
namespace {

using namespace Engine;

Vec2 PointIn(Rect area, RandomGenerator& random) {
    return {random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
}

Vec2 PickPoint(RandomGenerator& random) {
    const std::vector<SceneObject*> controls = CanvasSystem::Get().Controls();
    if (controls.empty() || random.Value() < 0.15f) {
        return PointIn({{}, Screen::Get().Size()}, random);
    }
    SceneObject& control = *controls[random.Range(0, int(controls.size()))];
    return PointIn(RectTransform::Of(control).ScreenRect(), random);
}

}  // namespace

void RunMonkey(Session& session, Fingers& fingers, RandomGenerator& random, float seconds) {
    const float end = Time::Real() + seconds;
    while (Time::Real() < end) {
        const float choice = random.Value();
        const Vec2 point = PickPoint(random);
        if (choice < 0.6f) {
            fingers.TapAt(point);
        } else if (choice < 0.8f) {
            const Vec2 by = random.InsideUnitCircle() * 400.0f;
            fingers.Drag(point, by, random.Range(1, 20));
        } else if (choice < 0.95f) {
            fingers.HoldStick(random.InsideUnitCircle().Normalized());
        } else {
            fingers.ReleaseStick();
        }
        // Bursts of taps in successive frames, and rests in which the game moves on.
        session.Step(random.Value() < 0.5f ? 0 : random.Range(1, 40));
    }
    fingers.ReleaseStick();
}

}  // namespace Playtest
