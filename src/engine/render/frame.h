#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/lighting/light_cube.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/post_effects.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/vector_math.h"
#include "engine/render/view.h"

namespace Engine {

/// A material and a renderer's overrides, boiled down to what the mesh shader needs.
struct Look {
    Color color;
    Vec3 emission;
    Vec3 rim;
    float vertexColor = 1.0f;
    Vec4 uvTransform{1.0f, 1.0f, 0.0f, 0.0f};  ///< Scale and offset.
    std::shared_ptr<const Texture> texture;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    bool glows = false;  ///< All of it shines through fog as emission does.
};

/// A mesh where it stands.
struct PosedMesh {
    std::shared_ptr<const Mesh> mesh;
    Mat4 toWorld;
    std::uint32_t firstJoint = 0;  ///< In `Frame::joints`; for a skinned mesh.
    bool skinned = false;
};

struct MeshDraw {
    PosedMesh posed;
    std::size_t part = 0;
    Look look;
    LightCube light{};  ///< Factors; for what is not baked.
    /// Lit ahead of time, in its vertices, and where `lightMap` is set also by that picture.
    bool baked = false;
    std::shared_ptr<const Texture> lightMap;
    float depth = 0.0f;
    float faceArea = 0.0f;  ///< For a baked chunk: see `BakedGeometry::Chunk`.
    bool foreground = false;
    /// For a blended mesh, how many indices of `Frame::flats` are drawn before it.
    std::uint32_t flatsBehind = 0;
    /// Unless zero, the draw takes that many of `Frame::chosenIndices`, from `firstChosen` on, in
    /// place of its part: the triangles of a baked chunk that may be seen.
    std::uint32_t chosenCount = 0;
    std::uint32_t firstChosen = 0;
};

struct OutlineDraw {
    std::vector<PosedMesh> meshes;
    Color color;
    Color fill;
    float width = 0.0f;  ///< Pixels.
    bool throughWalls = false;
};

struct SkyDraw {
    std::array<Vec3, 3> colors;  ///< Below, at the horizon, above.
    std::shared_ptr<const Texture> panorama;
    Color tint;
    float tiling = 1.0f;  ///< The panorama spans the whole sky divided by this, about +z.
};

/// Everything in one picture: culled, lit and sorted, as plain data. The scene fills it without
/// GL, and the GL drawer draws it without the scene.
struct Frame {
    /// Keeps the memory for the next picture.
    void Reset(int newWidth, int newHeight);
    /// Of meshes, not counting outlines.
    std::size_t TriangleCount() const;

    int width = 0;
    int height = 0;
    std::optional<View> view;  ///< Without a camera there is only the overlay.
    Vec3 background;           ///< Also the fog's colour.
    Vec2 fogRange;             ///< Start and end in metres; no fog unless the end is further.
    std::optional<SkyDraw> sky;

    std::vector<Mat4> joints;
    std::vector<std::uint32_t> chosenIndices;  ///< See `MeshDraw::chosenCount`.
    /// What moves, nearest first, and then the level, the smallest faces first.
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> blended;  ///< Furthest first.
    DrawList flats;                 ///< Furthest first.
    std::vector<OutlineDraw> outlines;
    PostEffects effects;
    DrawList overlay;
    std::vector<ShaderFamily> warmUp;  ///< To be got ready from this frame on.
    std::vector<std::shared_ptr<const Texture>> picturesToPrepare;  ///< For later frames.
    /// For a screen that is shown later in the level, kept with its pictures.
    std::vector<std::shared_ptr<const Texture>> picturesAhead;
};

}  // namespace Engine
