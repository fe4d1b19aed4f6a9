#include "engine/render/gl/gpu_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <vector>

#include "engine/core/parallel.h"

namespace Engine::Gl {
namespace {

template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

void UploadVertices(const MeshData& data, GLuint vertices, GLuint extras) {
    Upload(GL_ARRAY_BUFFER, vertices, data.vertices);
    constexpr std::size_t Stride = sizeof(MeshVertex);
    SetAttribute(PositionSlot, 3, GL_FLOAT, Stride, offsetof(MeshVertex, position));
    SetAttribute(NormalSlot, 3, GL_FLOAT, Stride, offsetof(MeshVertex, normal));
    SetAttribute(UvSlot, 2, GL_FLOAT, Stride, offsetof(MeshVertex, uv));
    SetAttribute(ColorSlot, 4, GL_UNSIGNED_BYTE, Stride, offsetof(MeshVertex, color));
    if (!data.skin.empty()) {
        Upload(GL_ARRAY_BUFFER, extras, data.skin);
        glEnableVertexAttribArray(JointsSlot);
        glVertexAttribIPointer(JointsSlot, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights), nullptr);
        SetAttribute(WeightsSlot, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
    } else if (!data.light.empty()) {
        Upload(GL_ARRAY_BUFFER, extras, data.light);
        SetAttribute(LightUvSlot, 2, GL_FLOAT, sizeof(BakedLight), offsetof(BakedLight, uv));
        SetAttribute(LightFactorSlot, 3, GL_FLOAT, sizeof(BakedLight),
                     offsetof(BakedLight, factor));
    }
}

std::vector<Vec3> SmoothNormals(const std::vector<MeshVertex>& vertices) {
    const auto keyOf = [](const MeshVertex& vertex) {
        const Vec3 millimetres = Floor(vertex.position * 1000.0f + Vec3::One * 0.5f);
        return std::array{millimetres.x, millimetres.y, millimetres.z};
    };
    std::map<std::array<float, 3>, Vec3> sums;
    for (const MeshVertex& vertex : vertices) {
        sums[keyOf(vertex)] += vertex.normal;
    }
    std::vector<Vec3> normals;
    normals.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        const Vec3 sum = sums.at(keyOf(vertex));
        normals.push_back(sum.Length() > 1e-3f ? sum.Normalized() : vertex.normal);
    }
    return normals;
}

/// Alpha is multiplied in, or filtering would bleed the colour of invisible texels.
std::vector<std::uint8_t> TexelsToUpload(const Texture& texture) {
    std::vector<std::uint8_t> texels = texture.CopyTexels();
    if (texture.Format() == TextureFormat::Alpha) {
        return texels;
    }
    for (std::size_t texel = 0; texel < texels.size(); texel += 4) {
        const std::uint8_t alpha = texels[texel + 3];
        for (std::size_t channel = texel; alpha < 255 && channel < texel + 3; ++channel) {
            texels[channel] = std::uint8_t((texels[channel] * alpha + 127) / 255);
        }
    }
    return texels;
}

void UploadTexels(const Texture& texture, std::span<const std::uint8_t> texels) {
    if (texels.empty()) {
        texels = texture.Texels();  // Reports the damage, and gives a blank.
    }
    const bool isAlpha = texture.Format() == TextureFormat::Alpha;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                 isAlpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    if (isAlpha) {
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

void Configure(GLuint sampler, GLint minFilter, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void SetAttribute(Attribute slot, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, count, type, type == GL_UNSIGNED_BYTE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

GpuCache::GpuCache(bool blendMipLevels) {
    const GLint mipFilter = blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    Configure(_samplers[std::size_t(Sampling::Tiled)], mipFilter, GL_REPEAT);
    Configure(_samplers[std::size_t(Sampling::Clamped)], mipFilter, GL_CLAMP_TO_EDGE);
    Configure(_samplers[std::size_t(Sampling::Exact)], GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void GpuCache::Bind(const std::shared_ptr<const Mesh>& mesh, bool forOutline) {
    MeshCopy& copy = _meshes[mesh.get()];
    // An expired source also means a new mesh at the address of a dead one.
    if (copy.source.expired()) {
        copy = {.source = mesh};
        glBindVertexArray(copy.layout);
        UploadVertices(mesh->Data(), copy.vertices, copy.extras);
        Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Data().indices);
    }
    glBindVertexArray(copy.layout);
    if (forOutline && !copy.smoothNormals) {
        Upload(GL_ARRAY_BUFFER, copy.smoothNormals.emplace(), SmoothNormals(mesh->Data().vertices));
        SetAttribute(SmoothNormalSlot, 3, GL_FLOAT, sizeof(Vec3), 0);
    }
}

void GpuCache::Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture,
                    Sampling sampling) {
    if (!Holds(*texture)) {
        Store(unit, texture, TexelsToUpload(*texture));
    }
    TextureCopy& copy = _textures.at(texture.get());
    Bind(unit, copy.name, sampling);
    if (sampling != Sampling::Exact && !copy.hasMipLevels) {
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.hasMipLevels = true;
    }
}

void GpuCache::Prepare(std::vector<std::shared_ptr<const Texture>> textures) {
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    std::erase_if(textures, [this](const auto& texture) { return !texture || Holds(*texture); });
    if (textures.empty()) {
        return;
    }

    std::vector<std::vector<std::uint8_t>> texels(textures.size());
    ParallelFor(textures.size(), [&](std::size_t i) { texels[i] = TexelsToUpload(*textures[i]); });
    for (std::size_t i = 0; i < textures.size(); ++i) {
        Store(BaseUnit, textures[i], std::exchange(texels[i], {}));
        Bind(BaseUnit, textures[i], Sampling::Tiled);
    }
}

bool GpuCache::Holds(const Texture& texture) const {
    const auto found = _textures.find(&texture);
    return found != _textures.end() && !found->second.source.expired() &&
           found->second.revision == texture.Revision();
}

void GpuCache::Store(TextureUnit unit, const std::shared_ptr<const Texture>& texture,
                     std::span<const std::uint8_t> texels) {
    TextureCopy& copy = _textures[texture.get()];
    if (copy.source.expired()) {
        copy = {.source = texture};
    }
    copy.revision = texture->Revision();
    copy.hasMipLevels = false;
    Bind(unit, copy.name, Sampling::Exact);
    UploadTexels(*texture, texels);
}

void GpuCache::Bind(TextureUnit unit, GLuint texture, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(unit, _samplers[std::size_t(sampling)]);
}

void GpuCache::Sweep() {
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(_meshes, isGone);
    std::erase_if(_textures, isGone);
}

}  // namespace Engine::Gl
