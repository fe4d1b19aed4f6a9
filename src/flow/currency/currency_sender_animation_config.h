#pragma once

#include "engine/core/curve.h"
#include "engine/scene/template.h"

namespace Game {

/// How the icons of a reward pop up and fly. Durations are seconds of game time.
class CurrencySenderAnimationConfig final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("prefab", prefab);
        fields("itemsCount", itemsCount);
        fields("spawnRadius", spawnRadius);
        fields("delayBetweenSpawns", delayBetweenSpawns);
        fields("startScaleDuration", startScaleDuration);
        fields("targetStartScale", targetStartScale);
        fields("startScaleCurve", startScaleCurve);
        fields("flightDuration", flightDuration);
        fields("flightMoveCurve", flightMoveCurve);
        fields("flightRotationTurnDuration", flightRotationTurnDuration);
        fields("flightRotationCurve", flightRotationCurve);
        fields("targetFlightScale", targetFlightScale);
        fields("flightScaleCurve", flightScaleCurve);
    }

    Engine::Template prefab;  ///< One icon.
    int itemsCount = 1;
    float spawnRadius = 0.0f;  ///< Canvas units.
    float delayBetweenSpawns = 0.0f;

    float startScaleDuration = 0.0f;
    float targetStartScale = 1.0f;
    Engine::Curve startScaleCurve;

    float flightDuration = 0.0f;
    Engine::Curve flightMoveCurve;
    float flightRotationTurnDuration = 0.0f;  ///< Of one full turn. 0: one turn in all.
    Engine::Curve flightRotationCurve;
    float targetFlightScale = 1.0f;
    Engine::Curve flightScaleCurve;
};

}  // namespace Game
