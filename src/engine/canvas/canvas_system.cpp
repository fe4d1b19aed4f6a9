/*
 * Walks the active root canvases and gathers their graphics in one list, sorted from the bottom
 * up. Drawing and the list of visible texts go through it forwards, while a hit test goes
 * backwards to meet the topmost graphic first. Each graphic carries the state inherited from the
 * elements above it and on its own object. The list is built anew for every query, so the pointers
 * in it are meant for that query alone.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/text/text.h"
#include "engine/core/log.h"
#include "engine/render/render_world.h"

namespace Engine {
namespace {

// Half of one step in 255; anything fainter counts as transparent.
constexpr float FaintestAlpha = 0.5f / 255.0f;

bool IsSeen(const Graphic& graphic, const CanvasState& state) {
    const Rect rect = graphic.GetRectTransform().ScreenRect();
    const auto overlaps = [&](Rect window) {
        // The comparisons are strict, so rectangles that merely share an edge do not overlap.
        return rect.min.x < window.max.x && rect.max.x > window.min.x &&
               rect.min.y < window.max.y && rect.max.y > window.min.y;
    };
    return graphic.Alpha() * state.tint.a > FaintestAlpha && rect.Size() != Vec2::Zero &&
           overlaps({{}, Screen::Get().Size()}) && (!state.clip || overlaps(*state.clip));
}

}  // namespace

CanvasSystem::CanvasSystem() {
    RenderWorld::Get().OnDrawOverlay.Subscribe(this, &CanvasSystem::Draw);
}

SceneObject* CanvasSystem::HitTest(Vec2 pixel) const {
    const std::vector<Shown> shown = ShownGraphics(Purpose::Touch);
    // Searching from the back finds the topmost graphic. Where a clip is set, the pixel must lie
    // inside it as well as on the graphic.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [pixel](const Shown& candidate) {
        const auto& [graphic, state, place] = candidate;
        return (!state.clip || state.clip->Contains(pixel)) && graphic->Covers(pixel);
    });
    return hit == shown.rend() ? nullptr : &hit->graphic->GetObject();
}

SceneObject* CanvasSystem::ControlAt(Vec2 pixel) const {
    return PointerRouter::ControlOf(HitTest(pixel));
}

std::vector<SceneObject*> CanvasSystem::Controls() const {
    std::vector<SceneObject*> controls;
    for (const auto& [graphic, state, place] : ShownGraphics(Purpose::Touch)) {
        SceneObject* control = PointerRouter::ControlOf(&graphic->GetObject());
        // Several graphics can lead to one control, which is listed once, at the place of its
        // lowest graphic.
        if (control && std::ranges::find(controls, control) == controls.end()) {
            controls.push_back(control);
        }
    }
    return controls;
}

std::vector<std::string> CanvasSystem::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& [graphic, state, place] : ShownGraphics(Purpose::Picture)) {
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (text && IsSeen(*text, state)) {
            texts.push_back(text->Block().WithoutTags());
        }
    }
    // A text made only of tags is empty by now and goes too.
    std::erase(texts, "");
    return texts;
}

void CanvasSystem::Draw(DrawList& list) const {
    for (const auto& [graphic, state, place] : ShownGraphics(Purpose::Picture)) {
        if (IsSeen(*graphic, state)) {
            Painter painter(list, graphic->GetTransform().LocalToWorld(), state);
            Guarded([&] { graphic->Paint(painter); });
        }
    }
}

// Works out a class's role once and remembers it in the map. RoleOf comes here when the small
// table holds no entry for the class or another class has taken its slot.
CanvasSystem::Role CanvasSystem::LearnRole(const Component& component) const {
    const std::type_info* type = &typeid(component);
    const auto [known, isNew] = _roles.try_emplace(type, Role::None);
    if (isNew) {
        // The order matters: canvases and graphics are elements too, so the general test must come
        // last.
        if (dynamic_cast<const Canvas*>(&component)) {
            known->second = Role::Canvas;
        } else if (dynamic_cast<const Graphic*>(&component)) {
            known->second = Role::Graphic;
        } else if (dynamic_cast<const CanvasElement*>(&component)) {
            known->second = Role::Element;
        }
    }
    // This must pick the same slot as RoleOf. A class that shares the slot is overwritten there,
    // but its answer stays in the map.
    _recentRoles[(reinterpret_cast<std::uintptr_t>(type) >> 4) % _recentRoles.size()] = {
        type, known->second};
    return known->second;
}

void CanvasSystem::Add(Canvas& canvas) {
    // Adding is the moment when handles to destroyed canvases are cleared out; walks merely skip
    // them.
    std::erase_if(_canvases, [](const Handle<Canvas>& known) { return !known; });
    _canvases.emplace_back(canvas);
}

void CanvasSystem::Step(Phase phase) {
    if (phase == Phase::Presentation) {
        OnLayout();
    }
}

std::vector<CanvasSystem::Shown> CanvasSystem::ShownGraphics(Purpose purpose) const {
    std::vector<Shown> shown;
    shown.reserve(_shownCount);
    for (const Handle<Canvas>& canvas : _canvases) {
        // A nested canvas is reached from its root, so starting from it as well would list its
        // graphics twice.
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
            Collect(canvas->GetObject(), {}, purpose, shown);
        }
    }
    // Sort order decides first, then hierarchy order. Places are unique, so ties cannot be
    // shuffled.
    std::ranges::sort(
        shown, {}, [](const Shown& item) { return std::pair(item.state.sortOrder, item.place); });
    _shownCount = std::max(_shownCount, shown.size());
    return shown;
}

void CanvasSystem::Collect(const SceneObject& object, CanvasState state, Purpose purpose,
                           std::vector<Shown>& shown) const {
    // One look at each component: this runs over the whole canvas on every press and frame.
    const std::size_t first = shown.size();
    for (const auto& component : object.Components()) {
        const Role role = RoleOf(*component);
        if (role == Role::None) {
            continue;
        }
        const auto& element = static_cast<const CanvasElement&>(*component);
        if (!element.IsActiveAndEnabled()) {
            if (role == Role::Canvas) {
                // A disabled canvas hides its whole object, so graphics listed from components
                // before it are taken back and the children are not visited.
                shown.resize(first);
                return;
            }
            continue;
        }
        element.Affect(state);
        if (role == Role::Graphic) {
            const auto& graphic = static_cast<const Graphic&>(element);
            if (purpose == Purpose::Picture || graphic.IsRaycastTarget()) {
                // The state stays blank for now, because a later component of the same object may
                // still change it. The place is the index in the list, which stays unique when
                // entries are cut from the end.
                shown.push_back({&graphic, {}, shown.size()});
            }
        }
    }
    // Whatever lets touches through does so for everything below it too.
    if (purpose == Purpose::Touch && !state.blocksRaycasts) {
        // Returning here skips the children, so no group further down can make them stop touches
        // again.
        shown.resize(first);
        return;
    }
    // The graphics of an object all take what each of its elements makes of the state.
    for (std::size_t index = first; index < shown.size(); ++index) {
        shown[index].state = state;
    }
    for (const Transform* child : object.GetTransform().Children()) {
        // Checking the child alone is enough, as the walk has already passed every ancestor.
        if (child->GetObject().IsActiveSelf()) {
            // The state is passed by value, so what one child makes of it does not reach its
            // siblings.
            Collect(child->GetObject(), state, purpose, shown);
        }
    }
}

}  // namespace Engine
