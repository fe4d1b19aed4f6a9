#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Passes on the touches of its object as signals, whatever `interactable` says.
class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    /// Ends every subscription.
    void Clear() {
        OnDown.Clear();
        OnUp.Clear();
        OnClick.Clear();
    }

    void OnPointerDown(const PointerEvent& event) override { OnDown(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClick(event); }

    Signal<const PointerEvent&> OnDown;
    Signal<const PointerEvent&> OnUp;
    Signal<const PointerEvent&> OnClick;
};

}  // namespace Engine
