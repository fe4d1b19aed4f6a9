#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A glyph's closed contours, in texels, from which its distance field is measured exactly.
/// FreeType's own fields take several times as long, enough for a new screen to stutter, and their
/// edges wobble when enlarged.
class GlyphOutline {
public:
    void MoveTo(Vec2 point) { _pen = point; }
    void LineTo(Vec2 end);
    void CurveTo(Vec2 control, Vec2 end);
    void CurveTo(Vec2 first, Vec2 second, Vec2 end);

    /// The distances from the outline, positive inside and `reach` at most, at the centres of a
    /// grid of texels whose bottom left corner is `corner`. Rows run from the bottom.
    std::vector<float> Distances(Vec2 corner, int width, int height, float reach) const;

private:
    struct Segment {
        Vec2 from;
        Vec2 to;
    };
    struct Crossing {
        float x;
        int direction;
    };

    std::vector<Crossing> CrossingsAt(float y) const;
    static bool IsInside(const std::vector<Crossing>& crossings, float x);
    /// Where contours overlap, a segment has ink on both sides and is no edge.
    bool IsBuried(Segment segment) const;

    std::vector<Segment> _segments;
    Vec2 _pen;
};

}  // namespace Engine
