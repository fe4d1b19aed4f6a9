#include "engine/render/gl/post_pass.h"

#include <algorithm>
#include <cmath>

namespace Engine::Gl {
namespace {

/// Exposure, filter, saturation and contrast as the three rows of one affine map.
std::array<Vec4, 3> ColorRows(const ColorAdjustments& adjustments) {
    const Vec3 luma(0.299f, 0.587f, 0.114f);
    constexpr float MidTone = 0.35f;  // Of a night scene.
    const Vec3 gain = Rgb(adjustments.colorFilter) * std::exp2(adjustments.postExposure / 2.2f);
    const float saturation = 1.0f + adjustments.saturation / 100.0f;
    const float contrast = 1.0f + adjustments.contrast / 100.0f;
    const auto rowOf = [&](Vec3 channel) {
        const Vec3 row = LerpUnclamped(luma, channel, saturation) * gain * contrast;
        return Vec4{row.x, row.y, row.z, MidTone * (1.0f - contrast)};
    };
    return {rowOf({1, 0, 0}), rowOf({0, 1, 0}), rowOf({0, 0, 1})};
}

/// Where the vignette begins, in the squared radius that is 1 in the corners.
float VignetteStart(const Vignette& vignette) {
    return 0.45f - 0.75f * std::clamp(vignette.intensity, 0.0f, 1.0f);
}

Vec3 VignetteShape(const Vignette& vignette) {
    const float intensity = std::clamp(vignette.intensity, 0.0f, 1.0f);
    const float start = VignetteStart(vignette);
    const float width = LerpUnclamped(0.2f, 1.6f, std::clamp(vignette.smoothness, 0.0f, 1.0f));
    return {1.0f / width, -start / width, std::min(2.0f * intensity, 1.0f)};
}

/// Zoomed just enough that nothing outside the picture is ever looked up.
Vec2 Lens(const LensDistortion& distortion) {
    const float growth = -0.4f * std::clamp(distortion.intensity, -1.0f, 1.0f);
    return {1.0f - std::max(growth, 0.5f * growth), growth};
}

}  // namespace

bool PostPass::NeedsCopy(const PostEffects& effects) {
    return effects.lensDistortion.intensity != 0.0f ||
           ColorRows(effects.colorAdjustments) != ColorRows({});
}

void PostPass::DrawCopy(GLuint sceneTexture, const PostEffects& effects) {
    const bool distorted = effects.lensDistortion.intensity != 0.0f;
    const Program& program = _programs.Use(PostShader, Textured | (distorted ? Distorted : 0u));
    program.Set(Uniform::Lens, Lens(effects.lensDistortion));
    program.Set(Uniform::ColorRows, ColorRows(effects.colorAdjustments));
    _cache.Bind(BaseUnit, sceneTexture, Sampling::Exact);
    glDisable(GL_BLEND);
    Cover(program, effects.vignette, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void PostPass::DrawVignette(const Vignette& vignette) {
    if (vignette.intensity <= 0.0f) {
        return;
    }
    // The middle is left out, a little inside the circle where the shade is nought, to be safe
    // from rounding. There it would only have added nothing, at the cost of a full-screen blend.
    constexpr float Margin = 0.99f;
    const Program& program = _programs.Use(PostShader, 0);
    program.Set(Uniform::ClearRadius,
                std::sqrt(2.0f * std::max(VignetteStart(vignette), 0.0f)) * Margin);
    glEnable(GL_BLEND);
    Cover(program, vignette, 2 * (VignetteRingSides + 1));
}

void PostPass::Cover(const Program& program, const Vignette& vignette, int vertexCount) {
    program.Set(Uniform::VignetteColor, Rgb(vignette.color));
    program.Set(Uniform::VignetteShape, VignetteShape(vignette));
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, vertexCount);
}

}  // namespace Engine::Gl
