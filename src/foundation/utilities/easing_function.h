// Easing curves between two values: `EasingFunction::EaseOutSine(start, end, value)`. Only `Linear`
// and `Spring` clamp `value` to 0..1; the others run on beyond their ends.
#pragma once

#include <optional>

namespace Game::EasingFunction {

// The values are implicit and count up from 0 (`Linear`) to 31 (`EaseInOutElastic`). A new name
// put in the middle shifts each one after it, so a number stored earlier would then select a
// different curve.
enum class Ease {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

// A callable that holds nothing but its tag, so it is cheap to copy and can be passed wherever a
// callable taking three floats is accepted.
struct Function {
    // Has no default of its own: `Function{}` zeroes it, which means `Linear`.
    Ease ease;

    // `value` is progress, not seconds: a caller divides the elapsed time by the duration first,
    // so 0.5 s of a 2 s move is 0.25. One that must stop exactly at `end` clamps it as well.
    float operator()(float start, float end, float value) const;
};

/// The slope of a curve with respect to `value`.
struct Derivative {
    // No ready-made constants exist for slopes, so a caller writes `Derivative{Ease::EaseInQuad}`
    // or looks one up by tag.
    Ease ease;

    // The slope is per unit of `value`, not per second. Over a move of 2 s, a slope of 10 is a
    // speed of 5 per second.
    float operator()(float start, float end, float value) const;
};

/// Empty for a number that is no `Ease`.
std::optional<Function> GetEasingFunction(Ease ease);
std::optional<Derivative> GetEasingFunctionDerivative(Ease ease);

// Each constant must carry the tag of its own name, as a mismatched pair would still compile. The
// names do not clash because `Ease` is scoped: `Linear` is a callable, `Ease::Linear` its tag.
inline constexpr Function Linear{Ease::Linear};
inline constexpr Function EaseInQuad{Ease::EaseInQuad};
inline constexpr Function EaseOutQuad{Ease::EaseOutQuad};
inline constexpr Function EaseInOutQuad{Ease::EaseInOutQuad};
inline constexpr Function EaseInCubic{Ease::EaseInCubic};
inline constexpr Function EaseOutCubic{Ease::EaseOutCubic};
inline constexpr Function EaseInOutCubic{Ease::EaseInOutCubic};
inline constexpr Function EaseInQuart{Ease::EaseInQuart};
inline constexpr Function EaseOutQuart{Ease::EaseOutQuart};
inline constexpr Function EaseInOutQuart{Ease::EaseInOutQuart};
inline constexpr Function EaseInQuint{Ease::EaseInQuint};
inline constexpr Function EaseOutQuint{Ease::EaseOutQuint};
inline constexpr Function EaseInOutQuint{Ease::EaseInOutQuint};
inline constexpr Function EaseInSine{Ease::EaseInSine};
inline constexpr Function EaseOutSine{Ease::EaseOutSine};
inline constexpr Function EaseInOutSine{Ease::EaseInOutSine};
inline constexpr Function EaseInExpo{Ease::EaseInExpo};
inline constexpr Function EaseOutExpo{Ease::EaseOutExpo};
inline constexpr Function EaseInOutExpo{Ease::EaseInOutExpo};
inline constexpr Function EaseInCirc{Ease::EaseInCirc};
inline constexpr Function EaseOutCirc{Ease::EaseOutCirc};
inline constexpr Function EaseInOutCirc{Ease::EaseInOutCirc};
inline constexpr Function Spring{Ease::Spring};
inline constexpr Function EaseInBounce{Ease::EaseInBounce};
inline constexpr Function EaseOutBounce{Ease::EaseOutBounce};
inline constexpr Function EaseInOutBounce{Ease::EaseInOutBounce};
inline constexpr Function EaseInBack{Ease::EaseInBack};
inline constexpr Function EaseOutBack{Ease::EaseOutBack};
inline constexpr Function EaseInOutBack{Ease::EaseInOutBack};
inline constexpr Function EaseInElastic{Ease::EaseInElastic};
inline constexpr Function EaseOutElastic{Ease::EaseOutElastic};
inline constexpr Function EaseInOutElastic{Ease::EaseInOutElastic};

}  // namespace Game::EasingFunction
