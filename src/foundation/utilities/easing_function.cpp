/*
 * Evaluates easing curves through a table of shapes indexed by `Ease`. `Out` and `InOut` derive
 * their forms from an ease-in, so a family needs only one formula. The two getters check the index
 * and return an empty result for an unknown value.
 */
#include "foundation/utilities/easing_function.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Game::EasingFunction {
namespace {

using std::numbers::pi;

/// Runs from 0 to 1 as its argument does. Each family is given by its ease-in.
using Shape = double (*)(double);

template <int Exponent>
double Power(double v) {
    return std::pow(v, Exponent);
}

double Sine(double v) {
    return 1.0 - std::cos(v * pi / 2.0);
}

// Starts at 2^-10, about 0.001, rather than at exactly 0, and ends at exactly 1.
double Expo(double v) {
    return std::exp2(10.0 * (v - 1.0));
}

double Circ(double v) {
    // The derivative samples just past 1, where the root's argument would be negative without the
    // `max`.
    return 1.0 - std::sqrt(std::max(1.0 - v * v, 0.0));
}

double Bounce(double v) {
    // Four arcs, counted back from the end: where each has its top, and how far it rises.
    const double back = (1.0 - v) * 2.75;
    // At `v` = 0, `back` is 2.75 and the last arc gives 0.015625 - 0.125^2 = 0. At `v` = 1, `back`
    // is 0 and the first arc gives 1.
    const auto arc = [back](double top, double height) { return height - Power<2>(back - top); };
    if (back < 1.0) {
        return arc(0.0, 1.0);
    }
    if (back < 2.0) {
        return arc(1.5, 0.25);
    }
    return back < 2.5 ? arc(2.25, 0.0625) : arc(2.625, 0.015625);
}

template <bool IsDeep>
double Back(double v) {
    constexpr double Overshoot = IsDeep ? 1.70158 * 1.525 : 1.70158;
    return v * v * ((Overshoot + 1.0) * v - Overshoot);
}

double Elastic(double v) {
    constexpr double Period = 0.3;
    // At 0 the formula would give about -0.0005, so the ends are returned exactly.
    if (v == 0.0 || v == 1.0) {
        return v;
    }
    return -Expo(v) * std::sin((v - 1.0 - Period / 4.0) * 2.0 * pi / Period);
}

double Straight(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double Springy(double value) {
    const double v = Straight(value);
    const double swing = std::sin(v * pi * (0.2 + 2.5 * v * v * v)) * std::pow(1.0 - v, 2.2);
    return (swing + v) * (1.0 + 1.2 * (1.0 - v));
}

template <Shape In>
double Out(double v) {
    return 1.0 - In(1.0 - v);
}

template <Shape In>
double InOut(double v) {
    // Two half-size copies that meet at 0.5. With `Power<2>`, 0.25 gives 0.25 / 2 = 0.125 and 0.75
    // gives 1 - 0.125 = 0.875.
    return v < 0.5 ? In(2.0 * v) / 2.0 : 1.0 - In(2.0 - 2.0 * v) / 2.0;
}

/// In the order of `Ease`.
// clang-format off
constexpr std::array<Shape, 32> Shapes{
    Straight,
    Power<2>, Out<Power<2>>, InOut<Power<2>>,
    Power<3>, Out<Power<3>>, InOut<Power<3>>,
    Power<4>, Out<Power<4>>, InOut<Power<4>>,
    Power<5>, Out<Power<5>>, InOut<Power<5>>,
    Sine, Out<Sine>, InOut<Sine>,
    Expo, Out<Expo>, InOut<Expo>,
    Circ, Out<Circ>, InOut<Circ>,
    Springy,
    Bounce, Out<Bounce>, InOut<Bounce>,
    Back<false>, Out<Back<false>>, InOut<Back<true>>,
    Elastic, Out<Elastic>, InOut<Elastic>,
};
// clang-format on

bool IsKnown(Ease ease) {
    // A negative value turns into a huge one in the cast, so a single comparison covers both ends.
    return std::size_t(ease) < Shapes.size();
}

}  // namespace

float Function::operator()(float start, float end, float value) const {
    return float(start + (double(end) - start) * Shapes.at(std::size_t(ease))(value));
}

float Derivative::operator()(float start, float end, float value) const {
    // `Straight` is clamped, so the difference below would give only half the slope at 0 and at 1.
    if (ease == Ease::Linear) {
        return end - start;
    }
    constexpr double Step = 1e-6;
    const Shape shape = Shapes.at(std::size_t(ease));
    // A central difference. At the ends it samples slightly outside 0 to 1, so each shape must
    // accept such input.
    return float((end - start) * (shape(value + Step) - shape(value - Step)) / (2.0 * Step));
}

std::optional<Function> GetEasingFunction(Ease ease) {
    return IsKnown(ease) ? std::optional(Function{ease}) : std::nullopt;
}

std::optional<Derivative> GetEasingFunctionDerivative(Ease ease) {
    return IsKnown(ease) ? std::optional(Derivative{ease}) : std::nullopt;
}

}  // namespace Game::EasingFunction
