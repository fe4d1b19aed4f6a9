#include "engine/render/gl/gpu_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/parallel.h"
#include "engine/platform/memory.h"

namespace Engine::Gl {
namespace {

/// Bytes of pictures that are unpacked together, on all cores. Their unpacked levels wait beside
/// what the cache already holds until they are stored, at the moments when memory peaks.
constexpr std::size_t BatchBytes = std::size_t(4) << 20;

/// Bytes of pictures unpacked at once from which the heap's free room goes back to the system
/// first. The lobby's come to 18 MB; the pictures that one frame of play shows anew, to less.
constexpr std::size_t UnpackedAfterRelease = std::size_t(2) << 20;

/// Pictures drawn in between, such as warm-ups, or a character that steps out of sight for a
/// moment, should not make the copies of its poses again.
constexpr std::uint64_t PosesKeptFor = 60;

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
    if (!data.light.empty()) {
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

/// The next level of a picture: half as large, rounded down, and at least one texel on each side.
/// Each texel is read from the centre of its own, with a linear filter, as graphics cards make
/// them; where a side is even, that is the mean of two texels.
std::vector<std::uint8_t> HalfLevel(std::span<const std::uint8_t> texels, int width, int height,
                                    int channels) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    const auto taps = [](int half, int full, int at) {
        const float source = std::max((float(at) + 0.5f) * float(full) / float(half) - 0.5f, 0.0f);
        const int first = std::min(int(source), full - 1);
        return std::tuple{first, std::min(first + 1, full - 1), source - float(first)};
    };
    std::vector<std::uint8_t> half(std::size_t(halfWidth) * std::size_t(halfHeight) *
                                   std::size_t(channels));
    auto next = half.begin();
    if (width % 2 == 0 && height % 2 == 0) {
        const std::size_t row = std::size_t(width) * std::size_t(channels);
        for (int y = 0; y < halfHeight; ++y) {
            const std::uint8_t* top = texels.data() + std::size_t(2 * y) * row;
            for (std::size_t x = 0; x < row; x += 2 * std::size_t(channels)) {
                for (std::size_t channel = x; channel < x + std::size_t(channels); ++channel) {
                    const std::size_t right = channel + std::size_t(channels);
                    *next++ = std::uint8_t(
                        (top[channel] + top[right] + top[row + channel] + top[row + right] + 2) /
                        4);
                }
            }
        }
        return half;
    }
    for (int y = 0; y < halfHeight; ++y) {
        const auto [top, bottom, down] = taps(halfHeight, height, y);
        for (int x = 0; x < halfWidth; ++x) {
            const auto [left, right, across] = taps(halfWidth, width, x);
            const auto at = [&](int row, int column, int channel) {
                return float(texels[(std::size_t(row) * std::size_t(width) + std::size_t(column)) *
                                        std::size_t(channels) +
                                    std::size_t(channel)]);
            };
            for (int channel = 0; channel < channels; ++channel) {
                const float upper =
                    std::lerp(at(top, left, channel), at(top, right, channel), across);
                const float lower =
                    std::lerp(at(bottom, left, channel), at(bottom, right, channel), across);
                // Never negative, so adding a half rounds; std::lround would cost a call a texel.
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                *next++ = std::uint8_t(std::lerp(upper, lower, down) + 0.5f);
            }
        }
    }
    return half;
}

/// The texels of each level, the full size first; all levels down to 1x1 if mip levels are asked
/// for. Making them here costs far less than asking a software rasteriser to, which draws each.
std::vector<std::vector<std::uint8_t>> LevelsToUpload(const Texture& texture, bool withMipLevels) {
    std::vector<std::vector<std::uint8_t>> levels;
    levels.push_back(TexelsToUpload(texture));
    const int channels = texture.Format() == TextureFormat::Alpha ? 1 : 4;
    int width = texture.Width();
    int height = texture.Height();
    const auto expected = [&] { return std::size_t(width) * std::size_t(height) * channels; };
    if (!withMipLevels || levels.front().size() != expected()) {
        return levels;  // A damaged picture gets its levels from the driver, from the blank.
    }
    while (width > 1 || height > 1) {
        levels.push_back(HalfLevel(levels.back(), width, height, channels));
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return levels;
}

/// The levels of a copy: the full size alone, or all down to 1x1, as `LevelsToUpload` makes them.
int LevelCount(const Texture& texture, bool withMipLevels) {
    int count = 1;
    for (int side = std::max(texture.Width(), texture.Height()); withMipLevels && side > 1;
         side /= 2) {
        ++count;
    }
    return count;
}

/// Gives the bound texture room for all its levels at once. Given a level at a time, a software
/// rasteriser takes three quarters more until the picture is first drawn, and then copies it.
void MakeStorage(const Texture& texture, int levels) {
    const bool isAlpha = texture.Format() == TextureFormat::Alpha;
    glTexStorage2D(GL_TEXTURE_2D, levels, isAlpha ? GL_R8 : GL_RGBA8, std::max(texture.Width(), 1),
                   std::max(texture.Height(), 1));
    if (isAlpha) {
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

void UploadTexels(const Texture& texture, std::span<const std::uint8_t> texels, int level) {
    if (texels.empty()) {
        texels = texture.Texels();  // Reports the damage, and gives a blank.
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, std::max(texture.Width() >> level, 1),
                    std::max(texture.Height() >> level, 1),
                    texture.Format() == TextureFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.data());
}

/// What the graphics card's copy takes.
std::size_t BytesOf(const Texture& texture, bool withMipLevels) {
    const std::size_t full = std::size_t(texture.Width()) * std::size_t(texture.Height()) *
                             (texture.Format() == TextureFormat::Alpha ? 1 : 4);
    return withMipLevels ? full * 4 / 3 : full;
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

GpuCache::GpuCache(bool blendMipLevels, std::size_t pictureBudget) : _pictureBudget(pictureBudget) {
    const GLint mipFilter = blendMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    Configure(_samplers[std::size_t(Sampling::Tiled)], mipFilter, GL_REPEAT);
    Configure(_samplers[std::size_t(Sampling::Clamped)], mipFilter, GL_CLAMP_TO_EDGE);
    Configure(_samplers[std::size_t(Sampling::Exact)], GL_LINEAR, GL_CLAMP_TO_EDGE);
}

GpuCache::MeshCopy& GpuCache::CopyOf(const std::shared_ptr<const Mesh>& mesh) {
    MeshCopy& copy = _meshes[mesh.get()];
    // An expired source also means a new mesh at the address of a dead one.
    if (copy.source.expired()) {
        copy = {.source = mesh};
        glBindVertexArray(copy.layout);
        UploadVertices(mesh->Data(), copy.vertices, copy.extras);
        Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh->Data().indices);
        copy.boundIndices = copy.indices;
    }
    return copy;
}

GpuCache::MeshCopy& GpuCache::BindCopyOf(const std::shared_ptr<const Mesh>& mesh) {
    MeshCopy& copy = CopyOf(mesh);
    glBindVertexArray(copy.layout);
    return copy;
}

void GpuCache::TakeIndicesFrom(MeshCopy& copy, GLuint indices) {
    if (copy.boundIndices != indices) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);  // Kept by the bound vertex array.
        copy.boundIndices = indices;
    }
}

void GpuCache::BindWithIndices(const std::shared_ptr<const Mesh>& mesh, GLuint indices) {
    TakeIndicesFrom(BindCopyOf(mesh), indices);
}

void GpuCache::Bind(const std::shared_ptr<const Mesh>& mesh, bool forOutline) {
    MeshCopy& copy = BindCopyOf(mesh);
    TakeIndicesFrom(copy, copy.indices);
    if (forOutline && !copy.smoothNormals) {
        Upload(GL_ARRAY_BUFFER, copy.smoothNormals.emplace(), SmoothNormals(mesh->Data().vertices));
        SetAttribute(SmoothNormalSlot, 3, GL_FLOAT, sizeof(Vec3), 0);
    }
}

void GpuCache::Pose(const std::shared_ptr<const Mesh>& mesh, std::size_t pose,
                    std::span<const SkinnedVertex> vertices,
                    std::span<const std::uint32_t> facing) {
    MeshCopy& copy = CopyOf(mesh);
    while (copy.poses.size() <= pose) {
        const PoseCopy& added = copy.poses.emplace_back();
        for (const auto& [layout, indices] : {std::pair<GLuint, GLuint>(added.layout, copy.indices),
                                              {added.facingLayout, added.facing}}) {
            glBindVertexArray(layout);
            glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
            SetAttribute(UvSlot, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
            SetAttribute(ColorSlot, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex),
                         offsetof(MeshVertex, color));
            glBindBuffer(GL_ARRAY_BUFFER, added.vertices);
            constexpr std::size_t Stride = sizeof(SkinnedVertex);
            SetAttribute(PositionSlot, 3, GL_FLOAT, Stride, offsetof(SkinnedVertex, position));
            SetAttribute(NormalSlot, 3, GL_FLOAT, Stride, offsetof(SkinnedVertex, normal));
            SetAttribute(SmoothNormalSlot, 3, GL_FLOAT, Stride,
                         offsetof(SkinnedVertex, smoothNormal));
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        }
        // Room for all once, which each frame then fills: the driver would make new room for
        // each new size, and the heap would keep what that scatters.
        glBindBuffer(GL_ARRAY_BUFFER, added.vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), nullptr, GL_STREAM_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, added.facing);
        glBufferData(GL_ARRAY_BUFFER,
                     GLsizeiptr(mesh->Data().indices.size() * sizeof(std::uint32_t)), nullptr,
                     GL_STREAM_DRAW);
    }
    copy.posedFrame = _frame;
    const PoseCopy& copied = copy.poses[pose];
    glBindBuffer(GL_ARRAY_BUFFER, copied.vertices);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size_bytes()), vertices.data());
    // Through the array binding, which leaves the bound layout's indices as they are.
    glBindBuffer(GL_ARRAY_BUFFER, copied.facing);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(facing.size_bytes()), facing.data());
}

