/*
 * Builds one GL program for each pair of shader source and feature bits, and keeps track of which
 * is current. A stage's text is joined from the header, the prelude and the shader's own source;
 * after linking, the uniform locations are looked up once, and `Set` finds them by enum value. The
 * cache links a variant on first use and skips `glUseProgram` while `_current` already names it,
 * so a program made current behind its back would go unnoticed.
 */
#include "engine/render/gl/program.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// The position of a name is its `Uniform` value, so both lists must keep the same order; the
// assertion below compares only their lengths.
constexpr std::array UniformNames{
    "uClearRadius",   "uColor",       "uColorRows", "uCoverage",       "uDistanceField",
    "uEmission",      "uEye",         "uFogColor",  "uFogRange",       "uGlows",
    "uLens",          "uLightCube",   "uModel",     "uRimColor",       "uSkyColors",
    "uUvTransform",   "uVertexColor", "uViewAxes",  "uViewProjection", "uVignetteColor",
    "uVignetteShape", "uWidth"};
static_assert(UniformNames.size() == static_cast<std::size_t>(Uniform::Count));

/// In the order of the bits of `Feature`.
constexpr std::array FeatureNames{"TEXTURED",       "BAKED",     "FOGGED",       "GREY",
                                  "DISTANCE_FIELD", "DISTORTED", "LIGHT_MAPPED", "SOFT_DISC"};

// The version line must come first in GLSL, before the defines. Features of 5, bits 0 and 2,
// define TEXTURED and FOGGED.
std::string Header(unsigned features) {
    std::string header = "#version 300 es\n";
    header += "#define RING_SIDES " + std::to_string(VignetteRingSides) + "\n";
    for (std::size_t bit = 0; bit < FeatureNames.size(); ++bit) {
        if (features & (1u << bit)) {
            header += std::string("#define ") + FeatureNames[bit] + "\n";
        }
    }
    return header;
}

void Attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    if (!compiled) {
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
    }
}

}  // namespace

Program::Program(const ShaderSource& source, unsigned features) : _name(glCreateProgram()) {
    const std::string header = Header(features);
    Attach(_name, GL_VERTEX_SHADER, header + VertexPrelude + source.vertex);
    Attach(_name, GL_FRAGMENT_SHADER, header + FragmentPrelude + source.fragment);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not link: ") + log.data());
    }
    // A name that the variant lacks gives -1, a location that `glUniform` calls silently ignore.
    for (std::size_t i = 0; i < UniformNames.size(); ++i) {
        _locations[i] = glGetUniformLocation(_name, UniformNames[i]);
    }
    // `glUniform1i` writes to the current program, so this must come before the sampler units are
    // set.
    Use();
    glUniform1i(glGetUniformLocation(_name, "uTexture"), BaseUnit);
    glUniform1i(glGetUniformLocation(_name, "uLightMap"), LightMapUnit);
}

Program::~Program() {
    glDeleteProgram(_name);
}

void Program::Use() const {
    glUseProgram(_name);
}

// Like all the setters, this writes to whichever program is current, so call `Use` first.
void Program::Set(Uniform uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void Program::Set(Uniform uniform, const Vec2& value) const {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(Uniform uniform, const Vec3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(Uniform uniform, const Vec4& value) const {
    glUniform4fv(Location(uniform), 1, value.data());
}

void Program::Set(Uniform uniform, const Color& value) const {
    Set(uniform, Vec4{value.r, value.g, value.b, value.a});
}

void Program::Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.m.data());
}

// The span must not be empty, as its first element is read for the address.
void Program::Set(Uniform uniform, std::span<const Vec3> values) const {
    glUniform3fv(Location(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(Uniform uniform, std::span<const Vec4> values) const {
    glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), values.front().data());
}

const Program& ProgramCache::Use(const ShaderSource& source, unsigned features) {
    if (_relinks && _programs.contains({&source, features})) {
        _current = _relinked.emplace_back(std::make_unique<Program>(source, features)).get();
        return *_current;  // Linking it made it current.
    }
    // Map nodes stay where they are, so `_current` and the references handed out survive later
    // insertions.
    const Program& program =
        _programs.try_emplace({&source, features}, source, features).first->second;
    if (_current != &program) {
        program.Use();
        _current = &program;
    }
    return program;
}

void ProgramCache::Adopt(Programs programs) {
    while (!programs.empty()) {
        // Moving the node leaves the program at its address; `Program` itself can be neither
        // copied nor moved.
        auto node = programs.extract(programs.begin());
        if (const auto same = _programs.find(node.key()); same != _programs.end()) {
            _current = _current == &same->second ? nullptr : _current;
            _programs.erase(same);
        }
        _programs.insert(std::move(node));
    }
}

ProgramCache::Programs ProgramCache::Release() {
    DropRelinked();
    _current = nullptr;
    return std::exchange(_programs, Programs{});
}

void ProgramCache::DropRelinked() {
    // Compared before the programs are destroyed: a later one could get the same address and be
    // mistaken for the current one.
    if (std::ranges::any_of(_relinked,
                            [this](const auto& program) { return program.get() == _current; })) {
        _current = nullptr;
    }
    _relinked.clear();
}

}  // namespace Engine::Gl
