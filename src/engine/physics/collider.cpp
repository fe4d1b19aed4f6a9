/*
 * Keeps a collider's proxy up to date and works out the solid it fills in the world. The proxy
 * lives from OnEnable to OnDisable; meanwhile the setters call ShapeChanged, which marks it stale,
 * along with the proxy of a free body it belongs to. WorldShape stores nothing and computes from
 * the current transform at each call.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <utility>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {

// Defined here because the header only declares ColliderProxy, and unique_ptr needs the whole type
// to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("center", _center);
    fields("isTrigger", _isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    // Setting the value it already has marks nothing stale.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) {
        ShapeChanged();
    }
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>(Search::IncludeInactive);
}

IColliderCarrier* Collider::Carrier() const {
    return GetComponentInParent<IColliderCarrier>(Search::IncludeInactive);
}

void Collider::OnEnable() {
    _proxy = std::make_unique<ColliderProxy>(*this);
    ShapeChanged();
}

void Collider::OnDisable() {
    // Comes before the reset, as ShapeChanged returns at once without a proxy and the body would
    // not be marked.
    ShapeChanged();
    _proxy.reset();
    // A solid collider that was itself disabled keeps its trigger records, since it may be back in
    // a moment. A trigger, or a collider that still reads as enabled here, is forgotten.
    const bool mayBeTeleporting = !IsEnabled() && !_isTrigger;
    if (!mayBeTeleporting) {
        PhysicsWorld::Get().Triggers().Forget(*this);
    }
}

void Collider::ShapeChanged() {
    if (!_proxy) {
        return;
    }
    _proxy->MarkStale();
    if (const Rigidbody* body = AttachedRigidbody(); body && body->IsFree()) {
        body->_proxy->MarkStale();
    }
}

Vec3 Collider::WorldStretch() const {
    const Vec3 scale = GetTransform().WorldScale();
    // A mirrored object has negative scale, which would otherwise give negative sizes.
    return {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
    // Zero passes, so a box may be flat.
    if (std::min({_size.x, _size.y, _size.z}) < 0.0f) {
        throw DataError("must not be negative").Within("size");
    }
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    ShapeChanged();
}

Solid BoxCollider::WorldShape() const {
    // The solid takes half sizes: a size of 2 stretched by 3 gives 3.
    return {WorldCenter(), GetTransform().Rotation(), _size * WorldStretch() * 0.5f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    if (_radius <= 0.0f) {
        throw DataError("must be more than 0").Within("radius");
    }
}

Solid SphereCollider::WorldShape() const {
    const Vec3 stretch = WorldStretch();
    // A sphere stays round under uneven scale by taking the largest stretch: radius 0.5 at scale
    // (1, 2, 3) becomes 1.5.
    return {WorldCenter(), GetTransform().Rotation(), Vec3::Zero,
            _radius * std::max({stretch.x, stretch.y, stretch.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
    fields("axis", _axis);
    if (_radius <= 0.0f) {
        throw DataError("must be more than 0").Within("radius");
    }
}

Solid CapsuleCollider::WorldShape() const {
    // Turned so that the capsule's axis is y.
    Quat rotation = GetTransform().Rotation();
    Vec3 stretch = WorldStretch();
    // Each turn needs its swap, so that stretch.y is the one along the capsule. On axis X, a scale
    // of (3, 1, 2) becomes (1, 3, 2): the height grows by 3 and the radius by max(1, 2) = 2.
    if (_axis == Axis::X) {
        rotation = rotation * Quat::AngleAxis(90.0f, Vec3::Forward);
        std::swap(stretch.x, stretch.y);
    } else if (_axis == Axis::Z) {
        rotation = rotation * Quat::AngleAxis(90.0f, Vec3::Right);
        std::swap(stretch.z, stretch.y);
    }
    return Solid::Capsule(WorldCenter(), rotation, _radius * std::max(stretch.x, stretch.z),
                          _height * stretch.y);
}

}  // namespace Engine
