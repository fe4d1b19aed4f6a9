#include "ui/results/coins_multipliers_view.h"

#include <cmath>

#include "engine/core/time.h"

namespace Game {

void MultiplierZonePart::Describe(Engine::Fields& fields) {
    fields("multiplier", _multiplier);
    fields.Required("multiplierText", _multiplierText);
}

void MultiplierZonePart::Awake() {
    _multiplierText->SetText(Engine::Format("x{0}", _multiplier));
}

bool MultiplierZonePart::Contains(Vec3 position, float scale) const {
    const float half = Engine::RectTransform::Of(GetObject()).Size().x * 0.5f * scale;
    const float centre = GetTransform().Position().x;
    return centre - half <= position.x && position.x < centre + half;
}

void CoinsMultipliersView::Describe(Engine::Fields& fields) {
    fields("moveDuration", _moveDuration);
    fields("ease", _ease);
    fields.Required("rewardText", _rewardText);
    fields.Required("arrow", _arrow);
    fields.Required("moveBounds", _moveBounds);
    fields.Required("canvas", _canvas);
}

void CoinsMultipliersView::Initialize() {
    const auto zones = GetComponentsInChildren<MultiplierZonePart>(Engine::Search::IncludeInactive);
    _zones.assign(zones.begin(), zones.end());
}

void CoinsMultipliersView::UpdateReward(int reward) {
    _reward = reward;
    _rewardText->SetText(Engine::ToText(reward));
}

void CoinsMultipliersView::Activate() {
    _sweep = 0.0f;
    Resume();
    PlaceArrow();
}

int CoinsMultipliersView::GetMultiplier() const {
    for (const auto& zone : _zones) {
        if (zone->Contains(_arrow->Position(), _canvas->WorldScale().x)) {
            return zone->Multiplier();
        }
    }
    return 1;
}

void CoinsMultipliersView::Update() {
    if (_isMoving && _moveDuration > 0.0f) {
        _sweep = std::fmod(_sweep + Engine::Time::Delta() / _moveDuration, 2.0f);
        PlaceArrow();
    }
}

void CoinsMultipliersView::PlaceArrow() {
    const Engine::Rect bounds = _moveBounds->LocalRect();
    Vec3 position = _arrow->LocalPosition();
    position.x =
        std::lerp(bounds.min.x, bounds.max.x, _ease.Evaluate(1.0f - std::abs(1.0f - _sweep)));
    _arrow->SetLocalPosition(position);
    _rewardText->SetText(Engine::ToText(_reward * GetMultiplier()));
}

}  // namespace Game
