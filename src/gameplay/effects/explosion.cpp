/*
 * Pushes a group of bodies away from a point. The controller asks its picker for the bodies,
 * settles on an epicenter, has the shared explosion asset push each body, and then shows the
 * effect. Resetting only hides the effect: the bodies stay where they are and remain
 * non-kinematic.
 */
#include "gameplay/effects/explosion.h"

#include "engine/physics/physics.h"

namespace Game {

void Explosion::Describe(Engine::Fields& fields) {
    fields("force", _force);
    fields("radius", _radius);
    fields("upwardsModifier", _upwardsModifier);
}

void Explosion::Use(Engine::Rigidbody& item, Vec3 epicenterPosition) const {
    // Must come before the force, because a kinematic body does not react to forces.
    item.SetKinematic(false);
    item.AddExplosionForce(_force, epicenterPosition, _radius, _upwardsModifier,
                           Engine::ForceMode::Impulse);
}

void AreaPicker::Describe(Engine::Fields& fields) {
    fields("detectRadius", _detectRadius);
    fields("detectMask", _detectMask);
}

RigidbodyList AreaPicker::GetItems(Vec3 position) const {
    RigidbodyList items;
    for (const Engine::Collider* collider :
         Engine::Physics::Overlap(Engine::Physics::Sphere(position, _detectRadius), _detectMask)) {
        // Looks only on the collider's own object, so a collider without a body there, such as
        // plain scenery, drops out.
        if (auto* body = collider->GetComponent<Engine::Rigidbody>()) {
            items.emplace_back(body);
        }
    }
    return items;
}

void ExplosionController::Describe(Engine::Fields& fields) {
    fields("fromVolumeCenter", _fromVolumeCenter);
    fields("effect", _effect);
    fields.Required("explosion", _explosion);
    fields.Required("picker", _picker);
}

IActionTarget::ActionTable ExplosionController::Actions() {
    return {{"Explode", [this] { Explode(GetTransform().Position()); }},
            {"Reset", [this] { Reset(); }}};
}

void ExplosionController::Explode(Vec3 position) {
    const RigidbodyList items = _picker->GetItems(position);
    // `position` decides which bodies are picked even when the blast itself then comes from their
    // middle. The center is taken before the first push.
    const Vec3 epicenter = _fromVolumeCenter ? GetVolumeCenter(items) : position;
    for (const auto& item : items) {
        _explosion->Use(*item, epicenter);
    }
    ShowEffect(true);
}

Vec3 ExplosionController::GetVolumeCenter(const RigidbodyList& items) {
    Vec3 center;
    for (const auto& item : items) {
        // Each position is divided before it is added: x values of 2 and 6 give 1 + 3 = 4. With no
        // items the loop does not run, so nothing is divided by zero.
        center += item->Position() / float(items.size());
    }
    return center;
}

void ExplosionController::ShowEffect(bool isShown) {
    if (_effect) {
        _effect->SetActive(isShown);
    }
}

}  // namespace Game
