#pragma once

#include "engine/scene/asset.h"
#include "foundation/utilities/ranges.h"
#include "gameplay/effects/shatter.h"

namespace Game {

/// A blast that gives each part of a shatter a random push and spin of its own.
struct ManualImpulse {
    FloatRange force;  ///< Newton seconds at the centre; nothing from `radius` on.
    FloatRange torque;
    float radius = 0.0f;
    float upwardsModifier = 0.0f;
    float directionModifier = 0.0f;  ///< Bends the pushes the way from the centre to the shatter.

    void Describe(Engine::Fields& fields);
    void Apply(const Shatter& shatter, Vec3 center, bool withTorque) const;
};

/// Knocks a shatter's parts askew, and blows them apart a frame later.
class ManualExplosion final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    void Explode(Shatter& shatter, Vec3 center) const;
    /// Frees the parts, at rest and each turned at random.
    void Reset(Shatter& shatter) const;

private:
    ManualImpulse _impulse;
    float _maxInitialRotation = 0.0f;  ///< Degrees about each axis.
};

/// Blows a shatter apart at once.
class ShatterManualExplosion final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { _impulse.Describe(fields); }

    void Explode(Shatter& shatter, Vec3 center) const { _impulse.Apply(shatter, center, true); }
    /// Without spin.
    void Explode2(Shatter& shatter, Vec3 center) const { _impulse.Apply(shatter, center, false); }

private:
    ManualImpulse _impulse;
};

class ShatterExplosion final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("manualExplosion", _manualExplosion);
    }

    void Explode(Shatter& shatter, Vec3 center) const {
        _manualExplosion->Explode(shatter, center);
    }

private:
    Engine::Asset<ManualExplosion> _manualExplosion;
};

/// For tuning: blows up some shatters and mends them again.
class TestExplosion final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    void Explode();
    void Reset();

private:
    Engine::Handle<Engine::Transform> _center;
    std::vector<Engine::Handle<Shatter>> _shatters;
    Engine::Handle<ShatterExplosion> _shatterExplosion;
};

}  // namespace Game
