#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/render/mesh.h"
#include "engine/render/skinning.h"
#include "engine/render/texture.h"

namespace Engine::Gl {

enum class Sampling {
    Tiled,    ///< Repeats, with mip levels: surfaces.
    Clamped,  ///< With mip levels: sprites and the canvas.
    Exact,    ///< Clamped, the full-size level only: light maps, glyphs, the post pass.
};

/// The graphics card's copies of meshes and textures, made on first use. The copies of pictures
/// that have not been drawn in the last two frames go, the longest unused first, whenever all of
/// them take more than their budget; they are made again when next drawn. The pictures of the
/// level in play, and what is made rather than loaded (light maps, letters), never go that way:
/// making one again would stall a frame of play.
class GpuCache {
public:
    /// Bytes that the copies of pictures take before the unused ones go. A software rasteriser
    /// keeps them in main memory, mip levels and all. After a match in each level, all copies had
    /// come to 68 MB, most of them of the lobbies of earlier chapters and of the walls for the
    /// ghost booster, which configs hold. What a level prepares is the newest, so it goes last.
    static constexpr std::size_t DefaultPictureBudget = std::size_t(24) << 20;

    /// Blending mip levels looks better, but doubles the cost of a texture in software.
    explicit GpuCache(bool blendMipLevels, std::size_t pictureBudget = DefaultPictureBudget);

    /// `forOutline` adds normals that are shared across hard edges, so that a hull has no cracks.
    void Bind(const std::shared_ptr<const Mesh>& mesh, bool forOutline = false);
    /// As `Bind`, but draws take their indices from that buffer in place of the mesh's own.
    void BindWithIndices(const std::shared_ptr<const Mesh>& mesh, GLuint indices);
    /// Copies the vertices of a skinned mesh as one frame poses it, already in the world, and the
    /// indices of its triangles that face the eye: the `pose`th pose of that mesh in the frame,
    /// counted from 0. Replaces that pose of the frame before, in its room. There is a vertex for
    /// each of the mesh's, and no more facing indices than it has.
    void Pose(const std::shared_ptr<const Mesh>& mesh, std::size_t pose,
              std::span<const SkinnedVertex> vertices, std::span<const std::uint32_t> facing);
    /// As `Bind` for an outline, but with the vertices of that pose, which must have been copied.
    /// With `facing`, draws take their indices from those that face the eye.
    void BindPose(const std::shared_ptr<const Mesh>& mesh, std::size_t pose, bool facing);
    /// The normals for a hull of a skinned mesh, in the mesh's own space, as `Bind` makes them;
    /// made once, and kept in main memory while the mesh lasts, to be skinned in each frame.
    std::span<const Vec3> SmoothNormalsOf(const std::shared_ptr<const Mesh>& mesh);
    void Bind(TextureUnit unit, const std::shared_ptr<const Texture>& texture, Sampling sampling);
    void Bind(TextureUnit unit, GLuint texture, Sampling sampling);

    /// Copies these ahead of their use, unpacking them on all cores. Null ones are passed over.
    /// Before a screen full of them, hands the heap's free room back to the system first, so that
    /// what play left free there does not stand beside what unpacking takes.
    void Prepare(std::vector<std::shared_ptr<const Texture>> textures);
    /// Keeps the copies of these, and no longer any others, however long they are not drawn.
    /// For the pictures of a level, which may be out of sight for a while.
    void KeepOnly(std::span<const std::shared_ptr<const Texture>> textures);
    /// Keeps these as well, until the next `KeepOnly`. For the pictures of a screen that opens in
    /// the middle of a level.
    void KeepAlso(std::span<const std::shared_ptr<const Texture>> textures);
    /// Once a frame, before it is drawn: frees the copies of what no longer exists.
    void Sweep();

    /// What the copies of pictures take, in bytes.
    std::size_t PictureBytes() const { return _pictureBytes; }

private:
    /// Of a skinned mesh: uv and colour come from the mesh's copy, and the rest from the pose.
    struct PoseCopy {
        VertexArray layout;
        VertexArray facingLayout;  ///< The same, with the indices of what faces the eye.
        Buffer vertices;
        Buffer facing;
    };

    struct MeshCopy {
        std::weak_ptr<const Mesh> source;
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
        GLuint boundIndices = 0;  ///< The buffer that draws take their indices from.
        Buffer extras;            ///< Baked light.
        std::optional<Buffer> smoothNormals;
        std::vector<Vec3> smoothNormalsInMemory;  ///< Of a skinned mesh with an outline.
        /// Kept while one of the last sixty pictures posed the mesh: a pooled character keeps
        /// its mesh long after it was last seen.
        std::vector<PoseCopy> poses;
        std::uint64_t posedFrame = 0;
    };

    struct TextureCopy {
        std::weak_ptr<const Texture> source;
        TextureName name;
        std::uint32_t revision = 0;
        bool hasMipLevels = false;
        int levels = 0;  ///< Of its storage; none before the first upload.
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;  ///< The last in which it was bound.
        bool isKept = false;          ///< See `KeepOnly` and `KeepAlso`.
    };

    /// Makes the copy if there is none, which leaves its layout bound.
    MeshCopy& CopyOf(const std::shared_ptr<const Mesh>& mesh);
    MeshCopy& BindCopyOf(const std::shared_ptr<const Mesh>& mesh);
    static void TakeIndicesFrom(MeshCopy& copy, GLuint indices);
    bool Holds(const Texture& texture) const;
    /// `levels` holds the texels of the full size first, and then those of the smaller levels, if
    /// any; empty texels stand for a damaged picture.
    void Store(TextureUnit unit, const std::shared_ptr<const Texture>& texture,
               const std::vector<std::vector<std::uint8_t>>& levels, bool withMipLevels);
    /// Makes room for `incoming` more bytes, if it can.
    void KeepWithinBudget(std::size_t incoming);

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
    std::array<Sampler, 3> _samplers;  ///< By `Sampling`.
    std::size_t _pictureBudget;
    std::size_t _pictureBytes = 0;
    std::uint64_t _frame = 0;
};

/// Points an attribute of the bound vertex array at the bound buffer. Bytes are read as 0..1.
void SetAttribute(Attribute slot, int count, GLenum type, std::size_t stride, std::size_t offset);

}  // namespace Engine::Gl
