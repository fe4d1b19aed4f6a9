#pragma once

#include <vector>

#include "units/core/unit_id.h"
#include "units/views/unit_component.h"

namespace Engine {
class AudioSource;
class Collider;
}  // namespace Engine

namespace Game {

/// The root of a unit's pooled object. The unit's collider sits on the same object, so triggers and
/// rays tell by this component whom they have met.
class UnitView : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Hands the view to a new unit. Children keep their layers.
    void Initialize(UnitId id, Engine::LayerId layer);

    UnitId Id() const { return _id; }
    /// What cameras follow on a unit without a skin component.
    Engine::Transform& CameraRoot() const { return _cameraRoot ? *_cameraRoot : GetTransform(); }
    /// Plays the unit's loop sound. Null if there is none.
    Engine::AudioSource* DefaultSource() const { return _defaultSource.Get(); }

    /// The first component that is, or derives from, `T`; null if there is none.
    template <class T>
    T* TryGetUnitComponent() const {
        for (const Engine::Handle<UnitComponent>& component : _components) {
            if (T* found = Engine::Cast<T>(component.Get())) {
                return found;
            }
        }
        return nullptr;
    }

private:
    Engine::Handle<Engine::Transform> _cameraRoot;
    Engine::Handle<Engine::AudioSource> _defaultSource;
    std::vector<Engine::Handle<UnitComponent>> _components;  ///< Gathered on first use.
    UnitId _id;
};

class HunterView final : public UnitView {};

class VictimView final : public UnitView {
public:
    void Describe(Engine::Fields& fields) override;

    /// An inactive body collider is a trigger.
    void SetColliderActive(bool isActive);

private:
    Engine::Handle<Engine::Collider> _collider;
};

}  // namespace Game
