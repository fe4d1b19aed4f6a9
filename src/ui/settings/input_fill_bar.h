#pragma once

#include <functional>
#include <utility>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"

namespace Game {

/// A bar that the player taps or drags to set a value from 0 to 1.
class InputFillBar final : public Engine::Component,
                           public Engine::IDragHandler,
                           public Engine::IPointerClickHandler {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces the callback; an empty one removes it.
    void SetValueChangedCallback(std::function<void(float)> callback) {
        _valueChangedCallback = std::move(callback);
    }
    /// Does not call the callback.
    void SetValue(float value);

    void OnDrag(const Engine::PointerEvent& event) override { FollowPointer(event); }
    void OnPointerClick(const Engine::PointerEvent& event) override { FollowPointer(event); }

private:
    void FollowPointer(const Engine::PointerEvent& event);

    Engine::Handle<Engine::Image> _fillImage;
    Engine::Handle<Engine::RectTransform> _knob;  ///< A child of the fill. Optional.

    std::function<void(float)> _valueChangedCallback;
};

}  // namespace Game
