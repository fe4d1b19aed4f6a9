/*
 * Turns the name of a view's field into a point that a finger can touch. FindControls reads the
 * fields of the game's views as JSON, where a reference is an object's id, and looks those ids up
 * in the world. FindTouchPoint then tries points on the control until a hit test lands on it, so a
 * covered control gives no point.
 */
#include "playtest/controls.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/scene/world.h"

namespace Playtest {
namespace {

using namespace Engine;

/// A view's fields, with each reference as the id of its object.
Json FieldsOf(Component& view) {
    return Fields::Write(&view, [](void* object, Fields& fields) {
        // The cast is right because `&view` goes in as a Component pointer; a pointer to another
        // base would break it.
        static_cast<Component*>(object)->Describe(fields);
    });
}

SceneObject* ObjectListedAs(Component& view, const std::string& field, std::optional<int> index) {
    const Json fields = FieldsOf(view);
    const Json* listed = fields.Find(field);
    if (listed && listed->IsArray()) {
        // Without an index the first item is taken. A negative one becomes a huge unsigned number
        // and so finds nothing, like any other past the end.
        const auto at = std::size_t(index.value_or(0));
        listed = at < listed->AsArray().size() ? &listed->AsArray()[at] : nullptr;
    }
    const bool isReference = listed && listed->GetKind() == Json::Kind::Integer;
    return isReference ? World::Get().FindObject(listed->AsInteger()) : nullptr;
}

/// Its middle first, then a grid over the part of it that is on the screen.
std::vector<Vec2> SamplePoints(Rect area) {
    constexpr int Steps = 7;
    const Vec2 screen = Screen::Get().Size();
    area = {{std::max(area.min.x, 0.0f), std::max(area.min.y, 0.0f)},
            {std::min(area.max.x, screen.x), std::min(area.max.y, screen.y)}};
    // An area wholly off the screen has a negative size after the clipping above, and gives no
    // points.
    if (area.Size().x <= 0.0f || area.Size().y <= 0.0f) {
        return {};
    }
    std::vector<Vec2> points{area.Center()};
    for (int i = 0; i < Steps * Steps; ++i) {
        const int column = i % Steps;
        const int row = i / Steps;
        // Aims at the middle of each of 49 cells: across 70 pixels from the left edge, the columns
        // fall at 5, 15 and so on up to 65.
        points.push_back(area.min + area.Size() * Vec2{column + 0.5f, row + 0.5f} / float(Steps));
    }
    return points;
}

}  // namespace

std::vector<SceneObject*> FindControls(const std::string& name) {
    const std::vector<std::string> parts = Split(name, ':');
    const std::optional<int> index = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    std::vector<SceneObject*> controls;
    for (const Canvas* canvas : FindObjectsOfType<Canvas>()) {
        for (Component* view : canvas->GetComponentsInChildren<Component>()) {
            // The engine's own components are passed over, so a name matches fields of the game's
            // classes and not those of a general component.
            if (Type::Of(*view).FullName().starts_with("Engine::")) {
                continue;
            }
            SceneObject* control = ObjectListedAs(*view, parts[0], index);
            if (control && control->IsActiveInHierarchy()) {
                controls.push_back(control);
            }
        }
    }
    return controls;
}

std::optional<Vec2> FindTouchPoint(SceneObject& control) {
    const CanvasSystem& canvases = CanvasSystem::Get();
    for (const RectTransform* part : control.GetComponentsInChildren<RectTransform>()) {
        for (const Vec2 point : SamplePoints(part->ScreenRect())) {
            const SceneObject* hit = canvases.HitTest(point);
            // The topmost object may be a label or picture inside the control, and that counts as
            // reaching it.
            if (hit && hit->GetTransform().IsChildOf(control.GetTransform())) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> FindTouchPoint(const std::string& name) {
    // Several views may list a control under the same name, so a covered one does not end the
    // search.
    for (SceneObject* control : FindControls(name)) {
        if (const std::optional<Vec2> point = FindTouchPoint(*control)) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace Playtest
