/*
 * Holds the GLSL text of the shaders, which `Program` puts together as header, prelude and stage.
 * The header's defines choose the `#ifdef` branches, so one source yields several variants. Vertex
 * stages place the vertices and hand per-draw values on; fragment stages work out the colour,
 * multiplied by its alpha, for blending that adds the source as it is. A uniform renamed here must
 * be renamed in `UniformNames` too, or setting it does nothing without an error.
 */
#include "engine/render/gl/shader_sources.h"

namespace Engine::Gl {

// The locations repeat the values of `Attribute`; slot 7 is declared by `FlatShader` alone.
// `FogDepth` is left unclamped so that it interpolates correctly across a triangle that crosses
// the start of the fog, and `FogAmount` clamps it per pixel. With a start of 10 and a length of
// 40, `uFogRange` is (10, 0.025): a clip w of 30 gives a depth of 0.5 and a fog of 0.75.
const char* const VertexPrelude = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aLightUv;
layout(location = 5) in vec3 aSmoothNormal;
layout(location = 6) in vec3 aLightFactor;

uniform mat4 uViewProjection;
uniform vec2 uFogRange;  // Start, and one over the length.
uniform vec3 uFogColor;

uniform mat4 uModel;  // Skinned meshes come skinned into the world already.
mat4x3 ObjectToWorld() { return mat4x3(uModel); }

float FogDepth(vec4 clipPosition) { return (clipPosition.w - uFogRange.x) * uFogRange.y; }
)";

// What is the same for a whole draw reaches the fragment stages as flat varyings, set by the vertex
// stages from uniforms: a software rasteriser loads a uniform again, with a check of its bounds,
// in every block of pixels that it shades, and a flat varying once a triangle. Uniforms read there
// took about a sixth of the time that it spent drawing the world in play, for the same picture.
const char* const FragmentPrelude = R"(
precision highp float;
out vec4 fragment;

uniform sampler2D uTexture;

float FogAmount(float depth) {
    float linear = clamp(depth, 0.0, 1.0);
    return linear * (2.0 - linear);
}

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
)";

// The squares of a unit normal add up to 1, so they serve as weights for the light cube: (0.6,
// 0.8, 0) takes 0.36 of +x and 0.64 of +y. BAKED vertices are in the world already and skip cube
// and rim. LIGHT_MAPPED needs BAKED, since only that branch writes `vLightUv`. The fog colour is
// scaled by alpha, so a draw with a coverage of 0 fades to nothing in fog instead of adding the
// fog's colour. At a fog of 0.75 lit colour keeps 0.25, but glow keeps 1 - 0.42 = 0.58.
const ShaderSource MeshShader{R"(
uniform vec4 uColor;
uniform float uVertexColor;
uniform vec4 uUvTransform;
uniform vec3 uLightCube[6];  // +x, -x, +y, -y, +z, -z.
uniform vec3 uRimColor;
uniform vec3 uEye;
uniform vec3 uEmission;
uniform float uGlows;
uniform float uCoverage;  // 1 covers what is behind, 0 adds to it.

out vec4 vColor;
out float vFog;
out vec2 vUv;
out vec2 vLightUv;
flat out vec3 vFogColor;
flat out vec3 vEmission;
flat out float vGlows;
flat out float vCoverage;

void main() {
    vFogColor = uFogColor;
    vEmission = uEmission;
    vGlows = uGlows;
    vCoverage = uCoverage;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vColor = uColor * mix(vec4(1.0), aColor, uVertexColor);
#ifdef BAKED
    vec3 world = aPosition;
    vLightUv = aLightUv;
    vColor.rgb *= aLightFactor;
#else
    mat4x3 toWorld = ObjectToWorld();
    vec3 world = toWorld * vec4(aPosition, 1.0);
    vec3 normal = normalize(toWorld * vec4(aNormal, 0.0));
    vec3 share = normal * normal;
    vec3 light = share.x * (normal.x > 0.0 ? uLightCube[0] : uLightCube[1]) +
                 share.y * (normal.y > 0.0 ? uLightCube[2] : uLightCube[3]) +
                 share.z * (normal.z > 0.0 ? uLightCube[4] : uLightCube[5]);
    float grazing = 1.0 - abs(dot(normal, normalize(uEye - world)));
    float rim = grazing * grazing * grazing * (0.7 + 0.3 * normal.y);
    vColor.rgb = vColor.rgb * light + uRimColor * rim * (0.6 + 0.8 * vColor.rgb);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
    vFog = FogDepth(gl_Position);
}
)",
                              R"(
uniform sampler2D uLightMap;

