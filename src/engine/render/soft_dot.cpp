/*
 * Builds the soft dot texture once, on the first call, and hands out that same shared texture from
 * then on.
 */
#include "engine/render/soft_dot.h"

#include "engine/render/texture.h"
#include "engine/render/vector_math.h"

namespace Engine {

const std::shared_ptr<const Texture>& SoftDot() {
    static const std::shared_ptr<const Texture> dot = [] {
        constexpr int Size = 64;
        const auto offset = [](int texel) { return (float(texel) + 0.5f) * 2.0f / Size - 1.0f; };
        auto texture = std::make_shared<Texture>(Size, Size, TextureFormat::Alpha);
        const std::span<std::uint8_t> texels = texture->Edit();
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                // The edges are given from rim to middle, so alpha falls outward: 1 at a distance
                // of 0.1, 0 at 0.97, and half at 0.535, which is stored as about 127.
                const float alpha = SmoothStep(0.97f, 0.1f, Vec2{offset(x), offset(y)}.Length());
                texels[(std::size_t(y) * Size) + std::size_t(x)] = std::uint8_t(alpha * 255.0f);
            }
        }
        return texture;
    }();
    return dot;
}

}  // namespace Engine
