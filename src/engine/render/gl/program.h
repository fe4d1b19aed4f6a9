#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/gl/shader_sources.h"
#include "engine/render/vector_math.h"

namespace Engine::Gl {

/// Switches of a shader, combined with `|`.
enum Feature : unsigned {
    Textured = 1 << 0,
    Baked = 1 << 1,
    Fogged = 1 << 2,
    Grey = 1 << 3,
    DistanceField = 1 << 4,
    Distorted = 1 << 5,
    LightMapped = 1 << 6,
    SoftDisc = 1 << 7,
};

/// Vertex attribute slots, the same in all shaders.
enum Attribute : GLuint {
    PositionSlot,
    NormalSlot,
    UvSlot,
    ColorSlot,
    LightUvSlot,
    SmoothNormalSlot,
    LightFactorSlot,
    FieldEdgeSlot,
};

enum TextureUnit : GLuint { BaseUnit, LightMapUnit };

enum class Uniform {
    ClearRadius,
    Color,
    ColorRows,
    Coverage,
    DistanceField,
    Emission,
    Eye,
    FogColor,
    FogRange,
    Glows,
    Lens,
    LightCube,
    Model,
    RimColor,
    SkyColors,
    UvTransform,
    VertexColor,
    ViewAxes,
    ViewProjection,
    VignetteColor,
    VignetteShape,
    Width,
    Count,
};

/// One linked variant of a shader. Setting a uniform that it does not have does nothing.
class Program {
public:
    /// Throws with the driver's message if the shader does not compile.
    Program(const ShaderSource& source, unsigned features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    void Set(Uniform uniform, float value) const;
    void Set(Uniform uniform, const Vec2& value) const;
    void Set(Uniform uniform, const Vec3& value) const;
    void Set(Uniform uniform, const Vec4& value) const;
    void Set(Uniform uniform, const Color& value) const;
    void Set(Uniform uniform, const Mat4& value) const;
    void Set(Uniform uniform, std::span<const Vec3> values) const;
    void Set(Uniform uniform, std::span<const Vec4> values) const;

private:
    GLint Location(Uniform uniform) const { return _locations[static_cast<std::size_t>(uniform)]; }

    GLuint _name = 0;
    std::array<GLint, static_cast<std::size_t>(Uniform::Count)> _locations{};
};

/// Compiles each variant once. The programs of one context, which may have come from another that
/// shares its objects.
class ProgramCache {
public:
    using Programs = std::map<std::pair<const ShaderSource*, unsigned>, Program>;

    /// Makes the variant the current program.
    const Program& Use(const ShaderSource& source, unsigned features);
    /// Takes over programs that another context has linked and drawn with; it must draw with them
    /// no more. They replace this cache's programs of the same variants.
    void Adopt(Programs programs);
    /// Hands over all programs, and forgets them. Those linked again are not among them.
    Programs Release();

    /// While set, each use of a variant after its first links it again, into a program of its
    /// own that lasts until `DropRelinked`. The first stays, and is the one handed over.
    void SetRelinking(bool relinks) { _relinks = relinks; }
    void DropRelinked();

private:
    Programs _programs;
    std::vector<std::unique_ptr<Program>> _relinked;
    bool _relinks = false;
    const Program* _current = nullptr;
};

}  // namespace Engine::Gl