in vec4 vColor;
in float vFog;
in vec2 vUv;
in vec2 vLightUv;
flat in vec3 vFogColor;
flat in vec3 vEmission;
flat in float vGlows;
flat in float vCoverage;

void main() {
    vec4 color = vec4(vColor.rgb, 1.0);
    vec3 glow = vEmission;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= texel;
    glow *= texel.rgb;
#endif
#ifdef LIGHT_MAPPED
    color.rgb *= texture(uLightMap, vLightUv).rgb;
#endif
    color.a *= vCoverage;
    // What glows is seen from further away than what is merely lit.
    float fog = FogAmount(vFog);
    float thinFog = fog * fog * fog;
    color.rgb = mix(color.rgb, vFogColor * color.a, mix(fog, thinFog, vGlows));
    color.rgb += glow * (1.0 - thinFog);
    fragment = color * vColor.a;
}
)"};

// Pushes each vertex outwards on the screen along its smooth normal. `outward` is the direction in
// which the projected point moves, without the positive divisor, as only its direction counts. The
// factor `uWidth.yx` turns it into pixel proportions, so the line is equally wide both ways when
// `uWidth` holds one pixel width for each axis. Multiplying by `clip.w` cancels the perspective
// division, which keeps the width the same at any distance. The 1e-9 avoids dividing by zero where
// the normal has no direction on the screen. Vertices at one position need the same normal, or the
// line tears open.
const ShaderSource OutlineShader{R"(
uniform vec3 uEye;
uniform vec2 uWidth;  // In clip space, along x and y.
uniform vec4 uColor;

flat out vec4 vColor;

void main() {
    vColor = vec4(uColor.rgb * uColor.a, uColor.a);
    mat4x3 toWorld = ObjectToWorld();
    vec3 world = toWorld * vec4(aPosition, 1.0);
    // A little nearer, or the floor or wall that the thing touches would cut into its line.
    vec4 clip = uViewProjection * vec4(mix(world, uEye, 0.03), 1.0);
    vec4 along = uViewProjection * vec4(normalize(toWorld * vec4(aSmoothNormal, 0.0)), 0.0);
    vec2 outward = (along.xy * clip.w - clip.xy * along.w) * uWidth.yx;
    clip.xy += outward / max(length(outward), 1e-9) * uWidth * clip.w;
    gl_Position = clip;
}
)",
                                 R"(
flat in vec4 vColor;

void main() { fragment = vColor; }
)"};

// Takes positions in the world, without a model matrix. If several are defined, DISTANCE_FIELD
// goes before SOFT_DISC, and that before TEXTURED. The distance field ramps from 0 to 1 between
// -blur and +blur: with a blur of 0.1, a texel 0.05 inside the edge gives 0.75. Half the gradient
// makes that ramp about one pixel wide at no softness, and the 1e-4 prevents a division by zero
// where the field is flat. Grey comes before fog, so the fog keeps its colour.
const ShaderSource FlatShader{R"(
layout(location = 7) in float aFieldEdge;

uniform float uCoverage;
uniform float uDistanceField;  // Softness.

out vec4 vColor;
out float vFog;
out vec2 vUv;
out float vFieldEdge;
flat out vec3 vFogColor;
flat out float vCoverage;
flat out float vSoftness;

void main() {
    vFogColor = uFogColor;
    vCoverage = uCoverage;
    vSoftness = uDistanceField;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv;
    vFieldEdge = aFieldEdge;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vFog = FogDepth(gl_Position);
}
)",
                              R"(
in vec4 vColor;
in float vFog;
in vec2 vUv;
in float vFieldEdge;
flat in vec3 vFogColor;
flat in float vCoverage;
flat in float vSoftness;

void main() {
    vec4 color = vColor;
#if defined(DISTANCE_FIELD)
    float inside = texture(uTexture, vUv).a - vFieldEdge;
    float blur = 0.5 * length(vec2(dFdx(inside), dFdy(inside))) + vSoftness + 1e-4;
    color *= clamp(0.5 + 0.5 * inside / blur, 0.0, 1.0);
#elif defined(SOFT_DISC)
    // The picture of `SoftDot`, worked out rather than read: filtering a picture takes a software
    // rasteriser longer, and blob shadows and puffs near the eye cover much of the screen.
    color *= 1.0 - smoothstep(0.1, 0.97, length(vUv * 2.0 - 1.0));
#elif defined(TEXTURED)
    // The bias picks the sharper of the two nearest mip levels.
    color *= texture(uTexture, vUv, -0.45);
#endif
#ifdef GREY
    color.rgb = vec3(Luma(color.rgb));
#endif
    color.a *= vCoverage;
#ifdef FOGGED
    color.rgb = mix(color.rgb, vFogColor * color.a, FogAmount(vFog));
#endif
    fragment = color;
}
)"};

