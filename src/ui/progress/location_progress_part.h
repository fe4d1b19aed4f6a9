#pragma once

#include "engine/canvas/image.h"
#include "engine/core/tween.h"
#include "flow/levels/levels_settings.h"

namespace Game {

/// One level on the bar of a location.
class LocationProgressPart final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("image", _image); }

    Engine::Image& Image() const { return *_image; }
    /// The colour that it returns to after a flicker.
    Color DefaultColor() const { return _defaultColor; }
    void SetColor(Color color);

private:
    Engine::Handle<Engine::Image> _image;
    Color _defaultColor;
};

/// The flicker of the current level's part.
class LocationProgressPartAnimation final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;
    /// Goes on until it is killed, which leaves the part at its own colour and size.
    Engine::Tween Play(LocationProgressPart& part) const;

private:
    Color _targetColor;
    float _targetScale = 1.0f;
    float _duration = 0.5f;  ///< Seconds, each way.
    Engine::Curve _easing = Engine::Ease::Linear;
};

}  // namespace Game
