/*
 * Sweeps an arrow over a bar of zones and shows the reward times the multiplier beneath it. Each
 * frame advances a phase, folds it into a way out and back, eases it and maps it to the arrow's
 * local x; the zone is then looked up from where the arrow stands. Initialize has to come before
 * Activate, since without zones the multiplier is 1. Development builds can also move the arrow by
 * keys.
 */
#include "ui/results/coins_multipliers_view.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Game {

void MultiplierZonePart::Describe(Engine::Fields& fields) {
    fields("multiplier", _multiplier);
    fields.Required("multiplierText", _multiplierText);
}

void MultiplierZonePart::Awake() {
    _multiplierText->SetText(Engine::Format("x{0}", _multiplier));
}

bool MultiplierZonePart::Contains(Vec3 position, float scale) const {
    // The size is in canvas units, so the scale turns it into pixels. A width of 200 at scale 0.5
    // gives a half of 50, so a zone centred on 300 runs from 250 up to, but not including, 350. An
    // arrow on the border of two touching zones thus falls in the right one.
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
    // The bounds are measured before the sweep is followed, because the arrow is placed within
    // that range. FollowSweep then updates arrow and text at once, without waiting for the next
    // frame.
    MeasureBounds();
    Resume();
    FollowSweep();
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
    // The check on the duration keeps the division below from meeting zero.
    if (_isMoving && _moveDuration > 0.0f) {
        // The remainder carries over at the wrap: 1.9 plus 0.2 becomes 0.1, so no time is lost at
        // the left end.
        _sweep = std::fmod(_sweep + Engine::Time::Delta() / _moveDuration, 2.0f);
        FollowSweep();
    }
    // The keys are read after the sweep has moved the arrow. While it is moving, the next frame
    // overwrites a position set by key.
    if (Engine::Application::IsDevelopmentBuild()) {
        ReadDeveloperKeys();
    }
}

void CoinsMultipliersView::MeasureBounds() {
    const Engine::Rect bounds = _moveBounds->LocalRect();
    _range = {bounds.min.x, bounds.max.x};
}

void CoinsMultipliersView::FollowSweep() {
    // The fold turns 0.5 into 0.5, 1 into 1 and 1.5 back into 0.5. The ease is applied after it,
    // so the way back retraces the way out.
    PlaceArrow(_range.Get(_ease.Evaluate(1.0f - std::abs(1.0f - _sweep))));
    _rewardText->SetText(Engine::ToText(_reward * GetMultiplier()));
}

void CoinsMultipliersView::PlaceArrow(float localX) {
    Vec3 position = _arrow->LocalPosition();
    position.x = localX;
    _arrow->SetLocalPosition(position);
}

void CoinsMultipliersView::ReadDeveloperKeys() {
    using Engine::Key;
    const Engine::Input& input = Engine::Input::Get();
    if (input.WasKeyPressed(Key::Q) && !_zones.empty()) {
        InspectFirstZone();
    } else if (input.WasKeyPressed(Key::Space)) {
        MeasureBounds();
    } else if (input.WasKeyPressed(Key::RightArrow)) {
        PlaceArrow(_range.max);
    } else if (input.WasKeyPressed(Key::LeftArrow)) {
        PlaceArrow(_range.min);
    } else if (input.WasKeyPressed(Key::DownArrow)) {
        Activate();
    }
}

void CoinsMultipliersView::InspectFirstZone() {
    const Engine::Rect zone = Engine::RectTransform::Of(_zones.front()->GetObject()).ScreenRect();
    Vec3 position = _arrow->Position();
    position.x = zone.min.x;
    _arrow->SetPosition(position);
    Engine::Log::Info(Engine::Format(
        "\n\n\n\nArrow: {0}\nzone pos: {1}\nzone widht: {2}\nzone left: {3}\nzone right: {4}",
        position.x, zone.Center().x, zone.Size().x, zone.min.x, zone.max.x));
}

}  // namespace Game
