#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace Engine {

class WalkableMesh;

/// What a navigation mesh is made for. Lengths are in metres.
struct NavMeshSettings {
    LayerMask ground = LayerMask::All();     ///< The layers that can be walked on.
    LayerMask obstacles = LayerMask::All();  ///< The further layers that are in the way.
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float stepHeight = 0.15f;
    float cellSize = 0.1f;
    float minIslandArea = 2.0f;  ///< Smaller patches that are cut off are dropped; square metres.

    void Describe(Fields& fields);
};

/// Makes the navigation mesh from the scenery under its object: the solid, enabled colliders that
/// nothing carries. It bakes when it starts or is first asked, whichever comes first. Of several
/// surfaces, the one enabled last counts.
class NavMeshSurface final : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    void Describe(Fields& fields) override { _settings.Describe(fields); }

    void SetSettings(const NavMeshSettings& settings) { _settings = settings; }
    /// Bakes anew, after the scenery has changed. Agents keep their destinations.
    void Bake();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    /// Bakes it if that has not been done.
    const std::shared_ptr<WalkableMesh>& Mesh();

    NavMeshSettings _settings;
    std::shared_ptr<WalkableMesh> _mesh;  ///< Null where nothing is walkable.
    bool _isBaked = false;
};

/// Leaves the colliders on and under its object out of the navigation mesh: a door that will open.
class NavMeshIgnore final : public Component {};

}  // namespace Engine
