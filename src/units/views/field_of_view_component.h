#pragma once

#include "units/views/unit_component.h"

namespace Game {

struct FieldOfViewComponent final : UnitComponent {
    void Describe(Engine::Fields& fields) override {
        fields("angle", Angle);
        fields("castCount", CastCount);
        fields("distance", Distance);
        fields("minDistanceToRotate", MinDistanceToRotate);
        fields("castLayer", CastLayer);
    }

    float Angle = 0.0f;  ///< The full opening.
    int CastCount = 3;
    float Distance = 0.0f;
    float MinDistanceToRotate = 0.0f;  ///< With no more room than this ahead, it is boxed in.
    Engine::LayerMask CastLayer;       ///< What blocks its sight, and whom it can see.
};

}  // namespace Game
