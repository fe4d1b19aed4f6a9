/*
 * Swaps the material of a renderer as its object is shown and hidden, one for scanning and one for
 * rest.
 */
#pragma once

#include "engine/render/renderer.h"

namespace Game {

/// The tool in a victim's hand during a repair.
class Scanner final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("renderer", _renderer);
        fields.Required("scanningMaterial", _scanningMaterial);
        fields.Required("deactivatedMaterial", _deactivatedMaterial);
    }

    void Activate() {
        // Set before the object appears, so that the resting material is not seen first.
        _renderer->SetMaterial(_scanningMaterial);
        GetObject().SetActive(true);
    }

    void Deactivate() {
        // Hidden first, so that the change of material is not seen.
        GetObject().SetActive(false);
        _renderer->SetMaterial(_deactivatedMaterial);
    }

private:
    Engine::Handle<Engine::Renderer> _renderer;  ///< Its screen.
    Engine::Asset<Engine::Material> _scanningMaterial;
    Engine::Asset<Engine::Material> _deactivatedMaterial;
};

}  // namespace Game
