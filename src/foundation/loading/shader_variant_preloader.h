#pragma once

#include <vector>

#include "engine/render/shader_warm_up.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// Has shaders compiled behind the loading screen, so that the first match does not stutter.
class ShaderVariantPreloader final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("collections", _collections); }

    void Awake() override {
        for (const auto& collection : _collections) {
            if (collection) {
                collection->WarmUp();
            }
        }
    }

private:
    std::vector<Engine::Asset<Engine::ShaderVariantCollection>> _collections;
};

}  // namespace Game
