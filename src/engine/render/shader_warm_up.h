#pragma once

#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

enum class ShaderFamily { Meshes, Flats, Outlines, Sky, PostEffects };

/// Shaders to compile behind a loading screen, so that their first use causes no stutter.
class ShaderVariantCollection final : public Config {
public:
    void Describe(Fields& fields) override { fields("families", _families); }

    /// They are compiled over the next frames that are drawn.
    void WarmUp() const;

private:
    std::vector<ShaderFamily> _families = EnumValues<ShaderFamily>();
};

}  // namespace Engine
