#pragma once

#include "engine/scene/asset.h"
#include "gameplay/effects/shatter.h"

namespace Game {

/// A blast that fades to nothing at its radius.
class Explosion final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    float Radius() const { return _radius; }
    /// Frees the body and pushes it away.
    void Use(Engine::Rigidbody& item, Vec3 epicenterPosition) const;

private:
    float _force = 0.0f;  ///< Newton seconds.
    float _radius = 0.0f;
    float _upwardsModifier = 0.0f;
};

/// Chooses the bodies that a blast moves.
class ExplosionPicker : public Engine::Component {
public:
    virtual RigidbodyList GetItems(Vec3 position) const = 0;
};

/// Those with a collider of their own near the blast.
class AreaPicker final : public ExplosionPicker {
public:
    void Describe(Engine::Fields& fields) override;
    RigidbodyList GetItems(Vec3 position) const override;

private:
    float _detectRadius = 0.0f;
    Engine::LayerMask _detectMask = Engine::LayerMask::All();
};

class ShatterPicker final : public ExplosionPicker {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("shatter", _shatter); }
    RigidbodyList GetItems(Vec3) const override { return _shatter->Parts(); }

private:
    Engine::Handle<Shatter> _shatter;
};

/// Sets off an explosion among its picker's bodies, and shows an effect until it is reset.
class ExplosionController final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    void Explode(Vec3 position);
    void Reset() { ShowEffect(false); }
    /// The mean of their positions; zero for none.
    static Vec3 GetVolumeCenter(const RigidbodyList& items);

private:
    void ShowEffect(bool isShown);

    bool _fromVolumeCenter = false;  ///< The blast comes from the middle of the bodies.
    Engine::Handle<Engine::SceneObject> _effect;  ///< Optional.
    Engine::Asset<Explosion> _explosion;
    Engine::Handle<ExplosionPicker> _picker;
};

}  // namespace Game
