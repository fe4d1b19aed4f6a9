#pragma once

namespace Engine {

enum class Quality {
    Fast,       ///< One sample a pixel and one mip level: what a software rasteriser can afford.
    Smooth,     ///< Anti-aliased edges and blended mip levels.
    Automatic,  ///< Smooth on a graphics card, fast in software.
};

}  // namespace Engine
