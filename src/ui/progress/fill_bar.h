#pragma once

#include "engine/canvas/image.h"

namespace Game {

/// A fill that runs to its target at a steady speed.
class FillBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Vec2 FillSize() const { return _fill->GetRectTransform().Size(); }
    void UpdateFill(float value);
    void UpdateFillColor(Color color) { _fill->SetColor(color); }
    /// Empties it at once.
    void Reset();

    void Awake() override { Reset(); }
    void Update() override;

private:
    float _fillSpeed = 1.0f;  ///< Whole bars a second.
    Engine::Handle<Engine::Image> _fill;

    bool _isActive = false;
    float _targetFillValue = 0.0f;
};

}  // namespace Game
