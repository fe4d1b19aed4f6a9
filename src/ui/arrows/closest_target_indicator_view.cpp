/*
 * Draws a direction arrow at a target's pixel and then nudges it clear of other elements.
 * `UpdateView` places it and redoes rotation and texts only when they change; `MakeWay` then adds
 * a gliding shift. `_position` keeps the pixel without that shift, and the remembered placement is
 * dropped when the arrow is disabled. The hunter's variant shares placing and change detection but
 * turns its inner arrows instead of itself.
 */
#include "ui/arrows/closest_target_indicator_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/screen.h"
#include "engine/core/time.h"
#include "ui/arrows/free_place.h"

namespace Game {
namespace {

// At 60 frames a second, 14 / 60 covers about 23 percent of the way that is left in each frame.
constexpr float MakeWayRate = 14.0f;  ///< Shares of the remaining way in a second.
constexpr float Margin = 4.0f;        ///< Canvas units kept free all round.

}  // namespace

void ClosestTargetIndicatorView::Describe(Engine::Fields& fields) {
    fields.Required("inViewTargetArrow", _inViewTargetArrow);
    fields.Required("outOfViewTargetArrow", _outOfViewTargetArrow);
    fields("distanceText", _distanceText);
    fields("descriptionText", _descriptionText);
    fields("upright", _upright);
    fields("parts", _parts);
}

void ClosestTargetIndicatorView::UpdateView(const DirectionArrowPlaceData& place,
                                            const std::string& distance,
                                            const std::string& description) {
    // Comes before the early return, as the pixel can change while direction and texts do not.
    Place(place);
    if (Shows(place, distance, description)) {
        return;
    }
    GetTransform().SetRotation(RotationAlong(place.Direction));
    // Has to follow the turn above, which carries these parts along.
    for (const auto& part : _upright) {
        part->SetRotation(Quat::Identity);
    }
    _distanceText->SetText(distance);
    _descriptionText->SetText(description);
}

Engine::Rect ClosestTargetIndicatorView::MakeWay(std::span<const Engine::Rect> taken) {
    const Engine::Rect box = Footprint();
    const Engine::Rect bounds = Engine::Screen::Get().SafeArea();
    // An arrow that stands still among others that do finds the same way out again.
    const bool asBefore = _hasLastWay && _lastWay.box == box && _lastWay.bounds == bounds &&
                          _lastWay.previous == _wantedShift &&
                          std::ranges::equal(_lastWay.taken, taken);
    if (!asBefore) {
        _lastWay.box = box;
        _lastWay.bounds = bounds;
        _lastWay.taken.assign(taken.begin(), taken.end());
        // Kept from before the search, so reuse begins only once a search has returned the very
        // shift it was given.
        _lastWay.previous = _wantedShift;
        _lastWay.shift = ShiftToFreePlace(box, bounds, taken, _wantedShift);
        _hasLastWay = true;
    }
    _wantedShift = _lastWay.shift;
    // An empty `_shift` starts at the goal, so an arrow that has just appeared does not glide in.
    _shift = Engine::Lerp(_shift.value_or(_wantedShift), _wantedShift,
                          Engine::Time::Delta() * MakeWayRate);
    const Vec2 pixel = _position + *_shift;
    GetTransform().SetPosition({pixel.x, pixel.y, 0.0f});
    return {box.min + _wantedShift, box.max + _wantedShift};
}

void ClosestTargetIndicatorView::OnDisable() {
    // Once empty, it makes the next `UpdateView` write rotation and texts afresh.
    _shown.reset();
    _position = {};
    _wantedShift = {};
    _shift.reset();
    _hasLastWay = false;
}

Engine::Rect ClosestTargetIndicatorView::Footprint() const {
    Engine::Rect box{_position, _position};
    // Undoes the shift still in the transform if the arrow was not placed again since. Placed at x
    // = 100 and drawn at 130, it gives -30; without it the shift would count twice.
    const Vec2 back = _position - GetTransform().Position().XY();
    for (const auto& part : _parts) {
        if (part->GetObject().IsActiveInHierarchy()) {
            const Engine::Rect rect = part->ScreenRect();
            const Vec2 min = rect.min + back;
            const Vec2 max = rect.max + back;
            box = {{std::min(box.min.x, min.x), std::min(box.min.y, min.y)},
                   {std::max(box.max.x, max.x), std::max(box.max.y, max.y)}};
        }
    }
    // The rectangles are in pixels: 4 canvas units at scale 1.5 make 6.
    const float margin = Margin * Engine::Screen::Get().CanvasScale();
    return {box.min - Vec2{margin, margin}, box.max + Vec2{margin, margin}};
}

void ClosestTargetIndicatorView::Place(const DirectionArrowPlaceData& place) {
    _position = place.Position.XY();
    GetTransform().SetPosition({place.Position.x, place.Position.y, 0.0f});
    _inViewTargetArrow->SetActive(place.InView);
    _outOfViewTargetArrow->SetActive(!place.InView);
}

bool ClosestTargetIndicatorView::Shows(const DirectionArrowPlaceData& place,
                                       const std::string& distance,
                                       const std::string& description) {
    if (!_shown) {
        _shown = Shown{place.Direction, distance, description};
        return false;
    }
    if (_shown->direction == place.Direction && _shown->distance == distance &&
        _shown->description == description) {
        return true;
    }
    // Assigned in place, as the texts keep their room.
    _shown->direction = place.Direction;
    _shown->distance = distance;
    _shown->description = description;
    return false;
}

Quat ClosestTargetIndicatorView::RotationAlong(Vec3 direction) {
    // Zero degrees is straight up and positive angles turn left: (1, 0) gives -90 and (-1, 0)
    // gives 90. A zero direction gives 0.
    const float angle = std::atan2(-direction.x, direction.y) * Engine::RadiansToDegrees;
    return Quat::Euler(0.0f, 0.0f, angle);
}

void ClosestHunterTargetIndicatorView::Describe(Engine::Fields& fields) {
    ClosestTargetIndicatorView::Describe(fields);
    fields("innerArrows", _innerArrows);
    fields("distances", _distances);
    fields("icons", _icons);
    fields.Required("raycastMask", _raycastMask);
}

void ClosestHunterTargetIndicatorView::UpdateView(const DirectionArrowPlaceData& place,
                                                  const std::string& distance, const std::string&) {
    Place(place);
    // The description is left out of the comparison by passing an empty one each time. The root is
    // not turned below, so the portrait stays level.
    if (Shows(place, distance, {})) {
        return;
    }
    for (const auto& arrow : _innerArrows) {
        arrow->SetRotation(RotationAlong(place.Direction));
    }
    for (const auto& text : _distances) {
        text->SetText(distance);
    }
}

void ClosestHunterTargetIndicatorView::SetIcon(const Engine::Asset<Engine::Sprite>& icon) {
    if (icon) {
        for (const auto& image : _icons) {
            image->SetSprite(icon);
        }
    }
}

}  // namespace Game
