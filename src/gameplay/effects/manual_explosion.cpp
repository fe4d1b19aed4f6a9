/*
 * Throws the parts of a shatter outwards with an impulse worked out for each part, instead of the
 * physics engine's explosion force. `Explode` first brings the parts to rest with random
 * rotations, then pushes them on the next frame. `TestExplosion` does this for a list of shatters
 * around one center.
 */
#include "gameplay/effects/manual_explosion.h"

#include "engine/core/random.h"

namespace Game {

void ManualImpulse::Describe(Engine::Fields& fields) {
    fields("force", force);
    fields("torque", torque);
    fields("radius", radius);
    fields("upwardsModifier", upwardsModifier);
    fields("directionModifier", directionModifier);
}

void ManualImpulse::Apply(const Shatter& shatter, Vec3 center, bool withTorque) const {
    // Shared by all parts: a lift plus a pull away from `center` towards the shatter's own
    // position, so that the parts also travel as a group.
    const Vec3 bias =
        Vec3::Up * upwardsModifier + (shatter.Position() - center).Normalized() * directionModifier;
    for (const auto& part : shatter.Parts()) {
        part->SetKinematic(false);
        const Vec3 offset = part->Position() - center;
        // The ends are swapped, so this is 1 at the center and 0 at `radius`: with radius 4, a
        // part at distance 1 gets 0.75. Clamping keeps it at 0 farther out, so distant parts are
        // not pulled inwards.
        const float falloff = Engine::InverseLerp(radius, 0.0f, offset.Length());
        const Vec3 direction = (offset.Normalized() + bias).Normalized();
        // Drawn anew for each part, so equally distant parts fly at different speeds.
        part->AddForce(direction * (falloff * force.Random()), Engine::ForceMode::Impulse);
        if (withTorque) {
            // Torque is not scaled by `falloff`, so parts beyond `radius` spin as well.
            part->AddTorque(direction * torque.Random());
        }
    }
}

void ManualExplosion::Describe(Engine::Fields& fields) {
    // Writes into the same `fields`, so the impulse's settings sit beside `maxInitialRotation`,
    // not nested, and the names must stay distinct.
    _impulse.Describe(fields);
    fields("maxInitialRotation", _maxInitialRotation);
}

void ManualExplosion::Explode(Shatter& shatter, Vec3 center) const {
    Reset(shatter);
    // `_impulse` is copied, so the delayed push does not need this object; `shatter` is only
    // referenced.
    Engine::CallNextFrame(shatter, [impulse = _impulse, &shatter, center] {
        // Skips the push if something else has pushed the shatter during the wait.
        if (!shatter.IsPushed()) {
            impulse.Apply(shatter, center, true);
        }
    });
}

void ManualExplosion::Reset(Shatter& shatter) const {
    using Engine::Random::Value;
    for (const auto& part : shatter.Parts()) {
        part->SetKinematic(false);
        part->SetVelocity(Vec3::Zero);
        part->SetAngularVelocity(Vec3::Zero);
        // Replaces the part's rotation instead of adding to it, with a separate draw for each
        // axis.
        part->SetRotation(Quat::Euler(Vec3{Value(), Value(), Value()} * _maxInitialRotation));
    }
}

void TestExplosion::Describe(Engine::Fields& fields) {
    fields.Required("center", _center);
    fields("shatters", _shatters);
    fields.Required("shatterExplosion", _shatterExplosion);
}

IActionTarget::ActionTable TestExplosion::Actions() {
    return {{"Explode", [this] { Explode(); }}, {"Reset", [this] { Reset(); }}};
}

void TestExplosion::Explode() {
    for (const auto& shatter : _shatters) {
        _shatterExplosion->Explode(*shatter, _center->Position());
    }
}

void TestExplosion::Reset() {
    for (const auto& shatter : _shatters) {
        // This is the shatter's own `Reset`, not `ManualExplosion::Reset`, which would give the
        // parts new random rotations.
        shatter->Reset();
    }
}

}  // namespace Game
