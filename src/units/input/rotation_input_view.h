#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/scene_object.h"
#include "units/input/input_handler.h"

namespace Game {

/// The look area: drags on its object's graphic turn the player, while a handler is linked.
class RotationInputView final : public Engine::Component, public Engine::IDragHandler {
public:
    void SetHandler(InputHandler* handler) { _handler = handler; }

    float DragThreshold() const override { return 0.0f; }
    void OnDrag(const Engine::PointerEvent& event) override {
        if (_handler) {
            _handler->Rotate(event.delta);
        }
    }

private:
    Engine::Handle<InputHandler> _handler;
};

}  // namespace Game
