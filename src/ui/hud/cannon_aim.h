/*
 * Tints one image with either of two colours from content. Neither is applied on loading: the
 * image keeps its own colour until `Activate` or `Deactivate` is first called.
 */
#pragma once

#include "engine/canvas/image.h"

namespace Game {

/// An aiming mark with two colours.
class CannonAim final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields("deactivatedColor", _deactivatedColor);
        fields("activatedColor", _activatedColor);
        fields.Required("aimImage", _aimImage);
    }

    void Activate() { _aimImage->SetColor(_activatedColor); }
    void Deactivate() { _aimImage->SetColor(_deactivatedColor); }

private:
    Color _deactivatedColor;
    Color _activatedColor;
    Engine::Handle<Engine::Image> _aimImage;
};

}  // namespace Game
