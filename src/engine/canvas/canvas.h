#pragma once

#include <optional>

#include "engine/canvas/canvas_element.h"

namespace Engine {

/// The root of a piece of interface. On its own it covers the screen, scaled to
/// `Screen::ReferenceSize`; under another canvas it covers its parent. Either way it sets its own
/// transform. Descendants are drawn in hierarchy order, and disabling the canvas hides them.
class Canvas final : public CanvasElement {
public:
    void Describe(Fields& fields) override;

    bool IsRoot() const;

    void Awake() override;
    void OnEnable() override { Fit(); }
    void OnReparented(bool) override { Fit(); }
    void Affect(CanvasState& state) const override;

private:
    void Fit();

    /// Higher orders are drawn on top. Without one, a canvas takes that of the canvas above it.
    std::optional<int> _sortOrder;
};

}  // namespace Engine
