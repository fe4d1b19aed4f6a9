/*
 * Turns a 64-bit state into 32-bit draws, from which the ranges and shapes are computed. The
 * functions in `Random` pass on to the one generator kept by the runtime, so they throw without a
 * runtime.
 */
#include "engine/core/random.h"

#include <limits>

#include "engine/core/system.h"

namespace Engine {

std::uint32_t RandomGenerator::Next() {
    // SplitMix64. The standard distributions differ between libraries, so none is used.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return std::uint32_t((bits ^ (bits >> 31)) >> 32);
}

// Scales a draw rather than taking a remainder. For 2 and 5 the span is 3, and a draw of 2^31
// gives step 1, so 3; for 5 and 2 the same draw gives 4.
int RandomGenerator::Range(int min, int max) {
    // In 64 bits, as the span between two ints can exceed an int.
    const std::int64_t span = std::int64_t(max) - min;
    const auto step = std::int64_t((std::uint64_t(Next()) * std::uint64_t(std::abs(span))) >> 32);
    return int(span < 0 ? min - step : min + step);
}

float RandomGenerator::Range(float min, float max) {
    const double t = double(Next()) / std::numeric_limits<std::uint32_t>::max();
    return float(min + (double(max) - min) * t);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Pi);
    // The square root spreads the points evenly over the area; without it they would crowd at the
    // centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    // Drawn in a statement of its own, as the order of operands is not fixed and would change the
    // sequence.
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Bands of equal height have equal areas on a sphere, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace Random {

void Seed(std::uint64_t seed) {
    Use<RandomGenerator>() = RandomGenerator(seed);
}
int Range(int min, int max) {
    return Use<RandomGenerator>().Range(min, max);
}
float Range(float min, float max) {
    return Use<RandomGenerator>().Range(min, max);
}
float Value() {
    return Use<RandomGenerator>().Value();
}
Vec2 InsideUnitCircle() {
    return Use<RandomGenerator>().InsideUnitCircle();
}

}  // namespace Random
}  // namespace Engine
