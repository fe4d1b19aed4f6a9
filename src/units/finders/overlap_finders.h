/*
 * Collects the components whose colliders overlap a shape around a position, then narrows or ranks
 * them. Each search runs from the shape through the settings' Overlap to their Pick, and tags,
 * exclusions and predicates are applied to the finished list. One finder has a sphere whose radius
 * a caller may replace. The other is a base that asks its subclass for the shape, so one Find
 * serves boxes and spheres.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/scene/asset.h"
#include "units/finders/finder_shared_settings.h"

namespace Game {

/// Finds components in a sphere. A radius that is passed replaces its own.
class InRadiusFinder final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override {
        _settings.Describe(fields);
        fields("radius", _radius);
    }

    float Radius() const { return _radius; }

    bool Has(Vec3 position) const {
        // Counts colliders, not components, so it can be true where FindAll finds nothing.
        return !_settings.Overlap(Engine::Physics::Sphere(position, _radius)).empty();
    }

    template <class T>
    std::vector<T*> FindAll(Vec3 position, std::optional<float> radius = {}) const {
        // Only a missing radius falls back to the configured one, a passed zero is used as zero.
        return _settings.Pick<T>(
            _settings.Overlap(Engine::Physics::Sphere(position, radius.value_or(_radius))));
    }

    std::vector<Engine::Transform*> FindAllTransforms(Vec3 position) const {
        return FindAll<Engine::Transform>(position);
    }

    template <class T>
    std::vector<T*> FindAllWithTag(Vec3 position, float findRadius, std::string_view tag) const {
        std::vector<T*> found = FindAll<T>(position, findRadius);
        std::erase_if(found, [tag](const T* item) { return item->GetObject().Tag() != tag; });
        return found;
    }

    template <class T>
    T* FindFirst(Vec3 position, float radius, const T* exclude) const {
        std::vector<T*> found = FindAll<T>(position, radius);
        // Drops every entry of it, so a unit with several colliders does not find itself. A null
        // `exclude` removes nothing, as Pick lists no nulls.
        std::erase(found, exclude);
        // The first in the query's order, which need not be the nearest.
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    T* FindFirst(Vec3 position, const T* exclude) const {
        return FindFirst(position, _radius, exclude);
    }

    /// Of two that are equally near, the first.
    template <class T>
    T* FindNearest(Vec3 position, std::optional<float> radius = {}) const {
        const std::vector<T*> found = FindAll<T>(position, radius);
        const auto distance = [=](const T* item) { return SquaredDistance(*item, position); };
        // `std::ranges::min` needs at least one item, so the empty list is handled first.
        return found.empty() ? nullptr : std::ranges::min(found, {}, distance);
    }

    Engine::Transform* FindNearestTransform(Vec3 position) const {
        return FindNearest<Engine::Transform>(position);
    }

private:
    FinderSharedSettings _settings;
    float _radius = 0.0f;
};

/// Finds the components in a shape that a predicate, if there is one, accepts.
class OverlapFinder : public Engine::Config {
public:
    // The settings are nested under a name here, while InRadiusFinder puts their fields beside its
    // own, so the two layouts are not interchangeable.
    void Describe(Engine::Fields& fields) override { fields("settings", _settings); }

    std::vector<Engine::Collider*> Overlap(Vec3 position) const {
        return _settings.Overlap(ShapeAt(position));
    }

    template <class T>
    std::vector<T*> Find(Vec3 position, const std::function<bool(T&)>& filterFunc = {}) const {
        std::vector<T*> found = _settings.Pick<T>(Overlap(position));
        // Calling an empty `std::function` throws, so it is tested first, and without one
        // everything stays. The predicate says what to keep, hence the negation.
        std::erase_if(found, [&](T* item) { return filterFunc && !filterFunc(*item); });
        return found;
    }

private:
    // The one thing a new shape must supply, besides describing its own fields.
    virtual Engine::Solid ShapeAt(Vec3 position) const = 0;

    FinderSharedSettings _settings;
};

class BoxOverlapFinder final : public OverlapFinder {
public:
    void Describe(Engine::Fields& fields) override {
        // Without the call to the base, the settings would not be described.
        OverlapFinder::Describe(fields);
        fields("halfExtents", _halfExtents);
        fields("rotation", _rotation);
    }

private:
    Engine::Solid ShapeAt(Vec3 position) const override {
        return Engine::Physics::Box(position, _halfExtents, _rotation);
    }

    Vec3 _halfExtents;
    Quat _rotation;
};

class SphereOverlapFinder final : public OverlapFinder {
public:
    void Describe(Engine::Fields& fields) override {
        OverlapFinder::Describe(fields);
        fields("radius", _radius);
    }

private:
    Engine::Solid ShapeAt(Vec3 position) const override {
        return Engine::Physics::Sphere(position, _radius);
    }

    float _radius = 0.0f;
};

}  // namespace Game