void GpuCache::BindPose(const std::shared_ptr<const Mesh>& mesh, std::size_t pose, bool facing) {
    const PoseCopy& copy = _meshes.at(mesh.get()).poses.at(pose);
    glBindVertexArray(facing ? copy.facingLayout : copy.layout);
}

std::span<const Vec3> GpuCache::SmoothNormalsOf(const std::shared_ptr<const Mesh>& mesh) {
    MeshCopy& copy = CopyOf(mesh);
    if (copy.smoothNormalsInMemory.empty()) {
        copy.smoothNormalsInMemory = SmoothNormals(mesh->Data().vertices);
    }
    return copy.smoothNormalsInMemory;
}

void GpuCache::Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture,
                    Sampling sampling) {
    const bool needsMipLevels = sampling != Sampling::Exact;
    if (!Holds(*texture) || (needsMipLevels && !_textures.at(texture.get()).hasMipLevels)) {
        Store(unit, texture, LevelsToUpload(*texture, needsMipLevels), needsMipLevels);
    }
    TextureCopy& copy = _textures.at(texture.get());
    copy.lastFrame = _frame;
    Bind(unit, copy.name, sampling);
}

void GpuCache::Prepare(std::vector<std::shared_ptr<const Texture>> textures) {
    // Most frames hold all that they show already.
    std::erase_if(textures, [this](const auto& texture) { return !texture || Holds(*texture); });
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    if (textures.empty()) {
        return;
    }

    // They are all drawn with mip levels. Room is made first, and they are unpacked a few at a
    // time, or a screen full of new pictures would take twice its share for a moment.
    std::size_t incoming = 0;
    for (const auto& texture : textures) {
        incoming += BytesOf(*texture, true);
    }
    KeepWithinBudget(incoming);
    if (incoming >= UnpackedAfterRelease) {
        Memory::ReleaseFreedMemory();
    }
    for (std::size_t first = 0, end = 0; first < textures.size(); first = end) {
        for (std::size_t batch = 0;
             end < textures.size() &&
             (end == first || batch + BytesOf(*textures[end], true) <= BatchBytes);
             ++end) {
            batch += BytesOf(*textures[end], true);
        }
        std::vector<std::vector<std::vector<std::uint8_t>>> levels(end - first);
        ParallelFor(levels.size(),
                    [&](std::size_t i) { levels[i] = LevelsToUpload(*textures[first + i], true); });
        for (std::size_t i = 0; i < levels.size(); ++i) {
            Store(BaseUnit, textures[first + i], std::exchange(levels[i], {}), true);
        }
    }
}

bool GpuCache::Holds(const Texture& texture) const {
    const auto found = _textures.find(&texture);
    return found != _textures.end() && !found->second.source.expired() &&
           found->second.revision == texture.Revision();
}

void GpuCache::Store(TextureUnit unit, const std::shared_ptr<const Texture>& texture,
                     const std::vector<std::vector<std::uint8_t>>& levels, bool withMipLevels) {
    TextureCopy& copy = _textures[texture.get()];
    if (copy.source.expired()) {
        _pictureBytes -= copy.bytes;
        copy = {.source = texture};
    }
    copy.revision = texture->Revision();
    copy.hasMipLevels = withMipLevels;
    copy.lastFrame = _frame;
    if (const int levelCount = LevelCount(*texture, withMipLevels); copy.levels != levelCount) {
        copy.name = TextureName();  // The storage of a name is made once.
        copy.levels = levelCount;
        Bind(unit, copy.name, Sampling::Exact);
        MakeStorage(*texture, levelCount);
    } else {
        Bind(unit, copy.name, Sampling::Exact);  // An edit: the texels go where they were.
    }
    for (std::size_t level = 0; level < levels.size(); ++level) {
        UploadTexels(*texture, levels[level], int(level));
    }
    if (withMipLevels && levels.size() == 1) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    _pictureBytes -= copy.bytes;
    copy.bytes = BytesOf(*texture, withMipLevels);
    _pictureBytes += copy.bytes;
    KeepWithinBudget(0);
}

void GpuCache::KeepOnly(std::span<const std::shared_ptr<const Texture>> textures) {
    for (auto& [texture, copy] : _textures) {
        copy.isKept = false;
    }
    KeepAlso(textures);
}

void GpuCache::KeepAlso(std::span<const std::shared_ptr<const Texture>> textures) {
    for (const auto& texture : textures) {
        if (const auto found = texture ? _textures.find(texture.get()) : _textures.end();
            found != _textures.end()) {
            found->second.isKept = true;
        }
    }
}

void GpuCache::KeepWithinBudget(std::size_t incoming) {
    if (_pictureBytes + incoming <= _pictureBudget) {
        return;
    }
    // What this frame or the last one drew is left, or a frame would make its pictures again and
    // again.
    std::vector<std::pair<std::uint64_t, const Texture*>> unused;
    for (const auto& [texture, copy] : _textures) {
        if (copy.lastFrame + 1 < _frame && copy.hasMipLevels && !copy.isKept) {
            unused.emplace_back(copy.lastFrame, texture);
        }
    }
    std::ranges::sort(unused);
    for (const auto& [frame, texture] : unused) {
        if (_pictureBytes + incoming <= _pictureBudget) {
            break;
        }
        const auto found = _textures.find(texture);
        _pictureBytes -= found->second.bytes;
        _textures.erase(found);
    }
}

void GpuCache::Bind(TextureUnit unit, GLuint texture, Sampling sampling) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(unit, _samplers[std::size_t(sampling)]);
}

void GpuCache::Sweep() {
    ++_frame;
    const auto isGone = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(_meshes, isGone);
    for (auto& [mesh, copy] : _meshes) {
        if (copy.posedFrame + PosesKeptFor < _frame) {
            copy.poses.clear();
        }
    }
    for (const auto& [texture, copy] : _textures) {
        _pictureBytes -= copy.source.expired() ? copy.bytes : 0;
    }
    std::erase_if(_textures, isGone);
}

}  // namespace Engine::Gl
