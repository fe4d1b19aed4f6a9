#include "ui/arrows/closest_target_indicator_view.h"

#include <cmath>

namespace Game {

void ClosestTargetIndicatorView::Describe(Engine::Fields& fields) {
    fields.Required("inViewTargetArrow", _inViewTargetArrow);
    fields.Required("outOfViewTargetArrow", _outOfViewTargetArrow);
    fields("distanceText", _distanceText);
    fields("descriptionText", _descriptionText);
    fields("upright", _upright);
}

void ClosestTargetIndicatorView::UpdateView(const DirectionArrowPlaceData& place,
                                            const std::string& distance,
                                            const std::string& description) {
    _prevPos = place.Position;
    Place(place);
    GetTransform().SetRotation(RotationAlong(place.Direction));
    for (const auto& part : _upright) {
        part->SetRotation(Quat::Identity);
    }
    _distanceText->SetText(distance);
    _descriptionText->SetText(description);
}

void ClosestTargetIndicatorView::Place(const DirectionArrowPlaceData& place) {
    GetTransform().SetPosition({place.Position.x, place.Position.y, 0.0f});
    _inViewTargetArrow->SetActive(place.InView);
    _outOfViewTargetArrow->SetActive(!place.InView);
}

Quat ClosestTargetIndicatorView::RotationAlong(Vec3 direction) {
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
