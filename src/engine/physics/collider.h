// A collider follows its transform, scale included, and takes its layer from its object. Queries
// see a move, a change of layer or a switch at once.
#pragma once

#include <memory>

#include "engine/physics/solid.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class ColliderProxy;
class Rigidbody;

/// Marks a component that moves the colliders on and under its object: a rigid body, a character
/// controller, a navigation agent. Only carried colliders set off triggers; the rest are scenery.
class IColliderCarrier {
public:
    virtual ~IColliderCarrier() = default;
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    /// A trigger blocks nothing; see `ITriggerListener`.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// In the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// The body on this object or its nearest ancestor; null if there is none.
    Rigidbody* AttachedRigidbody() const;
    /// What moves it, on this object or its nearest ancestor; null for scenery.
    IColliderCarrier* Carrier() const;
    /// Where it is in the world now.
    virtual Solid WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class Rigidbody;

    /// Also when it comes to stop bodies, or stops doing so.
    void ShapeChanged();
    Vec3 WorldCenter() const { return GetTransform().TransformPoint(_center); }
    /// The world scale without its signs.
    Vec3 WorldStretch() const;

private:
    Vec3 _center;
    bool _isTrigger = false;
    std::unique_ptr<ColliderProxy> _proxy;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    Solid WorldShape() const override;

private:
    Vec3 _size = Vec3::One;
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    Solid WorldShape() const override;

private:
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }
    Solid WorldShape() const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    Axis _axis = Axis::Y;
};

}  // namespace Engine
