#include "engine/render/gl/warm_up_frames.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/render/soft_dot.h"
#include "engine/render/texture.h"

namespace Engine::Gl {
namespace {

constexpr int Size = WarmUpSide;

Frame EmptyFrame(int width = Size, int height = Size) {
    Frame frame;
    frame.Reset(width, height);
    frame.view.emplace(Vec3::Zero, Quat::Identity, 90.0f, 1.0f, 0.1f, 10.0f);
    frame.fogRange = {1.0f, 10.0f};
    frame.joints.emplace_back();
    return frame;
}

/// Baked is lit by its vertices and the light map, and vertex-lit by its vertices alone. Skinned
/// is drawn by the shaders of the rigid one, but its vertices come in another layout, for which
/// a software rasteriser makes code of its own.
enum class MeshKind { Rigid, Skinned, Baked, VertexLit };

PosedMesh Triangle(MeshKind kind) {
    MeshData data{.vertices = {{{-2, -2, 2}}, {{0, 2, 2}}, {{2, -2, 2}}}, .indices = {0, 1, 2}};
    if (kind == MeshKind::Skinned) {
        data.skin.resize(3);
        data.inverseBindPoses.resize(1);
    } else if (kind == MeshKind::Baked || kind == MeshKind::VertexLit) {
        data.light.resize(3);
    }
    return {.mesh = std::make_shared<Mesh>(std::move(data)), .skinned = kind == MeshKind::Skinned};
}

/// One kind, opaque or blended, to a frame, so that each frame costs little to draw.
std::vector<Frame> MeshFrames(const Asset<Texture>& picture) {
    std::vector<Frame> frames;
    for (const MeshKind kind :
         {MeshKind::Rigid, MeshKind::Skinned, MeshKind::Baked, MeshKind::VertexLit}) {
        const MeshDraw draw{
            .posed = Triangle(kind),
            .look = {.texture = picture},
            .baked = kind == MeshKind::Baked || kind == MeshKind::VertexLit,
            .lightMap = kind == MeshKind::Baked ? std::make_shared<Texture>(2, 3) : nullptr};
        for (std::vector<MeshDraw> Frame::* draws : {&Frame::opaque, &Frame::blended}) {
            (frames.emplace_back(EmptyFrame()).*draws).push_back(draw);
        }
    }
    return frames;
}

/// A software rasteriser makes code of its own for each side that is or is not a power of two.
/// The overlay is drawn with no world beneath it, as in the menus, and its pictures both as large
/// as they are or larger, and smaller, which are read in two ways (see `FlatPass`).
Frame FlatFrame(DrawList Frame::* list, int width, int height) {
    const auto picture = std::make_shared<Texture>(width, height);
    const auto atlas = std::make_shared<Texture>(2, 2, TextureFormat::Alpha);
    const std::array<DrawVertex, 4> quad{{{{0, 0, 2}}, {{0, 2, 2}}, {{2, 2, 2}}, {{2, 0, 2}}}};
    const std::array<DrawVertex, 4> shrunk{
        {{{0, 0, 2}, {0, 0}}, {{0, 1, 2}, {0, 1}}, {{1, 1, 2}, {1, 1}}, {{1, 0, 2}, {1, 0}}}};
    Frame frame = EmptyFrame();
    DrawList& flats = frame.*list;
    flats.AddQuad({}, quad);
    flats.AddQuad({.texture = picture}, quad);
    flats.AddQuad({.texture = atlas}, quad);
    flats.AddQuad({.texture = atlas, .distanceField = Engine::DistanceField{}}, quad);
    if (list == &Frame::flats) {
        flats.AddQuad({.texture = SoftDot()}, quad);  // Blob shadows and puffs, in the world alone.
    }
    if (list == &Frame::overlay) {
        flats.AddQuad({.texture = picture, .grey = true}, quad);
        flats.AddQuad({.texture = picture}, shrunk);
        flats.AddQuad({.texture = picture, .grey = true}, shrunk);
        frame.view.reset();
    }
    return frame;
}

std::vector<Frame> FlatFrames(DrawList Frame::* list) {
    return {FlatFrame(list, 2, 2), FlatFrame(list, 2, 3), FlatFrame(list, 3, 2),
            FlatFrame(list, 3, 3)};
}

Frame OutlineFrame(bool throughWalls) {
    Frame frame = EmptyFrame();
    frame.outlines.push_back({.meshes = {Triangle(MeshKind::Rigid), Triangle(MeshKind::Skinned)},
                              .width = 1.0f,
                              .throughWalls = throughWalls});
    return frame;
}

Frame SkyFrame(const Asset<Texture>& panorama) {
    Frame frame = EmptyFrame();
    frame.sky = {.panorama = panorama};
    return frame;
}

/// A software rasteriser makes code of its own for a picture of the screen with sides that are or
/// are not powers of two.
int SideLike(int screenSide) {
    const bool isPowerOfTwo = screenSide > 0 && (screenSide & (screenSide - 1)) == 0;
    return isPowerOfTwo ? Size : Size - 1;
}

Frame EffectsFrame(const PostEffects& effects, int screenWidth, int screenHeight) {
    Frame frame = EmptyFrame(SideLike(screenWidth), SideLike(screenHeight));
    frame.effects = effects;
    return frame;
}

}  // namespace

std::vector<Frame> WarmUpFrames(ShaderFamily family, int screenWidth, int screenHeight) {
    const auto picture = std::make_shared<Texture>(2, 2);
    switch (family) {
        case ShaderFamily::Meshes: {
            std::vector<Frame> frames = MeshFrames(nullptr);
            std::ranges::move(MeshFrames(picture), std::back_inserter(frames));
            return frames;
        }
        case ShaderFamily::Flats:
            return FlatFrames(&Frame::flats);
        case ShaderFamily::Overlay:
            return FlatFrames(&Frame::overlay);
        case ShaderFamily::Outlines:
            return {OutlineFrame(false), OutlineFrame(true)};
        case ShaderFamily::Sky:
            return {SkyFrame(nullptr), SkyFrame(picture)};
        case ShaderFamily::PostEffects:
            return {
                EffectsFrame({.vignette = {.intensity = 1.0f}}, screenWidth, screenHeight),
                EffectsFrame({.colorAdjustments = {.contrast = 1.0f}}, screenWidth, screenHeight),
                EffectsFrame({.lensDistortion = {.intensity = 1.0f}}, screenWidth, screenHeight)};
    }
    return {};
}

std::vector<Frame> WarmUpFrames(const WarmUpShare& share, int screenWidth, int screenHeight) {
    std::vector<Frame> frames = WarmUpFrames(share.family, screenWidth, screenHeight);
    const auto end = [&](int run) {
        return frames.begin() + std::ptrdiff_t(frames.size()) * run / share.runs;
    };
    return {std::make_move_iterator(end(share.run)), std::make_move_iterator(end(share.run + 1))};
}

}  // namespace Engine::Gl
