/*
 * Prepares a pooled view for its next unit: id and layer first, then each component resets itself.
 */
#include "units/views/unit_view.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace Game {

void UnitView::Describe(Engine::Fields& fields) {
    fields("cameraRoot", _cameraRoot);
    fields("defaultSource", _defaultSource);
}

void UnitView::Initialize(UnitId id, Engine::LayerId layer) {
    _id = id;
    GetObject().SetLayer(layer);
    // Once found, the components are kept for later units, so one added afterwards is neither
    // initialized nor found by `TryGetUnitComponent`.
    if (_components.empty()) {
        const std::vector<UnitComponent*> found = GetComponentsInChildren<UnitComponent>();
        _components.assign(found.begin(), found.end());
    }
    for (const Engine::Handle<UnitComponent>& component : _components) {
        component->Initialize();
    }
}

void VictimView::Describe(Engine::Fields& fields) {
    UnitView::Describe(fields);
    fields.Required("collider", _collider);
}

void VictimView::SetColliderActive(bool isActive) {
    // The flag is reversed: active means solid, not a trigger.
    _collider->SetTrigger(!isActive);
}

}  // namespace Game
