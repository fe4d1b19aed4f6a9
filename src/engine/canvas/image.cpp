/*
 * Draws a sprite, or a plain rectangle if there is none, as patches that each pair a rectangle
 * with a part of the texture. `Paint` first picks the patches: one for a stretched, contained or
 * covering picture, up to nine for one that keeps its borders. A full image is painted as quads,
 * reduced to the sprite's visible parts where it is enlarged. A partly filled one becomes
 * outlines, which `Cut` trims along straight lines before they are painted as polygons.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/canvas/painter.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

/// A rectangle of the image and the part of the texture that it shows.
struct Patch {
    Rect rect;
    // `uv.min` belongs to `rect.min`, the lower left corner. There v is 1, since it runs
    // downwards, so `uv.min.y` is normally above `uv.max.y`.
    Rect uv{{0.0f, 1.0f}, {1.0f, 0.0f}};
};

using Outline = std::vector<PaintVertex>;

/// What lies on the side of a line that `inward` points to.
struct HalfPlane {
    Vec2 point;
    Vec2 inward;
};

Outline OutlineOf(const Patch& patch) {
    const auto& [rect, uv] = patch;
    return {{rect.min, uv.min},
            {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
            {rect.max, uv.max},
            {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
}

// Walks the edges of a convex outline: corners on the kept side stay, and an edge that crosses the
// line adds a corner there. An outline wholly on the other side comes back empty.
Outline Cut(const Outline& outline, HalfPlane keep) {
    Outline kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const PaintVertex& from = outline[i];
        const PaintVertex& to = outline[(i + 1) % outline.size()];
        const float fromDepth = Dot(from.position - keep.point, keep.inward);
        const float toDepth = Dot(to.position - keep.point, keep.inward);
        if (fromDepth >= 0.0f) {
            kept.push_back(from);
        }
        if ((fromDepth >= 0.0f) != (toDepth >= 0.0f)) {
            // One depth is negative and the other is not, so the divisor cannot be zero. Depths of
            // 3 and -1 cross at 0.75 of the edge.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

Patch Contained(Rect rect, Vec2 picture) {
    // The tighter axis decides: a 200 by 100 picture in a 100 by 100 rectangle is scaled by 0.5,
    // to 100 by 50.
    const float scale = std::min(rect.Size().x / picture.x, rect.Size().y / picture.y);
    const Vec2 half = picture * (scale / 2.0f);
    return {{rect.Center() - half, rect.Center() + half}};
}

Patch Covering(Rect rect, Vec2 picture) {
    const Vec2 ratio{rect.Size().x / picture.x, rect.Size().y / picture.y};
    // A 200 by 100 picture in a 100 by 100 rectangle has the ratios 0.5 and 1, so its full height
    // shows and u runs from 0.25 to 0.75.
    const Vec2 half = ratio / (2.0f * std::max(ratio.x, ratio.y));
    return {rect, {{0.5f - half.x, 0.5f + half.y}, {0.5f + half.x, 0.5f - half.y}}};
}

/// Where the borders have no room they all shrink alike, which keeps round corners round.
float BorderScaleIn(Vec2 size, Margins border, float wanted) {
    const Vec2 total = border.Total();
    // Borders of 40 in a width of 20 bring the scale down to 0.5. An axis without borders sets no
    // bound, which also avoids dividing by zero.
    return std::min({wanted, total.x > 0.0f ? size.x / total.x : wanted,
                     total.y > 0.0f ? size.y / total.y : wanted});
}

std::vector<Patch> Sliced(Rect rect, const Sprite& sprite, float scale) {
    const Margins& border = sprite.border;
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const Vec2 points[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // These do not depend on `scale`: a left border of 10 in a sprite 40 wide ends at u 0.25,
    // however thick it is drawn.
    const Vec2 uvs[] = {{0.0f, 1.0f},
                        {low.x / sprite.size.x, 1.0f - low.y / sprite.size.y},
                        {1.0f - high.x / sprite.size.x, high.y / sprite.size.y},
                        {1.0f, 0.0f}};
    std::vector<Patch> patches;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Leaves out slices without area, such as the left column of a sprite that has no left
            // border.
            if (points[x + 1].x > points[x].x && points[y + 1].y > points[y].y) {
                patches.push_back({{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                                   {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}});
            }
        }
    }
    return patches;
}

bool Turns(ImageFill fill) {
    return fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise;
}

/// The part of `rect` that a straight fill covers, but no less than `least`.
Rect FilledPart(Rect rect, ImageFill fill, float amount, Vec2 least) {
    // At 0.2 a bar of 100 gets a length of 20, or 40 if `least` asks for that. A turning fill
    // matches no case below and leaves the rectangle whole.
    const Vec2 length{std::max(rect.Size().x * amount, least.x),
                      std::max(rect.Size().y * amount, least.y)};
    if (fill == ImageFill::Right) {
        rect.max.x = rect.min.x + length.x;
    } else if (fill == ImageFill::Left) {
        rect.min.x = rect.max.x - length.x;
    } else if (fill == ImageFill::Up) {
        rect.max.y = rect.min.y + length.y;
    } else if (fill == ImageFill::Down) {
        rect.min.y = rect.max.y - length.y;
    }
    return rect;
}

/// The convex pieces of `outline` that show when `rect` is filled by `amount`.
std::vector<Outline> FilledPieces(Outline outline, Rect rect, ImageFill fill, float amount) {
    if (!Turns(fill)) {
        // There is no least length here, so a sliced bar that was kept as long as its borders is
        // still cut to the true amount.
        const Rect part = FilledPart(rect, fill, amount, {});
        const bool growsFromMin = fill == ImageFill::Right || fill == ImageFill::Up;
        const Vec2 axis =
            fill == ImageFill::Right || fill == ImageFill::Left ? Vec2::Right : Vec2::Up;
        return {
            Cut(outline, growsFromMin ? HalfPlane{part.max, -axis} : HalfPlane{part.min, axis})};
    }
    const float sense = fill == ImageFill::Clockwise ? 1.0f : -1.0f;
    const auto beyond = [&](float turns) {
        // Points from the line at that turn towards what is swept next. Clockwise, 0 is the line
        // to the top and gives (1, 0), the right side; 0.25 gives (0, -1), what lies below.
        return Vec2{sense * std::cos(turns * 2.0f * Pi), -std::sin(turns * 2.0f * Pi)};
    };
    std::vector<Outline> pieces;
    // Two half planes enclose at most half a turn, so a longer fill needs two pieces. Clockwise at
    // 0.75, the first is the whole right half and the second the lower left quarter.
    for (const float start : {0.0f, 0.5f}) {
        if (amount > start) {
            const Outline half = Cut(outline, {rect.Center(), beyond(start)});
            pieces.push_back(Cut(half, {rect.Center(), -beyond(std::min(amount, start + 0.5f))}));
        }
    }
    return pieces;
}

/// Whether no pixel spans more than one texel of the patch, wherever it is turned: the picture is
/// then read from its full size alone.
bool IsEnlarged(const Patch& patch, const Texture& picture, float pixelSize) {
    const Vec2 shown = patch.uv.Size();
    const Vec2 size = patch.rect.Size();
    const float across = std::abs(shown.x) * float(picture.Width()) / size.x;
    const float down = std::abs(shown.y) * float(picture.Height()) / size.y;
    // A patch without width or height in the texture is refused, because `PaintVisibleParts`
    // divides by both.
    return shown.x != 0.0f && shown.y != 0.0f && std::max(across, down) * pixelSize <= 1.0f;
}

/// Draws the patch without what lies outside the picture's visible parts, which would leave every
/// pixel as it was.
void PaintVisibleParts(Painter& painter, const DrawState& look, const Patch& patch,
                       std::span<const Rect> parts, Color color) {
    const auto& [rect, uv] = patch;
    // Exact at the ends, so that the outer edges are where the whole patch would have them.
    const auto place = [&](Vec2 texture) {
        return Vec2{
            std::lerp(rect.min.x, rect.max.x, (texture.x - uv.min.x) / (uv.max.x - uv.min.x)),
            std::lerp(rect.min.y, rect.max.y, (texture.y - uv.min.y) / (uv.max.y - uv.min.y))};
    };
    const Vec2 low{std::min(uv.min.x, uv.max.x), std::min(uv.min.y, uv.max.y)};
    const Vec2 high{std::max(uv.min.x, uv.max.x), std::max(uv.min.y, uv.max.y)};
    for (const Rect& part : parts) {
        const Rect shown{{std::max(part.min.x, low.x), std::max(part.min.y, low.y)},
                         {std::min(part.max.x, high.x), std::min(part.max.y, high.y)}};
        if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) {
            continue;
        }
        // The corner at the patch's `uv.min` first, as for the patch.
        const Vec2 first{uv.min.x < uv.max.x ? shown.min.x : shown.max.x,
                         uv.min.y < uv.max.y ? shown.min.y : shown.max.y};
        const Vec2 last{uv.min.x < uv.max.x ? shown.max.x : shown.min.x,
                        uv.min.y < uv.max.y ? shown.max.y : shown.min.y};
        // In a patch whose v runs from 1 to 0, a part from 0.2 to 0.6 starts at v 0.6, which is
        // 0.4 of the way up, and ends at v 0.2, which is 0.8 of the way up.
        painter.Quad(look, {place(first), place(last)}, {first, last}, color);
    }
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("fit", _fit);
    fields("fill", _fill);
    fields("fillAmount", _fillAmount);
    fields("borderScale", _borderScale);
    fields("grey", _grey);
    fields("additive", _additive);
}

void Image::Paint(Painter& painter) const {
    Rect rect = GetRectTransform().LocalRect();
    // This also keeps empty rectangles away from the divisions by their size further on.
    if (_fillAmount <= 0.0f || rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) {
        return;
    }
    std::vector<Patch> patches{{rect}};
    if (_sprite && _fit == ImageFit::Contain) {
        patches = {Contained(rect, _sprite->size)};
        // The fill then runs over the picture alone: a picture 50 high in a rectangle of 100, half
        // filled upwards, shows its lower 25 units.
        rect = patches.front().rect;
    } else if (_sprite && _fit == ImageFit::Cover) {
        patches = {Covering(rect, _sprite->size)};
    } else if (_sprite && _sprite->border.Total() != Vec2::Zero) {
        // A sliced bar keeps its far end as it fills, instead of being cut off square.
        const float scale = BorderScaleIn(rect.Size(), _sprite->border, _borderScale);
        const Rect part = FilledPart(rect, _fill, _fillAmount, _sprite->border.Total() * scale);
        patches = Sliced(part, *_sprite, scale);
    }

    const DrawState look{
        .texture = _sprite ? _sprite->texture : nullptr, .grey = _grey, .additive = _additive};
    for (const Patch& patch : patches) {
        if (_fillAmount >= 1.0f && _sprite &&
            IsEnlarged(patch, *_sprite->texture, painter.PixelSize())) {
            PaintVisibleParts(painter, look, patch, _sprite->VisibleParts(), GetColor());
            continue;
        }
        if (_fillAmount >= 1.0f) {
            painter.Quad(look, patch.rect, patch.uv, GetColor());
            continue;
        }
        for (const Outline& piece : FilledPieces(OutlineOf(patch), rect, _fill, _fillAmount)) {
            painter.Polygon(look, piece, GetColor());
        }
    }
}

}  // namespace Engine
