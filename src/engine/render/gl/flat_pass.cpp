#include "engine/render/gl/flat_pass.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Engine::Gl {

namespace {

/// Whether no triangle of the batch spreads more than one texel of its picture over a pixel, along
/// either axis of the screen; its positions must be pixels.
bool IsEnlarged(const DrawList& list, const DrawList::Batch& batch) {
    const Vec2 texels{float(batch.state.texture->Width()), float(batch.state.texture->Height())};
    const std::span<const DrawVertex> vertices = list.Vertices();
    const std::span<const std::uint32_t> indices =
        list.Indices().subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const DrawVertex& a = vertices[indices[first]];
        const DrawVertex& b = vertices[indices[first + 1]];
        const DrawVertex& c = vertices[indices[first + 2]];
        const Vec2 ab{b.position.x - a.position.x, b.position.y - a.position.y};
        const Vec2 ac{c.position.x - a.position.x, c.position.y - a.position.y};
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (area == 0.0f) {
            continue;  // Covers no pixel.
        }
        // The texels that a step of one pixel to the right, and one up, moves across.
        const Vec2 toB = (b.uv - a.uv) * texels;
        const Vec2 toC = (c.uv - a.uv) * texels;
        const Vec2 right = (toB * ac.y - toC * ab.y) / area;
        const Vec2 up = (toC * ab.x - toB * ac.x) / area;
        if (Dot(right, right) > 1.0f || Dot(up, up) > 1.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace

void PassUniforms::SendTo(const Program& program) const {
    program.Set(Uniform::ViewProjection, viewProjection);
    program.Set(Uniform::Eye, eye);
    program.Set(Uniform::FogColor, fogColor);
    program.Set(Uniform::FogRange, fogRange);
}

void DrawIndices(std::size_t first, std::size_t count) {
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
}

FlatPass::FlatPass(ProgramCache& programs, GpuCache& cache, bool isOnScreen)
    : _programs(programs), _cache(cache), _isOnScreen(isOnScreen) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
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
    if (list.Indices().empty()) {
        return;
    }
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.Indices().size_bytes()),
                 list.Indices().data(), GL_STREAM_DRAW);
}

void FlatPass::DrawUpTo(std::size_t indexCount) {
    if (_nextIndex >= indexCount) {
        return;
    }
    glBindVertexArray(_layout);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    _sent.clear();
    _applied = nullptr;
    while (_nextIndex < indexCount) {
        const DrawList::Batch& batch = _list->Batches()[_nextBatch];
        const std::size_t batchEnd = batch.firstIndex + batch.indexCount;
        const std::size_t end = std::min(batchEnd, indexCount);
        Apply(batch.state, SamplingOf(batch));
        DrawIndices(_nextIndex, end - _nextIndex);
        _nextIndex = end;
        _nextBatch += end == batchEnd ? 1 : 0;
    }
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
    return _sent.back();
}

Sampling FlatPass::SamplingOf(const DrawList::Batch& batch) const {
    const bool isAtlas =
        batch.state.texture && batch.state.texture->Format() == TextureFormat::Alpha;
    return isAtlas || (batch.state.texture && _isOnScreen && IsEnlarged(*_list, batch))
               ? Sampling::Exact
               : Sampling::Clamped;
}

void FlatPass::Apply(const DrawState& state, Sampling sampling) {
    const DrawState* const before = std::exchange(_applied, &state);
    const Sampling samplingBefore = std::exchange(_appliedSampling, sampling);
    const bool isField = state.texture && state.distanceField;
    const unsigned features = (isField         ? DistanceField
                               : state.texture ? Textured
                                               : 0u) |
                              (state.grey ? Grey : 0u) |
                              (_uniforms.fogRange.y > 0.0f ? Fogged : 0u);
    const Program& program = _programs.Use(FlatShader, features);
    SentValues& sent = SentTo(program);
    const float coverage = state.additive ? 0.0f : 1.0f;
    if (sent.coverage != coverage) {
        program.Set(Uniform::Coverage, coverage);
        sent.coverage = coverage;
    }
    if (isField && sent.softness != state.distanceField->softness) {
        program.Set(Uniform::DistanceField, state.distanceField->softness);
        sent.softness = state.distanceField->softness;
    }
    if (state.texture &&
        (!before || before->texture != state.texture || samplingBefore != sampling)) {
        _cache.Bind(BaseUnit, state.texture, sampling);
    }
    if (before && before->clip == state.clip) {
        return;
    }
    if (state.clip) {
        const auto pixel = [](float position) { return RoundToInt(Clamp(position, 0.0f, 1e6f)); };
        const int left = pixel(state.clip->min.x);
        const int bottom = pixel(state.clip->min.y);
        glEnable(GL_SCISSOR_TEST);
        glScissor(left, bottom, std::max(pixel(state.clip->max.x) - left, 0),
                  std::max(pixel(state.clip->max.y) - bottom, 0));
    } else if (before) {
        glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace Engine::Gl
