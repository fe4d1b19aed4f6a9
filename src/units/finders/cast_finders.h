/*
 * Turns a position and a direction into a physics query, and what it hits into components of the
 * wanted type. The base holds the filters and the reach, and each finder adds its own shape.
 * Queries take the layer mask and trigger rule from the shared settings, and the hits go back
 * through their Pick. The queries are const and keep nothing between calls.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/scene/asset.h"
#include "units/finders/finder_shared_settings.h"

namespace Game {

/// Finds components along a line.
class CastFinder : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override {
        _settings.Describe(fields);
        fields("distance", _distance);
    }

protected:
    FinderSharedSettings _settings;
    float _distance = 0.0f;
};

class RaycastFinder final : public CastFinder {
public:
    bool HasHit(Vec3 position, Vec3 direction) const {
        // Any collider that the filters let through counts, whatever components it has.
        return Cast({position, direction}).has_value();
    }

    template <class T>
    T* Find(const Engine::Ray& ray) const {
        // The ray yields one hit at most, so a collider without a `T` gives null even if a `T`
        // stands behind it.
        return _settings.Pick<T>(Cast(ray));
    }

    template <class T>
    T* Find(Vec3 position, Vec3 direction) const {
        return Find<T>({position, direction});
    }

    template <class T>
    T* Find(Vec3 position, const Engine::Transform& target) const {
        // Only the direction comes from the target, the reach stays `_distance`. With a reach of
        // 5, a target 8 away is not reached, while for one 3 away the ray can run on past it.
        return Find<T>(position, (target.Position() - position).Normalized());
    }

    /// `foundPoint` becomes the point that was hit, or zero.
    template <class T>
    T* Find(Vec3 position, Vec3 direction, Vec3& foundPoint) const {
        const std::optional<Engine::RaycastHit> hit = Cast({position, direction});
        // Set from the hit, not from the component, so a null result can still come with a real
        // point.
        foundPoint = hit ? hit->point : Vec3::Zero;
        return _settings.Pick<T>(hit);
    }

    /// Looks straight down.
    template <class T>
    T* FindWithTag(Vec3 position, std::string_view tag) const {
        T* found = Find<T>(position, -Vec3::Up);
        return found && found->GetObject().Tag() == tag ? found : nullptr;
    }

private:
    std::optional<Engine::RaycastHit> Cast(const Engine::Ray& ray) const {
        return Engine::Physics::Raycast(ray, _distance, _settings.layerMask,
                                        _settings.triggerInteraction);
    }
};

class SphereCastFinder final : public CastFinder {
public:
    void Describe(Engine::Fields& fields) override {
        CastFinder::Describe(fields);
        fields("radius", _radius);
    }

    template <class T>
    T* Find(Vec3 position, const Engine::Transform& target) const {
        // Folds two cases into null: a clear way, and an obstacle without a `T`. TryFind tells
        // them apart.
        return TryFind<T>(position, (target.Position() - position).Normalized()).value_or(nullptr);
    }

    /// Empty if nothing is in the way; null if that has no `T`.
    template <class T>
    std::optional<T*> TryFind(Vec3 position, Vec3 direction) const {
        const auto hit = _settings.Cast(ShapeAt(position), direction, _distance);
        // A hit gives a filled optional even around a null pointer, so callers must test the
        // optional first and then the pointer.
        return hit ? std::optional(_settings.Pick<T>(hit)) : std::nullopt;
    }

    template <class T>
    std::vector<T*> FindAll(Vec3 position, Vec3 direction, float distance) const {
        // Uses the distance passed in, the configured `_distance` plays no part.
        return _settings.Pick<T>(_settings.CastAll(ShapeAt(position), direction, distance));
    }

    /// By the distance to each component's origin; equal ones keep their order.
    template <class T>
    std::vector<T*> FindAllSorted(Vec3 position, Vec3 direction, float distance) const {
        std::vector<T*> found = FindAll<T>(position, direction, distance);
        // The cast's own order follows the hits, not the origins, so it is sorted anew. Squares
        // rank like the distances: origins 3 and 2 away compare as 9 and 4, and the second comes
        // first.
        std::ranges::stable_sort(found, {},
                                 [=](const T* item) { return SquaredDistance(*item, position); });
        return found;
    }

private:
    Engine::Solid ShapeAt(Vec3 position) const {
        return Engine::Physics::Sphere(position, _radius);
    }

    float _radius = 0.0f;
};

class BoxCastFinder final : public CastFinder {
public:
    void Describe(Engine::Fields& fields) override {
        CastFinder::Describe(fields);
        fields("halfExtents", _halfExtents);
        fields("rotation", _rotation);
    }

    template <class T>
    T* Find(Vec3 position, Vec3 direction) const {
        return _settings.Pick<T>(_settings.Cast(ShapeAt(position), direction, _distance));
    }

    template <class T>
    std::vector<T*> FindAll(Vec3 position, Vec3 direction) const {
        return _settings.Pick<T>(_settings.CastAll(ShapeAt(position), direction, _distance));
    }

private:
    Engine::Solid ShapeAt(Vec3 position) const {
        // The configured rotation is used as it is, the direction of the cast does not turn the
        // box.
        return Engine::Physics::Box(position, _halfExtents, _rotation);
    }

    Vec3 _halfExtents;
    Quat _rotation;
};

}  // namespace Game
