#pragma once

#include <vector>

#include "engine/core/tween.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// A series of sizes for a label that pops in.
class PerfectScaleAnimation final : public Engine::Config {
public:
    struct Step {
        float scale = 1.0f;
        float duration = 0.0f;  ///< Seconds.
        Engine::Curve ease = Engine::Ease::OutQuad;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;
    Engine::Sequence Use(Engine::Transform& item) const;

private:
    float _from = 0.0f;
    std::vector<Step> _steps;
};

}  // namespace Game
