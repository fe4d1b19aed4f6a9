#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer/pointer_handlers.h"

namespace Engine {

/// The base of the controls that heed `interactable`. One is drawn smaller and darker while it is
/// held, and grey while its own flag is off; its transform and colours are left alone.
class Pressable : public CanvasElement,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerExitHandler,
                  public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    /// Its own flag is on, and so is that of every group above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerEvent&) override { _isHeld = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { _isHeld = false; }
    void OnPointerExit(const PointerEvent&) override { _isHeld = false; }
    void OnPointerClick(const PointerEvent&) override;
    void Update() override;
    void OnDisable() override;
    void Affect(CanvasState& state) const override;

protected:
    virtual void Clicked() = 0;

private:
    bool _interactable = true;
    float _pressedScale = 0.93f;
    bool _isHeld = false;
    float _depth = 0.0f;  ///< 0 at rest, 1 when pressed right down.
};

}  // namespace Engine
