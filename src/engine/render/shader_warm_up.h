#pragma once

#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// `Flats` are the sprites, decals and particles of the world; the `Overlay` is what lies over it,
/// such as the screens of the menus.
enum class ShaderFamily { Meshes, Flats, Overlay, Outlines, Sky, PostEffects };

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
