#pragma once

namespace Engine::Gl {

/// The GLSL of one shader, without its version line and feature switches.
///
/// All shaders work on sRGB values and put out premultiplied alpha. Whatever can be worked out for
/// each vertex is: pixels are what a phone and a software rasteriser pay for.
struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

extern const ShaderSource MeshShader;     ///< Features: Textured, Baked, LightMapped.
extern const ShaderSource OutlineShader;  ///< No features.
/// Features: Textured, Fogged, Grey, DistanceField, SoftDisc.
extern const ShaderSource FlatShader;
extern const ShaderSource SkyShader;   ///< Features: Textured.
extern const ShaderSource PostShader;  ///< Features: Textured, Distorted.

/// Sides of the hole that a vignette drawn alone leaves in the middle of the screen, where it
/// shades nothing. A multiple of 8, so that the corners of the screen are among the ring's.
inline constexpr int VignetteRingSides = 32;

/// Put before every vertex shader.
extern const char* const VertexPrelude;
/// Put before every fragment shader.
extern const char* const FragmentPrelude;

}  // namespace Engine::Gl
