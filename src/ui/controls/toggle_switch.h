#pragma once

#include <functional>

#include "engine/canvas/image.h"
#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/core/tween.h"
#include "foundation/utilities/ranges.h"

namespace Game {

struct ToggleColors {
    Color Background;
    Color Handle;

    void Describe(Engine::Fields& fields);
};

/// An on/off switch whose handle slides at a steady speed.
class ToggleSwitch final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsOn() const { return _isOn; }
    /// `callback` hears of every switching for as long as `owner` lives.
    void AddListener(Engine::Owner& owner, std::function<void(bool)> callback);

    void Awake() override { Animate(_isOn ? 1.0f : 0.0f); }
    void OnPointerClick(const Engine::PointerEvent&) override;

private:
    void Animate(float time);

    bool _isOn = false;
    float _duration = 0.15f;       ///< Seconds for a full travel.
    FloatRange _handleMoveBounds;  ///< The handle's local x when off and when on.
    ToggleColors _onColors;
    ToggleColors _offColors;
    Engine::Handle<Engine::Image> _backgroundImage;
    Engine::Handle<Engine::Image> _handleImage;

    Engine::Signal<bool> _onValueChanged;
    Engine::Tween _animation;
    float _currentAnimationTime = 0.0f;  ///< 0 when off, 1 when on.
};

}  // namespace Game
