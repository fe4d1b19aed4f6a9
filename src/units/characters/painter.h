#pragma once

#include <vector>

#include "engine/core/container.h"
#include "engine/render/renderer.h"
#include "foundation/actions/content_action.h"

namespace Game {

struct RenderColorPair {
    Engine::Handle<Engine::Renderer> renderer;
    Rgba32 defaultColor;

    void Describe(Engine::Fields& fields);
    // Of the renderer's own copy of its material.
    Color GetColor() const { return renderer->OwnMaterial()->MainColor(); }
    void SetColor(Color color) const { renderer->OwnMaterial()->SetMainColor(color); }
};

/// Recolours a character. Nothing stops a paint that is under way.
class Painter final : public Engine::Component,
                      public Engine::IInitializable,
                      public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;
    void Initialize() override;

    /// Evenly from the default colours to the dead colour.
    void PaintSmooth() { StartRoutine(PaintWaiter()); }
    /// From the present colours, eased.
    void PaintSmoothTween();
    void Reset();
    void SetOpacity(float value);
    void EnableRenderer() { SetRenderersEnabled(true); }
    void DisableRenderer() { SetRenderersEnabled(false); }

private:
    Engine::Task PaintWaiter();
    void SetRenderersEnabled(bool isEnabled);

    float _smoothPaintDuration = 0.0f;  ///< Seconds.
    bool _pickDefaultColorFromRenderer = false;
    Rgba32 _deadColor;
    std::vector<RenderColorPair> _pairs;
};

}  // namespace Game
