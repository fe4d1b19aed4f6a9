#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"
#include "ui/arrows/viewport_screen_position_finder.h"

namespace Game {

/// An arrow that turns as a whole, with one look for a target in view and one for the edge.
class ClosestTargetIndicatorView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    virtual void UpdateView(const DirectionArrowPlaceData& place, const std::string& distance,
                            const std::string& description);
    /// The pixel where it was last placed, before it made way. Zero while it is hidden.
    Vec2 Position() const { return _position; }
    Vec3 PrevPos() const { return {_position.x, _position.y, 0.0f}; }
    /// Glides to the nearest spot of the safe area that is not `taken`, and returns that spot.
    Engine::Rect MakeWay(std::span<const Engine::Rect> taken);

    void OnDisable() override;

protected:
    /// Moves it there and shows the look that fits.
    void Place(const DirectionArrowPlaceData& place);
    /// True if it already shows all this, which saves turning it and writing its texts again.
    /// Else it remembers this as what it shows.
    bool Shows(const DirectionArrowPlaceData& place, const std::string& distance,
               const std::string& description);
    static Quat RotationAlong(Vec3 direction);

private:
    /// The pixels that it covers at `_position`.
    Engine::Rect Footprint() const;

    Engine::Handle<Engine::SceneObject> _inViewTargetArrow;
    Engine::Handle<Engine::SceneObject> _outOfViewTargetArrow;
    Engine::Handle<Engine::Text> _distanceText;
    Engine::Handle<Engine::Text> _descriptionText;
    std::vector<Engine::Handle<Engine::Transform>> _upright;  ///< Go round with it, but stay level.
    std::vector<Engine::Handle<Engine::RectTransform>> _parts;  ///< What must not be covered.

    /// What the last search for a free place was given, and what it found.
    struct Way {
        Engine::Rect box;
        Engine::Rect bounds;
        std::vector<Engine::Rect> taken;
        Vec2 previous;
        Vec2 shift;
    };

    /// What the last `UpdateView` showed; empty while it is hidden.
    struct Shown {
        Vec3 direction;
        std::string distance;
        std::string description;
    };

    std::optional<Shown> _shown;
    Vec2 _position;
    Vec2 _wantedShift;
    std::optional<Vec2> _shift;  ///< Follows `_wantedShift`; empty until it is first shown.
    Way _lastWay;
    bool _hasLastWay = false;
};

/// The hunter's portrait, with arrows that turn round it.
class ClosestHunterTargetIndicatorView final : public ClosestTargetIndicatorView {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateView(const DirectionArrowPlaceData& place, const std::string& distance,
                    const std::string& description) override;
    /// Without a picture, it keeps the one that it has.
    void SetIcon(const Engine::Asset<Engine::Sprite>& icon);
    /// What can stand between the player and the hunter, and the hunter itself.
    Engine::LayerMask RaycastMask() const { return _raycastMask; }

private:
    std::vector<Engine::Handle<Engine::Transform>> _innerArrows;
    std::vector<Engine::Handle<Engine::Text>> _distances;
    std::vector<Engine::Handle<Engine::Image>> _icons;
    Engine::LayerMask _raycastMask;
};

}  // namespace Game
