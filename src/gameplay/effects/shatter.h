#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "foundation/actions/content_action.h"
#include "foundation/scene_pool/pool_object.h"
#include "foundation/utilities/transform_saver.h"

namespace Game {

using RigidbodyList = std::vector<Engine::Handle<Engine::Rigidbody>>;

/// A breakable thing made of rigid bodies. It is whole again whenever it returns to the pool.
class Shatter final : public PoolObject {
public:
    void Describe(Engine::Fields& fields) override;

    const RigidbodyList& Parts() const { return _parts; }
    /// Hands the parts over to physics.
    void Activate();
    void SetMaterial(const Engine::Asset<Engine::Material>& material);
    /// Puts the parts back, at rest.
    void Reset();

    void Awake() override;
    void OnPush() override;

private:
    RigidbodyList _parts;
    TransformSaver _wholePose;
};

/// Brings shatters out of the pool, and takes each back after a while.
class ShattersCreator final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    /// Without a material, it keeps the one that it has.
    Shatter& Create(const Engine::Asset<Engine::Material>& material, Vec3 position);
    Shatter& Create(const Engine::Transform& place) { return Create(nullptr, place.Position()); }
    /// Takes them all back now.
    void Reset();

private:
    Engine::Task HideLater(Engine::Handle<Shatter> shatter);

    float _hideDelay = 0.0f;  ///< Seconds, whatever the time scale.
    Engine::TemplateOf<Shatter> _shatterBrick;
    std::vector<Engine::Handle<Shatter>> _shatters;
};

}  // namespace Game
