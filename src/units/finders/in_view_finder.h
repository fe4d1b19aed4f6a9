#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/asset.h"
#include "units/finders/finder_shared_settings.h"

namespace Game {

namespace ViewUtility {

/// `forward`, flattened and turned to the right by `angle` degrees.
inline Vec3 GetRotation(Vec3 forward, float angle) {
    return Quat::AngleAxis(angle, Vec3::Up) * forward.WithY(0.0f);
}

}  // namespace ViewUtility

/// Finds components in a cone. Walls do not matter to it.
class InViewFinder final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override {
        _settings.Describe(fields);
        fields("radius", _radius);
        fields("angle", _angle);
    }

    float Radius() const { return _radius; }

    /// Degrees off `forward`, a unit vector. A target at the position itself is 90 degrees off.
    static float GetAngle(const Engine::Transform& target, Vec3 position, Vec3 forward) {
        const float cosine = Engine::Dot(forward, (target.Position() - position).Normalized());
        return std::acos(Engine::Clamp(cosine, -1.0f, 1.0f)) * Engine::RadiansToDegrees;
    }

    static float GetAngle(const Engine::Transform& target, const Engine::Transform& finder) {
        return GetAngle(target, finder.Position(), finder.Forward());
    }

    /// At any distance.
    bool IsInView(const Engine::Transform& target, const Engine::Transform& finder) const {
        return GetAngle(target, finder) <= _angle / 2.0f;
    }

    template <class T>
    std::vector<T*> FindAll(const Engine::Transform& finder) const {
        return FindAll<T>(finder.Position(), finder.Forward());
    }

    /// Of two at the same angle, the first.
    template <class T>
    T* FindWithClosestAngle(Vec3 position, Vec3 forward) const {
        const std::vector<T*> found = FindAll<T>(position, forward);
        const auto angle = [=](T* item) {
            return GetAngle(item->GetTransform(), position, forward);
        };
        return found.empty() ? nullptr : std::ranges::min(found, {}, angle);
    }

    template <class T>
    T* FindWithClosestAngle(const Engine::Transform& finder) const {
        return FindWithClosestAngle<T>(finder.Position(), finder.Forward());
    }

private:
    template <class T>
    std::vector<T*> FindAll(Vec3 position, Vec3 forward) const {
        std::vector<T*> found =
            _settings.Pick<T>(_settings.Overlap(Engine::Physics::Sphere(position, _radius)));
        std::erase_if(found, [&](const T* item) {
            return GetAngle(item->GetTransform(), position, forward) > _angle / 2.0f;
        });
        return found;
    }

    FinderSharedSettings _settings;
    float _radius = 0.0f;
    float _angle = 0.0f;  ///< The cone's full width, in degrees.
};

}  // namespace Game
