// The canvases of a game as a whole: what is on the screen, what a touch hits, and the picture.
// Nothing here needs GL.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer/pointer_router.h"
#include "engine/core/system.h"

namespace Engine {

class Canvas;
class DrawList;
class Graphic;

class CanvasSystem final : public System, public Owner {
public:
    static CanvasSystem& Get() { return Use<CanvasSystem>(); }

    CanvasSystem();

    /// The object of the topmost graphic that stops a touch at that pixel, or null.
    SceneObject* HitTest(Vec2 pixel) const;
    /// The object that would be pressed or clicked by a touch there, or null.
    SceneObject* ControlAt(Vec2 pixel) const;
    /// Every shown object that takes presses or clicks, covered or not, from the bottom up.
    std::vector<SceneObject*> Controls() const;
    /// The texts that are not empty, transparent or out of sight, without tags, from the bottom up.
    std::vector<std::string> VisibleTexts() const;
    /// Appends the picture of all canvases, in pixels.
    void Draw(DrawList& list) const;

    void Add(Canvas& canvas);
    void Step(Phase phase) override;

    /// The frame's changes are made, and it is about to be drawn.
    Signal<> OnLayout;

private:
    struct Shown {
        const Graphic* graphic;
        CanvasState state;
        std::size_t place;  ///< In hierarchy order.
    };

    /// What a class of component is to the canvas.
    enum class Role : std::uint8_t { None, Element, Graphic, Canvas };
    struct KnownRole {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };

    /// What the graphics are wanted for: a touch needs only those that can stop it.
    enum class Purpose : std::uint8_t { Picture, Touch };

    /// From the bottom up.
    std::vector<Shown> ShownGraphics(Purpose purpose) const;
    void Collect(const SceneObject& object, CanvasState state, Purpose purpose,
                 std::vector<Shown>& shown) const;
    /// Asked of every component on each walk, so the answer for a known class is inlined.
    Role RoleOf(const Component& component) const {
        const std::type_info* type = &typeid(component);
        // Class records lie some words apart, so the bits above the lowest few tell them apart.
        const KnownRole& recent =
            _recentRoles[(reinterpret_cast<std::uintptr_t>(type) >> 4) % _recentRoles.size()];
        return recent.type == type ? recent.role : LearnRole(component);
    }
    Role LearnRole(const Component& component) const;

    std::vector<Handle<Canvas>> _canvases;
    /// Asking the language what each component is costs more than the rest of a press together.
    mutable std::unordered_map<const std::type_info*, Role> _roles;
    /// The same answers, each in a place that its class picks, so that most need no hashing.
    mutable std::array<KnownRole, 64> _recentRoles{};
    /// The most graphics that a walk has found, so that the next one grows its list only once.
    mutable std::size_t _shownCount = 0;
    PointerRouter _router{*this};
};

}  // namespace Engine
