#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// The same seed gives the same draws on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    /// From `min` up to but excluding `max`; `min` when the two are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// Draws from the game's generator. What is only for show (particles, camera noise) keeps a
/// generator of its own, so that it cannot change the course of a match.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();

}  // namespace Random
}  // namespace Engine
