/*
 * Draws the 3-D world of one frame in a fixed order: opaque meshes, sky, blended meshes mixed with
 * flats, then outlines. Before the first draw, skinned meshes are posed on the processor into
 * `_poses` and `_facingParts`, which the later draws look up by mesh and first joint. Depth range,
 * depth writes and blending carry over from one step to the next, so moving a step changes what it
 * is drawn with. `Draw` sets the shared uniforms once, and the mesh, flat and outline draws all
 * read them.
 */
#include "engine/render/gl/world_pass.h"

#include <algorithm>

namespace Engine::Gl {
namespace {

/// Enough draws that handing them over costs little beside the drawing, and few enough that the
/// rasteriser starts early. On an idle machine 16 gave the shortest frames in play: 8 and 12 were
/// as quick, 32 some 7 % slower, and one part for the whole world 30 % slower.
constexpr int DrawsInPart = 16;

/// The share of the depth buffer that is kept for the foreground, in front of all the world.
constexpr float ForegroundDepth = 0.05f;

// The foreground takes depths 0 to 0.05 and the world 0.05 to 1, so a foreground mesh lies in
// front of a wall however close, yet is still sorted against other foreground meshes.
void UseDepthOf(bool foreground) {
    glDepthRangef(foreground ? 0.0f : ForegroundDepth, foreground ? ForegroundDepth : 1.0f);
}

void Enable(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace

WorldPass::WorldPass(ProgramCache& programs, GpuCache& cache, bool inParts)
    : _programs(programs), _cache(cache), _flats(programs, cache), _inParts(inParts) {}

void WorldPass::Draw(const Frame& frame) {
    // The fog goes out as its start and the inverse of its length: a range of 10 to 60 gives {10,
    // 0.02}. An empty or reversed range gives zero, not a division by zero.
    const float fogLength = frame.fogRange.y - frame.fogRange.x;
    _uniforms = {frame.view->ViewProjection(), frame.view->Eye(), frame.background,
                 fogLength > 0.0f ? Vec2(frame.fogRange.x, 1.0f / fogLength) : Vec2::Zero};
    _drawsInPart = 0;
    // All at once, ahead of the draws that read them.
    glBindBuffer(GL_ARRAY_BUFFER, _chosenIndices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame.chosenIndices.size() * sizeof(std::uint32_t)),
                 frame.chosenIndices.data(), GL_STREAM_DRAW);
    SkinPosedMeshes(frame);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    for (const MeshDraw& draw : frame.opaque) {
        DrawMesh(draw);
    }
    // The last opaque mesh may have left the foreground's range set, and the sky belongs to the
    // world.
    UseDepthOf(false);
    // From here on depth is tested but not written, so that blended things do not hide one
    // another.
    glDepthMask(GL_FALSE);
    if (frame.sky) {
        DrawSky(*frame.sky, *frame.view);
    }

    glEnable(GL_BLEND);
    _flats.Begin(frame.flats, _uniforms);
    for (const MeshDraw& draw : frame.blended) {
        _flats.DrawUpTo(draw.flatsBehind);
        DrawMesh(draw);
        // `DrawMesh` may have chosen the foreground's range, but the flats that follow lie in the
        // world.
        UseDepthOf(false);
    }
    _flats.DrawRest();

    int count = 0;
    for (const OutlineDraw& outline : frame.outlines) {
        // Stencil values run from 1 to 255 and then start again at 1, so 0 is never given out and
        // the marks of one outline do not bar the next.
        DrawOutline(frame, outline, count++ % 255 + 1);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void WorldPass::SkinPosedMeshes(const Frame& frame) {
    _poses.clear();
    _facingParts.clear();
    const auto add = [this](const PosedMesh& posed, bool outlined) {
        if (!posed.skinned) {
            return;
        }
        // Counts the earlier poses of the same mesh, so that each gets a place of its own in the
        // cache. Mesh A at joint 0, A at joint 40, B, then A at joint 40 again make copies 0, 1
        // and 0, and the last reuses the second.
        std::size_t copy = 0;
        for (SkinnedPose& pose : _poses) {
            if (pose.Is(posed)) {
                // One pose can serve both uses: outlining needs smooth normals, and drawing needs
                // the list of triangles that face the eye.
                pose.outlined = pose.outlined || outlined;
                pose.drawn = pose.drawn || !outlined;
                return;
            }
            copy += pose.posed->mesh == posed.mesh ? 1 : 0;
        }
        // This keeps a pointer into the frame, so the poses hold only while that frame is being
        // drawn.
        _poses.push_back({&posed, copy, outlined, !outlined});
    };
    for (const auto* draws : {&frame.opaque, &frame.blended}) {
        for (const MeshDraw& draw : *draws) {
            add(draw.posed, false);
        }
    }
    for (const OutlineDraw& outline : frame.outlines) {
        for (const PosedMesh& posed : outline.meshes) {
            add(posed, true);
        }
    }
    for (SkinnedPose& pose : _poses) {
        const std::shared_ptr<const Mesh>& mesh = pose.posed->mesh;
        const MeshData& data = mesh->Data();
        _skinned.resize(data.vertices.size());
        Skin(data,
             std::span(frame.joints).subspan(pose.posed->firstJoint, data.inverseBindPoses.size()),
             pose.outlined ? _cache.SmoothNormalsOf(mesh) : std::span<const Vec3>(), _skinned);
        _facing.clear();
        pose.firstPart = _facingParts.size();
        for (const MeshPart& part : data.parts) {
            const auto first = std::uint32_t(_facing.size());
            if (pose.drawn) {
                AppendFacing(std::span(data.indices).subspan(part.firstIndex, part.indexCount),
                             _skinned, frame.view->Eye(), Determinant(pose.posed->toWorld) < 0.0f,
                             _facing);
            }
            // Every part gets an entry, an empty one if the pose is only outlined, so that a part
            // is found at `firstPart` plus its number: part 1 of a pose that starts at 2 is entry
            // 3.
            _facingParts.emplace_back(first, std::uint32_t(_facing.size()) - first);
        }
        _cache.Pose(mesh, pose.copy, _skinned, _facing);
    }
}

const WorldPass::SkinnedPose* WorldPass::BindPosed(const Program& program, const PosedMesh& posed,
                                                   bool forOutline, bool facing) {
    if (!posed.skinned) {
        program.Set(Uniform::Model, posed.toWorld);
        _cache.Bind(posed.mesh, forOutline);
        return nullptr;
    }
    // This always finds one, since `SkinPosedMeshes` has gone through the same three lists of the
    // frame.
    const auto pose =
        std::ranges::find_if(_poses, [&](const SkinnedPose& pose) { return pose.Is(posed); });
    program.Set(Uniform::Model, Mat4{});  // Skinned into the world already.
    _cache.BindPose(posed.mesh, pose->copy, facing);
    return &*pose;
}

void WorldPass::DrawMesh(const MeshDraw& draw) {
    const Look& look = draw.look;
    const Program& program =
        _programs.Use(MeshShader, (look.texture ? Textured : 0u) | (draw.baked ? Baked : 0u) |
                                      (draw.lightMap ? LightMapped : 0u));
    _uniforms.SendTo(program);
    program.Set(Uniform::Color, look.color);
    program.Set(Uniform::Emission, look.emission);
    program.Set(Uniform::Glows, look.glows ? 1.0f : 0.0f);
    program.Set(Uniform::VertexColor, look.vertexColor);
    program.Set(Uniform::Coverage, look.blend == BlendMode::Additive ? 0.0f : 1.0f);
    if (look.texture) {
        program.Set(Uniform::UvTransform, look.uvTransform);
        _cache.Bind(BaseUnit, look.texture, Sampling::Tiled);
    }
    if (draw.lightMap) {
        _cache.Bind(LightMapUnit, draw.lightMap, Sampling::Exact);
    }
    if (!draw.baked) {
        program.Set(Uniform::LightCube, draw.light);
        program.Set(Uniform::RimColor, look.rim);
    }

    UseDepthOf(draw.foreground);
    Enable(GL_CULL_FACE, !look.doubleSided);
    // Front faces wind clockwise; a transform with a negative determinant mirrors the mesh and
    // turns that round.
    glFrontFace(Determinant(draw.posed.toWorld) < 0.0f ? GL_CCW : GL_CW);
    if (draw.chosenCount > 0) {
        _cache.BindWithIndices(draw.posed.mesh, _chosenIndices);
        DrawIndices(draw.firstChosen, draw.chosenCount);
    } else {
        // What culls back faces takes only the triangles of a skinned mesh that face the eye.
        const bool facing = !look.doubleSided;
        const SkinnedPose* pose = BindPosed(program, draw.posed, false, facing);
        const MeshPart& part = draw.posed.mesh->Data().parts[draw.part];
        const auto [first, count] = pose && facing ? _facingParts[pose->firstPart + draw.part]
                                                   : std::pair(part.firstIndex, part.indexCount);
        DrawIndices(first, count);
    }
    if (_inParts && ++_drawsInPart == DrawsInPart) {
        glFlush();
        _drawsInPart = 0;
    }
}

void WorldPass::DrawSky(const SkyDraw& sky, const View& view) {
    const Program& program = _programs.Use(SkyShader, sky.panorama ? Textured : 0u);
    const std::array axes{view.Right() * view.HalfSize().x, view.Up() * view.HalfSize().y,
                          view.Forward()};
    program.Set(Uniform::ViewAxes, axes);
    program.Set(Uniform::SkyColors, sky.colors);
    program.Set(Uniform::Color, sky.tint);
    if (sky.panorama) {
        // Tiling spreads from the middle of the panorama: with a tiling of 2 the offset is -0.5,
        // and 0.5 still maps to 2 * 0.5 - 0.5 = 0.5.
        const float offset = 0.5f - 0.5f * sky.tiling;
        program.Set(Uniform::UvTransform, Vec4{sky.tiling, sky.tiling, offset, offset});
        _cache.Bind(BaseUnit, sky.panorama, Sampling::Exact);
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void WorldPass::DrawOutline(const Frame& frame, const OutlineDraw& outline, int stencilValue) {
    // Each pixel is taken once: by the silhouette, or else by the swollen hull around it.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, stencilValue, 0xFF);
    // The silhouette is marked even where the depth test fails, so that the hull never shows
    // inside it behind a wall.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glDisable(GL_CULL_FACE);
    if (outline.throughWalls) {
        // Both ends are equal, which flattens the outline to depth 0.05. With `GL_LEQUAL` that
        // passes against all of the world, but not against foreground meshes nearer than that.
        glDepthRangef(ForegroundDepth, ForegroundDepth);
    }
    const bool filled = outline.throughWalls && outline.fill.a > 0.0f;
    // Without a fill, this pass writes the stencil alone.
    glColorMask(filled, filled, filled, filled);
    DrawHulls(frame, outline, outline.fill, 0.0f);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Hull pixels that fail the depth test stay unmarked now, so a nearer piece of the hull can
    // still take them.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    DrawHulls(frame, outline, outline.color, outline.width);

    glDisable(GL_STENCIL_TEST);
    UseDepthOf(false);
}

void WorldPass::DrawHulls(const Frame& frame, const OutlineDraw& outline, const Color& color,
                          float width) {
    for (const PosedMesh& posed : outline.meshes) {
        const Program& program = _programs.Use(OutlineShader, 0u);
        _uniforms.SendTo(program);
        program.Set(Uniform::Color, color);
        // The width turns from pixels into clip units, which span 2 across the frame: 3 pixels of
        // 1920 are 3 / 1920 * 2 = 0.003125. A width of 0 gives the plain silhouette.
        program.Set(Uniform::Width,
                    Vec2{width / float(frame.width), width / float(frame.height)} * 2.0f);
        BindPosed(program, posed, true);
        DrawIndices(0, posed.mesh->Data().indices.size());
    }
}

}  // namespace Engine::Gl
