#pragma once

#include "engine/canvas/canvas_element.h"

namespace Engine {

/// Fades or locks its object and everything under it. A disabled group has no effect.
class CanvasGroup final : public CanvasElement {
public:
    /// False if a group on `object` or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Heeded by `PlainButton`, `CheckBox` and `TextInput` only; they still stop touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When false, touches pass through everything in the group.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

    void Affect(CanvasState& state) const override;

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine
