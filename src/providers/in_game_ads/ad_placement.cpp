/*
 * Keeps the list of active placements, decides whether a ray meets a placement's front, and
 * switches its drawing on and off. Enabling and disabling edit the shared list, and both they and
 * a new picture go through SetRendered, so drawing and its signal stay in step.
 */
#include "providers/in_game_ads/ad_placement.h"

#include <cmath>

#include "engine/core/system.h"

namespace Game {
namespace {

struct ActivePlacements : std::vector<Engine::Handle<AdPlacement>> {};

}  // namespace

const std::vector<Engine::Handle<AdPlacement>>& AdPlacement::Active() {
    return Engine::Use<ActivePlacements>();
}

void AdPlacement::Describe(Engine::Fields& fields) {
    fields("id", _id);
    fields("kind", _kind);
    fields.Required("screen", _screen);
}

bool AdPlacement::IsHitBy(const Engine::Ray& ray, float distance) const {
    const Engine::Transform& screen = _screen->GetTransform();
    const Engine::Vec3 start = screen.InverseTransformPoint(ray.origin);
    const Engine::Vec3 end = screen.InverseTransformPoint(ray.PointAt(distance));
    // In the screen's own space the front faces positive z, so the ray must start at z above 0 and
    // end at 0 or below. That also keeps the divisor below positive: from z 2 to z -1, the hit
    // lies 2/3 of the way along.
    if (start.z <= 0.0f || end.z > 0.0f) {
        return false;
    }
    const Engine::Vec3 hit = start + (end - start) * (start.z / (start.z - end.z));
    const Engine::Vec2 half = _screen->Size() * 0.5f;
    return std::abs(hit.x) <= half.x && std::abs(hit.y) <= half.y;
}

void AdPlacement::ShowPicture(Engine::Asset<const Engine::Texture> picture) {
    _screen->SetSprite(std::move(picture));
    SetRendered(IsActiveAndEnabled() && _screen->Sprite());
}

void AdPlacement::OnEnable() {
    Engine::Use<ActivePlacements>().emplace_back(this);
    // A picture given while this was inactive is drawn from now on.
    SetRendered(_screen->Sprite() != nullptr);
}

void AdPlacement::OnDisable() {
    std::erase(Engine::Use<ActivePlacements>(), this);
    SetRendered(false);
}

void AdPlacement::SetRendered(bool isRendered) {
    if (_screen) {  // It may be the first of the two to be destroyed.
        _screen->SetEnabled(isRendered);
    }
    if (std::exchange(_isRendered, isRendered) != isRendered) {
        OnRenderChanged(isRendered);
    }
}

}  // namespace Game
