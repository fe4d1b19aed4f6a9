#pragma once

#include <string>

#include "engine/canvas/text/text.h"
#include "engine/core/tween.h"

namespace Game {

/// The label of a `CountdownTimer`.
class CountdownTimerView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void UpdateText(std::string value);
    void UpdateColor(Color color) { _valueText->SetColor(color); }

private:
    Engine::Handle<Engine::Text> _valueText;
    bool _animate = false;  ///< Every new text starts at `_maxScale` and settles.
    float _maxScale = 1.0f;
    float _scaleDuration = 0.0f;  ///< Seconds.
    Engine::Curve _scaleEase = Engine::Ease::OutQuad;

    Engine::Tween _punch;
};

}  // namespace Game
