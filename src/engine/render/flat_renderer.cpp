/*
 * Enters blended renderers in the world's list while they are enabled, and gives them a helper
 * that draws one picture as a quad.
 */
#include "engine/render/flat_renderer.h"

#include "engine/render/render_world.h"

namespace Engine {

void FlatRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("lit", _lit);
}

void FlatRenderer::OnEnable() {
    RenderWorld::Get().flats.push_back(this);
}

void FlatRenderer::OnDisable() {
    std::erase(RenderWorld::Get().flats, this);
}

void FlatRenderer::AddPicture(DrawList& list, const DrawState& state, Vec3 centre, Vec3 right,
                              Vec3 up, Color color) {
    const Rgba32 bytes = Rgba32::From(color);
    // Judged after rounding to bytes, so a picture too faint to show adds no vertices.
    if (bytes.a > 0) {
        list.AddQuad(state, {{{centre - right + up, {0, 0}, bytes},
                              {centre + right + up, {1, 0}, bytes},
                              {centre + right - up, {1, 1}, bytes},
                              {centre - right - up, {0, 1}, bytes}}});
    }
}

}  // namespace Engine