// Four vertices without attributes make a strip over the whole screen, at depth 1, so a depth test
// has to accept equality to show it on a cleared buffer. The direction is normalized per pixel
// because interpolation shortens it. The panorama's u is 0.5 towards +z and 0.75 towards +x; v
// runs from 0 straight up to 1 straight down. Level 0 is read explicitly, since u jumps at the
// seam behind and derivatives there would pick a far too small mip level.
const ShaderSource SkyShader{R"(
uniform vec3 uViewAxes[3];  // To the right edge, the top edge and the centre.
uniform vec3 uSkyColors[3];  // Below, horizon, above.
uniform vec4 uUvTransform;
uniform vec4 uColor;

out vec3 vDirection;
flat out vec3 vBelow;
flat out vec3 vHorizon;
flat out vec3 vAbove;
flat out vec4 vUvTransform;
flat out vec4 vTint;

void main() {
    vBelow = uSkyColors[0];
    vHorizon = uSkyColors[1];
    vAbove = uSkyColors[2];
    vUvTransform = uUvTransform;
    vTint = uColor;
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    vDirection = uViewAxes[0] * corner.x + uViewAxes[1] * corner.y + uViewAxes[2];
}
)",
                             R"(
in vec3 vDirection;
flat in vec3 vBelow;
flat in vec3 vHorizon;
flat in vec3 vAbove;
flat in vec4 vUvTransform;
flat in vec4 vTint;

void main() {
    vec3 direction = normalize(vDirection);
    float height = smoothstep(0.0, 0.55, abs(direction.y));
    vec3 color = mix(vHorizon, direction.y > 0.0 ? vAbove : vBelow, height);
#ifdef TEXTURED
    vec2 uv = vec2(atan(direction.x, direction.z) * 0.1591549 + 0.5, acos(direction.y) * 0.3183099);
    uv = uv * vUvTransform.xy + vUvTransform.zw;
    vec4 panorama = textureLod(uTexture, uv, 0.0) * vec4(vTint.rgb, 1.0) * vTint.a;
    color = color * (1.0 - panorama.a) + panorama.rgb;
#endif
    fragment = vec4(color, 1.0);
}
)"};

const ShaderSource PostShader{R"(
uniform float uClearRadius;  // Within it, a vignette alone shades nothing.
uniform vec2 uLens;  // Scale at the centre, and its growth with the squared radius.
uniform vec4 uColorRows[3];
uniform vec3 uVignetteColor;
uniform vec3 uVignetteShape;  // Scale and offset of the squared radius, and full strength.

out vec2 vCentered;
flat out vec2 vLens;
flat out vec4 vColorRows[3];
flat out vec3 vVignetteColor;
flat out vec3 vVignetteShape;

void main() {
    vLens = uLens;
    vColorRows = uColorRows;
    vVignetteColor = uVignetteColor;
    vVignetteShape = uVignetteShape;
#ifdef TEXTURED
    vCentered = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
#else
    // A strip round the screen, from a polygon inside the clear circle out to the edges.
    float angle = float((gl_VertexID >> 1) % RING_SIDES) * (6.2831853 / float(RING_SIDES));
    vec2 direction = vec2(cos(angle), sin(angle));
    float edge = 1.0 / max(abs(direction.x), abs(direction.y));
    vCentered = direction * ((gl_VertexID & 1) == 0 ? min(uClearRadius, edge) : edge);
#endif
    gl_Position = vec4(vCentered, 0.0, 1.0);
}
)",
                              R"(
in vec2 vCentered;
flat in vec2 vLens;
flat in vec4 vColorRows[3];
flat in vec3 vVignetteColor;
flat in vec3 vVignetteShape;

void main() {
    float radiusSquared = 0.5 * dot(vCentered, vCentered);  // 1 in the corners.
    float shade = smoothstep(0.0, 1.0, radiusSquared * vVignetteShape.x + vVignetteShape.y);
    fragment = vec4(vVignetteColor, 1.0) * (shade * vVignetteShape.z);
#ifdef TEXTURED
#ifdef DISTORTED
    vec2 source = vCentered * (vLens.x + vLens.y * radiusSquared);
    vec4 scene = vec4(textureLod(uTexture, source * 0.5 + 0.5, 0.0).rgb, 1.0);
#else
    vec4 scene = vec4(texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0).rgb, 1.0);
#endif
    vec3 color = vec3(dot(scene, vColorRows[0]), dot(scene, vColorRows[1]),
                      dot(scene, vColorRows[2]));
    fragment += vec4(color, 1.0) * (1.0 - fragment.a);
#endif
}
)"};

}  // namespace Engine::Gl
