#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class BakedGeometry;
class Light;
class MeshRenderer;

/// Merges the rigid meshes under its object and bakes its scene's lights into them, with shadows
/// and dark corners. The same light then falls on whatever moves among them, and what their walls
/// hide is not drawn. Floors must lie at y = 0.
///
/// It bakes when it is first drawn, so a game without a picture never pays for it. From then on,
/// moving or hiding those meshes has no effect; changing their shared materials still has.
class StaticGeometry final : public Component {
public:
    void Describe(Fields& fields) override { fields("wallHeight", _wallHeight); }
    void OnEnable() override;
    void OnDisable() override;

    bool IsBaked() const { return _baked != nullptr; }
    /// Bakes, unless it has done so since it was enabled.
    BakedGeometry& Baked();

private:
    /// Hands the meshes and lights over to the bake, or back.
    void MarkBaked(bool isBaked);

    float _wallHeight = 3.0f;  ///< Upright surfaces closed up to here hide what is behind them.
    std::shared_ptr<BakedGeometry> _baked;
    std::vector<Handle<MeshRenderer>> _renderers;
    std::vector<Handle<Light>> _lights;
};

/// Keeps its object and all under it out of a `StaticGeometry`: they may move, change or vanish.
class Movable final : public Component {};

}  // namespace Engine
