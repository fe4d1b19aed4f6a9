/*
 * Draws a list of flat triangles batch by batch, sparing draw calls and state changes where the
 * picture stays the same. Begin takes the list, joins its batches if it is on the screen, and
 * uploads vertices and indices. DrawUpTo then walks the batches from where the call before
 * stopped, picking a sampling and applying the state ahead of each draw. The position in the list
 * carries over between those calls, but the record of what GL was told starts afresh in each,
 * since other drawing may have come between.
 */
#include "engine/render/gl/flat_pass.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "engine/render/soft_dot.h"

namespace Engine::Gl {

namespace {

/// Whether no triangle of the batch spreads more than one texel of its picture over a pixel, along
/// either axis of the screen; its positions must be pixels.
bool IsEnlarged(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                const DrawList::Batch& batch) {
    const Vec2 texels{float(batch.state.texture->Width()), float(batch.state.texture->Height())};
    indices = indices.subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const DrawVertex& a = vertices[indices[first]];
        const DrawVertex& b = vertices[indices[first + 1]];
        const DrawVertex& c = vertices[indices[first + 2]];
        const Vec2 ab{b.position.x - a.position.x, b.position.y - a.position.y};
        const Vec2 ac{c.position.x - a.position.x, c.position.y - a.position.y};
        // Twice the signed area. Its sign cancels in the divisions below, so either winding gives
        // the same steps.
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (area == 0.0f) {
            continue;  // Covers no pixel.
        }
        // The texels that a step of one pixel to the right, and one up, moves across.
        const Vec2 toB = (b.uv - a.uv) * texels;
        const Vec2 toC = (c.uv - a.uv) * texels;
        // Solves for the texel step from the two edges. With 64 texels over 128 pixels, ab = (128,
        // 0), ac = (0, 128), toB = (64, 0) and toC = (0, 64), so right is 64 * 128 / 16384 = 0.5
        // texels.
        const Vec2 right = (toB * ac.y - toC * ab.y) / area;
        const Vec2 up = (toC * ab.x - toB * ac.x) / area;
        // Squared lengths against a squared limit of one; exactly one texel per pixel still
        // passes.
        if (Dot(right, right) > 1.0f || Dot(up, up) > 1.0f) {
            return false;
        }
    }
    return true;
}

/// The corners of a batch's triangles, which hold every pixel that they cover.
Rect BoundsOf(const DrawList& list, const DrawList::Batch& batch) {
    // Starts inside out, so that the first corner sets both ends. A batch without indices stays so
    // and overlaps no ordinary rectangle.
    Rect bounds{Vec2::One * std::numeric_limits<float>::max(),
                Vec2::One * std::numeric_limits<float>::lowest()};
    for (const std::uint32_t index : list.Indices().subspan(batch.firstIndex, batch.indexCount)) {
        const Vec3 corner = list.Vertices()[index].position;
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that only touch count as overlapping, which can cost a join but not the order.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// The batches of a list on the screen, where those of one state are drawn together wherever no
/// batch between them overlaps the later one: only where they overlap does their order show. A
/// screen of markers, each a pin, an icon and a label, then takes three draw calls, not three each.
void Join(const DrawList& list, std::vector<DrawList::Batch>& joined,
          std::vector<std::uint32_t>& indices) {
    const std::span<const DrawList::Batch> batches = list.Batches();
    std::vector<std::size_t> firstOfGroup;
    std::vector<Rect> groupBounds;
    std::vector<std::size_t> groupOf(batches.size());
    for (std::size_t batch = 0; batch < batches.size(); ++batch) {
        const Rect bounds = BoundsOf(list, batches[batch]);
        std::size_t group = firstOfGroup.size();
        // Joining a group moves the batch ahead of all groups after it, so the search runs from
        // the newest back and ends at the first one that the batch overlaps.
        for (std::size_t earlier = firstOfGroup.size(); earlier-- > 0;) {
            // Tested before the overlap, because a batch may lie over its own group: its indices
            // are added after the group's, which keeps their order.
            if (batches[firstOfGroup[earlier]].state == batches[batch].state) {
                group = earlier;
                break;
            }
            if (Overlap(bounds, groupBounds[earlier])) {
                break;
            }
        }
        if (group == firstOfGroup.size()) {
            firstOfGroup.push_back(batch);
            groupBounds.push_back(bounds);
        } else {
            Rect& grown = groupBounds[group];
            // The union may take in empty space between the members, so a later batch may be kept
            // from passing this group needlessly, but does not pass it wrongly.
            grown = {{std::min(grown.min.x, bounds.min.x), std::min(grown.min.y, bounds.min.y)},
                     {std::max(grown.max.x, bounds.max.x), std::max(grown.max.y, bounds.max.y)}};
        }
        groupOf[batch] = group;
    }
    joined.clear();
    indices.clear();
    for (std::size_t group = 0; group < firstOfGroup.size(); ++group) {
        const auto start = static_cast<std::uint32_t>(indices.size());
        for (std::size_t batch = firstOfGroup[group]; batch < batches.size(); ++batch) {
            if (groupOf[batch] == group) {
                const auto own =
                    list.Indices().subspan(batches[batch].firstIndex, batches[batch].indexCount);
                indices.insert(indices.end(), own.begin(), own.end());
            }
        }
        // The joined batches follow each other without gaps from index 0, as DrawUpTo needs to
        // step from one to the next.
        joined.push_back({batches[firstOfGroup[group]].state, start,
                          static_cast<std::uint32_t>(indices.size()) - start});
    }
}

}  // namespace

void PassUniforms::SendTo(const Program& program) const {
    program.Set(Uniform::ViewProjection, viewProjection);
    program.Set(Uniform::Eye, eye);
    program.Set(Uniform::FogColor, fogColor);
    program.Set(Uniform::FogRange, fogRange);
}

void DrawIndices(std::size_t first, std::size_t count) {
    // GL takes the start as a byte offset into the bound index buffer: first = 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

FlatPass::FlatPass(ProgramCache& programs, GpuCache& cache, bool isOnScreen)
    : _programs(programs), _cache(cache), _isOnScreen(isOnScreen) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The vertex array remembers this binding, so later calls get the index buffer by binding the
    // layout alone. The binding of the vertex buffer is not part of it, hence Begin binds that
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    SetAttribute(PositionSlot, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    SetAttribute(UvSlot, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    SetAttribute(ColorSlot, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
    SetAttribute(FieldEdgeSlot, 1, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, fieldEdge));
}

void FlatPass::Begin(const DrawList& list, const PassUniforms& uniforms) {
    _list = &list;
    _uniforms = uniforms;
    _nextBatch = 0;
    _nextIndex = 0;
    _drawnBatches = list.Batches();
    _drawnIndices = list.Indices();
    // Nothing to upload; DrawRest then returns at once, as both its count and the position are 0.
    if (list.Indices().empty()) {
        return;
    }
    if (_isOnScreen) {
        Join(list, _joinedBatches, _joinedIndices);
        _drawnBatches = _joinedBatches;
        _drawnIndices = _joinedIndices;
    }
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // Joining only reorders indices, so the vertices go up as the list has them.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_drawnIndices.size_bytes()),
                 _drawnIndices.data(), GL_STREAM_DRAW);
}

void FlatPass::DrawUpTo(std::size_t indexCount) {
    if (_nextIndex >= indexCount) {
        return;
    }
    glBindVertexArray(_layout);
    // What was drawn between two pieces may have left other settings. The scissor test must be off
    // here because Apply takes a first batch without a clip to need no call.
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    _sent.clear();
    _applied = nullptr;
    while (_nextIndex < indexCount) {
        const DrawList::Batch& batch = _drawnBatches[_nextBatch];
        const std::size_t batchEnd = batch.firstIndex + batch.indexCount;
        // A piece may end inside a batch. With batches of 6 and 12 indices, DrawUpTo(12) draws 0
        // to 6 and 6 to 12 and stays on the second batch, so that the next call resumes at 12.
        const std::size_t end = std::min(batchEnd, indexCount);
        Apply(batch.state, SamplingOf(batch));
        DrawIndices(_nextIndex, end - _nextIndex);
        _nextIndex = end;
        _nextBatch += end == batchEnd ? 1 : 0;
    }
    // A scissor left on would also cut later drawing and clears.
    glDisable(GL_SCISSOR_TEST);
}

FlatPass::SentValues& FlatPass::SentTo(const Program& program) {
    const auto sent = std::ranges::find(_sent, &program, &SentValues::program);
    if (sent != _sent.end()) {
        return *sent;
    }
    _uniforms.SendTo(program);
    // Values that no state asks for, so that the first of each is sent.
    _sent.push_back({.program = &program, .coverage = -1.0f, .softness = -1.0f});
    // The reference holds only until another program is added, so it should not be kept beyond one
    // batch.
    return _sent.back();
}

Sampling FlatPass::SamplingOf(const DrawList::Batch& batch) const {
    const bool isAtlas =
        batch.state.texture && batch.state.texture->Format() == TextureFormat::Alpha;
    // The test for enlargement needs positions in pixels, hence only on the screen. A joined batch
    // passes only if the triangles of all its members do.
    return isAtlas || (batch.state.texture && _isOnScreen &&
                       IsEnlarged(_list->Vertices(), _drawnIndices, batch))
               ? Sampling::Exact
               : Sampling::Clamped;
}

void FlatPass::Apply(const DrawState& state, Sampling sampling) {
    const DrawState* const before = std::exchange(_applied, &state);
    const Sampling samplingBefore = std::exchange(_appliedSampling, sampling);
    const bool isField = state.texture && state.distanceField;
    const bool isSoftDot = state.texture == SoftDot();  // Needs no picture.
    const unsigned features = (isField         ? DistanceField
                               : isSoftDot     ? SoftDisc
                               : state.texture ? Textured
                                               : 0u) |
                              (state.grey ? Grey : 0u) |
                              (_uniforms.fogRange.y > 0.0f ? Fogged : 0u);
    const Program& program = _programs.Use(FlatShader, features);
    SentValues& sent = SentTo(program);
    // Under the blending that FrameDrawer sets, GL_ONE and GL_ONE_MINUS_SRC_ALPHA, an alpha of 0
    // adds the colour to what is there. Additive batches thus need another uniform value, not
    // another blend state.
    const float coverage = state.additive ? 0.0f : 1.0f;
    if (sent.coverage != coverage) {
        program.Set(Uniform::Coverage, coverage);
        sent.coverage = coverage;
    }
    if (isField && sent.softness != state.distanceField->softness) {
        program.Set(Uniform::DistanceField, state.distanceField->softness);
        sent.softness = state.distanceField->softness;
    }
    if (state.texture && !isSoftDot &&
        (!before || before->texture != state.texture || samplingBefore != sampling)) {
        _cache.Bind(BaseUnit, state.texture, sampling);
    }
    if (before && before->clip == state.clip) {
        return;
    }
    if (state.clip) {
        // Clamped before rounding, so that a huge or negative edge still fits an int.
        const auto pixel = [](float position) { return RoundToInt(Clamp(position, 0.0f, 1e6f)); };
        const int left = pixel(state.clip->min.x);
        const int bottom = pixel(state.clip->min.y);
        glEnable(GL_SCISSOR_TEST);
        // GL rejects a negative size, so a clip that is inside out becomes an empty one and hides
        // the batch.
        glScissor(left, bottom, std::max(pixel(state.clip->max.x) - left, 0),
                  std::max(pixel(state.clip->max.y) - bottom, 0));
    } else if (before) {
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace Engine::Gl
