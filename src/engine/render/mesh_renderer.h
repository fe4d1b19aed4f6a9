#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    /// "mesh" is "cube" or "quad" (one metre, centred; the quad faces +z), or a node of a model,
    /// "models/desk.glb#Drawer", which brings its materials along.
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const Asset<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Asset<const Mesh> mesh) { _mesh = std::move(mesh); }
    Bounds WorldBounds() const override;

    /// Appends the matrix of each joint; none for a rigid mesh.
    virtual void AppendJoints(std::vector<Mat4>&) const {}
    /// It lies under a `Foreground`.
    bool IsForeground() const { return _isForeground; }
    /// A `StaticGeometry` draws it now.
    bool IsBaked() const { return _isBaked; }

private:
    friend class StaticGeometry;

    void UseMeshNamed(const std::string& name);

    Asset<const Mesh> _mesh;
    bool _isForeground = false;
    bool _isBaked = false;
};

/// Draws a mesh that bends with other objects, its joints. Its own pose does not count.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

    /// Follows the joints, also those of a ragdoll.
    Bounds WorldBounds() const override;
    void AppendJoints(std::vector<Mat4>& matrices) const override;

private:
    /// Falls back on this object for a joint that is gone.
    const Mat4& JointToWorld(std::size_t joint) const;

    std::vector<Handle<Transform>> _joints;
};

/// Meshes under this object are drawn in front of all others, so that first-person hands never
/// sink into a wall. They are lit as the camera's place is.
class Foreground final : public Component {
public:
    void Describe(Fields& fields) override { fields("eye", _eye); }

    /// With an `eye`, they are hidden from a camera that has left that place.
    bool ShowsFrom(Vec3 camera) const {
        return !_eye || Distance(camera, _eye->Position()) < Reach;
    }

private:
    static constexpr float Reach = 0.15f;  ///< Metres; more than any shake.

    Handle<Transform> _eye;
};

}  // namespace Engine
