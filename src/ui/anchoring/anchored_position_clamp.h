#pragma once

#include "engine/canvas/rect_transform.h"

namespace Game {

/// Keeps an element that is anchored at the middle of the canvas from straying too far.
class AnchoredPositionClamp : public Engine::Component {
public:
    virtual void Initialize(Engine::RectTransform& canvas) = 0;
    /// Its anchored position, pulled straight towards the middle as far as need be.
    virtual Vec2 Clamp(const Engine::RectTransform& element) = 0;
};

/// Within the screen, less a margin.
class BoundsAnchoredPositionClamp final : public AnchoredPositionClamp {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::RectTransform& canvas) override;
    Vec2 Clamp(const Engine::RectTransform& element) override;

private:
    Vec2 _padding;                   ///< Pixels, both sides together.
    bool _liveBoundsUpdate = false;  ///< Follows changes of the screen's size.
    Engine::Handle<Engine::RectTransform> _canvas;
    Vec2 _extents;
};

/// Within a circle.
class RadiusAnchoredPositionClamp final : public AnchoredPositionClamp {
public:
    void Describe(Engine::Fields& fields) override { fields("radius", _radius); }
    void Initialize(Engine::RectTransform& canvas) override;
    Vec2 Clamp(const Engine::RectTransform& element) override;

private:
    float _radius = 0.0f;
    float _scale = 1.0f;
};

}  // namespace Game
