#pragma once

#include <memory>

#include "engine/physics/solid.h"

class btConvexShape;

namespace Engine {

/// How two shapes lie to each other.
struct Contact {
    float depth = 0.0f;  ///< Negative while they are apart.
    Vec3 normal;         ///< Leads out of the other shape.
    Vec3 point;          ///< On the other shape.
};

/// A box, sphere or capsule together with its shape in Bullet.
class Convex {
public:
    explicit Convex(const Solid& solid);
    Convex(Convex&&) noexcept;
    Convex& operator=(Convex&&) noexcept;
    ~Convex();

    const Solid& GetSolid() const { return _solid; }
    btConvexShape& Shape() const { return *_shape; }
    /// Whether `other` differs by its pose alone.
    bool HasSizeOf(const Solid& other) const;
    void SetPose(Vec3 center, Quat rotation);

    /// In closed form for a sphere or capsule against any shape, unless their cores meet; box
    /// against box, and cores that meet, by `SearchContactWith`.
    Contact ContactWith(const Convex& other) const;
    /// Whether they share any room: `ContactWith(other).depth > 0`, but for the most part with no
    /// search where one lies deep in the other.
    bool Overlaps(const Convex& other) const;
    /// By Bullet's general search, which serves any two shapes.
    Contact SearchContactWith(const Convex& other) const;

private:
    Solid _solid;
    std::unique_ptr<btConvexShape> _shape;
};

}  // namespace Engine
