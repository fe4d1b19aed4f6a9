#include "engine/canvas/mask.h"

#include <algorithm>

namespace Engine {

void Mask::Affect(CanvasState& state) const {
    const Rect own = GetRectTransform().ScreenRect();
    Rect clip{own.min * state.zoom + state.shift, own.max * state.zoom + state.shift};
    if (const auto& outer = state.clip) {
        clip.min = {std::max(clip.min.x, outer->min.x), std::max(clip.min.y, outer->min.y)};
        clip.max = {Clamp(outer->max.x, clip.min.x, std::max(clip.min.x, clip.max.x)),
                    Clamp(outer->max.y, clip.min.y, std::max(clip.min.y, clip.max.y))};
    }
    state.clip = clip;
}

}  // namespace Engine
