#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_cache.h"

namespace Engine::Gl {

/// The values that all programs of one pass share.
struct PassUniforms {
    Mat4 viewProjection;
    Vec3 eye;
    Vec3 fogColor;
    Vec2 fogRange;  ///< Start, and one over the length; zero for no fog.

    void SendTo(const Program& program) const;
};

/// Draws one `DrawList`, in as many pieces as the caller needs to put other things in between.
class FlatPass {
public:
    /// `isOnScreen` says that the list's positions are pixels, as on the overlay, and that it is
    /// drawn in one piece. There batches of one state share a draw call wherever what lies between
    /// them does not overlap the later one, which changes no pixel. And a picture that no triangle
    /// of its batch shows smaller than it is, such as a shade stretched over the screen, is read
    /// from its full-size level alone: the mip levels would give the same texels, but a software
    /// rasteriser takes a third longer to filter them.
    FlatPass(ProgramCache& programs, GpuCache& cache, bool isOnScreen = false);

    /// The list must stay as it is until it has been drawn to its end.
    void Begin(const DrawList& list, const PassUniforms& uniforms);
    /// Draws what has not been drawn yet of the first `indexCount` indices. A list on the screen
    /// is drawn whole, by `DrawRest`.
    void DrawUpTo(std::size_t indexCount);
    void DrawRest() { DrawUpTo(_drawnIndices.size()); }

private:
    /// What a program has been sent since the start of the current piece.
    struct SentValues {
        const Program* program = nullptr;
        float coverage = 0.0f;
        float softness = 0.0f;
    };

    Sampling SamplingOf(const DrawList::Batch& batch) const;
    /// Changes only what differs from the batch before in the same piece.
    void Apply(const DrawState& state, Sampling sampling);
    SentValues& SentTo(const Program& program);

    ProgramCache& _programs;
    GpuCache& _cache;
    bool _isOnScreen;
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
    const DrawList* _list = nullptr;
    /// The list's own, or on the screen those joined.
    std::span<const DrawList::Batch> _drawnBatches;
    std::span<const std::uint32_t> _drawnIndices;
    std::vector<DrawList::Batch> _joinedBatches;
    std::vector<std::uint32_t> _joinedIndices;
    PassUniforms _uniforms;
    std::size_t _nextBatch = 0;
    std::size_t _nextIndex = 0;
    // Within one piece nothing else touches GL, so what was set stays set.
    std::vector<SentValues> _sent;
    const DrawState* _applied = nullptr;
    Sampling _appliedSampling = Sampling::Clamped;
};

/// Draws a run of the bound vertex array's indices as triangles.
void DrawIndices(std::size_t first, std::size_t count);

}  // namespace Engine::Gl
