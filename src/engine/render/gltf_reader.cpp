/*
 * Turns a binary glTF file into a `Model`, mirroring x throughout on the way. The constructor of
 * `GltfReader` lets tinygltf parse the file, and `Read` then goes through materials, nodes, meshes
 * and animations in that order, because the later ones refer to the earlier by index.
 * `_nodeIndices` ties the file's node numbers to those of the model, and `ReadAccessor` is where
 * meshes, skins and animations get their numbers from. References are checked as they are
 * followed, and a fault ends the reading with an exception that `Model::Parse` turns into a
 * `DataError` with the model's name.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// glTF is right-handed. Mirroring x keeps a model's front toward +z and its right hand right.
const glm::vec4 PointMirror{-1.0f, 1.0f, 1.0f, 1.0f};
// Mirroring x keeps the sense of a turn about x and reverses turns about y and z, hence the signs:
// a quarter turn about y, {0, 0.707, 0, 0.707}, becomes {0, -0.707, 0, 0.707}.
const glm::vec4 RotationMirror{1.0f, -1.0f, -1.0f, 1.0f};

// The mirror stands on both sides, so that the result takes mirrored points to mirrored points.
// The x of a translation changes sign, while a scale along x and the determinant stay as they
// were.
glm::mat4 Mirrored(const glm::mat4& matrix) {
    glm::mat4 mirror(1.0f);
    mirror[0][0] = -1.0f;
    return mirror * matrix * mirror;
}

Vec3 ToVec3(const glm::vec4& v) {
    return {v.x, v.y, v.z};
}
Quat ToQuat(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}

Mat4 ToMat4(const glm::mat4& matrix) {
    Mat4 result;
    std::copy_n(glm::value_ptr(matrix), 16, result.m.begin());
    return result;
}

// `result` comes in holding the defaults, and only the numbers present replace them: {1, 2, 3}
// over {0, 0, 0, 1} gives {1, 2, 3, 1}. Numbers past the fourth are ignored.
glm::vec4 ToVec4(const std::vector<double>& numbers, glm::vec4 result) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) {
        result[int(i)] = float(numbers[i]);
    }
    return result;
}

// glTF gives its colour factors and vertex colours as linear values, while the shaders work on
// sRGB ones: 0.5 becomes about 0.735. Alpha is no colour and passes unchanged.
Color ToSrgb(const glm::vec4& linear) {
    const auto encode = [](float value) {
        return value <= 0.0031308f ? 12.92f * value
                                   : 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    };
    return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

// The bytes are copied out because they need not be aligned for `T`. Normalized integers are
// divided by the largest value of their type, so an unsigned byte of 51 reads as 51 / 255 = 0.2.
template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized ? float(value) / float(std::numeric_limits<T>::max()) : float(value);
}

float ReadNumber(const unsigned char* bytes, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadAs<std::int8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadAs<std::uint8_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadAs<std::int16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadAs<std::uint16_t>(bytes, normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadAs<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadAs<float>(bytes, false);
        default:
            throw std::runtime_error("an accessor has an unknown component type");
    }
}

/// Keeps a picture's file as it is; `Texture` decodes it if it is ever drawn.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// Good for a single `Read`, which moves the model out. It keeps only a reference to the name, so
// the string must outlive it.
class GltfReader {
public:
    GltfReader(std::string_view bytes, const std::string& name) : _name(name) {
        tinygltf::TinyGLTF loader;
        // This has to be set before loading, which calls it for the pictures; `ReadMaterial` later
        // takes the kept bytes from the images.
        loader.SetImageLoader(KeepImageBytes, nullptr);
        std::string error;
        std::string warning;
        if (!loader.LoadBinaryFromMemory(&_file, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size()))) {
            throw std::runtime_error("not a binary glTF file: " + error);
        }
    }

    Model Read() {
        for (const tinygltf::Material& material : _file.materials) {
            _materials.push_back(ReadMaterial(material));
        }
        // -1 marks a node that has not been reached; those outside the scene keep it, and their
        // meshes are left out.
        _nodeIndices.assign(_file.nodes.size(), -1);
        // A file that names no default scene has -1 here and gets its first scene; one without
        // scenes fails in `At`.
        for (const int root : At(_file.scenes, std::max(_file.defaultScene, 0)).nodes) {
            ReadNode(root, -1);
        }
        // Meshes wait until all nodes are placed, since a skin may name joints from anywhere in
        // the tree. The list of nodes no longer grows here either, so the reference handed on
        // stays valid.
        for (std::size_t source = 0; source < _file.nodes.size(); ++source) {
            if (_nodeIndices[source] >= 0 && _file.nodes[source].mesh >= 0) {
                ReadMesh(_file.nodes[source], _model.nodes[std::size_t(_nodeIndices[source])]);
            }
        }
        for (const tinygltf::Animation& animation : _file.animations) {
            ReadAnimation(animation);
        }
        return std::move(_model);
    }

private:
    // Looks up an index that comes from the file, and throws if it is out of range. That includes
    // -1, which tinygltf uses for a reference that is absent.
    template <class List>
    static auto At(List& list, int index) -> decltype(list[0]) {
        if (index < 0 || std::size_t(index) >= list.size()) {
            throw std::runtime_error("it refers to something that it does not hold");
        }
        return list[std::size_t(index)];
    }

    int NodeIndex(int source) const {
        const int index = At(_nodeIndices, source);
        if (index < 0) {
            throw std::runtime_error("it refers to a node outside its scene");
        }
        return index;
    }

    /// An accessor's elements, a matrix as four; w is 1 where the file has fewer numbers.
    std::vector<glm::vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = At(_file.accessors, index);
        const tinygltf::BufferView& view = At(_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = At(_file.buffers, view.buffer).data;
        const int numbers = tinygltf::GetNumComponentsInType(unsigned(accessor.type));
        const int size = tinygltf::GetComponentSizeInBytes(unsigned(accessor.componentType));
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own numbers, not a whole stride: 10 elements of three
        // floats at a stride of 32 need 9 * 32 + 12 = 300 bytes from the start. Empty accessors
        // are turned away too, so callers always get at least one value.
        if (accessor.count == 0 || accessor.count > buffer.size() || stride <= 0 ||
            start > buffer.size() ||
            start + (accessor.count - 1) * stride + numbers * size > buffer.size()) {
            throw std::runtime_error("an accessor reaches beyond its buffer");
        }
        // Rounds up to whole vectors: 3 numbers take one, and the 16 of a matrix take four. Number
        // 6 of a matrix then lands in component 2 of column 1.
        const std::size_t columns = std::size_t(numbers + 3) / 4;
        std::vector<glm::vec4> values(accessor.count * columns, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* bytes = buffer.data() + start + element * stride;
            for (int n = 0; n < numbers; ++n) {
                values[element * columns + n / 4][n % 4] =
                    ReadNumber(bytes + n * size, accessor.componentType, accessor.normalized);
            }
        }
        return values;
    }

    // Always returns exactly `count` values, so callers can index it alongside the positions: an
    // absent attribute is all fallback, a short one is filled up with it, and a long one is cut.
    std::vector<glm::vec4> ReadAttribute(const tinygltf::Primitive& primitive, const char* name,
                                         std::size_t count, const glm::vec4& fallback) const {
        const auto found = primitive.attributes.find(name);
        std::vector<glm::vec4> values;
        if (found != primitive.attributes.end()) {
            values = ReadAccessor(found->second);
        }
        values.resize(count, fallback);
        return values;
    }

    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
        auto material = std::make_shared<Material>();
        material->embedded = true;
        material->doubleSided = source.doubleSided;
        material->lit = !source.extensions.contains("KHR_materials_unlit");
        // Whatever is not "OPAQUE" is blended, so "MASK" is treated like "BLEND". An opaque
        // material ignores the alpha of its colour.
        const bool opaque = source.alphaMode == "OPAQUE";
        material->blend = opaque ? BlendMode::Opaque : BlendMode::Alpha;

        Color color = ToSrgb(ToVec4(source.pbrMetallicRoughness.baseColorFactor, glm::vec4(1.0f)));
        color.a = opaque ? 1.0f : color.a;
        material->SetMainColor(color);
        const glm::vec4 emission = ToVec4(source.emissiveFactor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        // Black emission is the default in glTF, so the property is set only where something
        // glows.
        if (glm::vec3(emission) != glm::vec3(0.0f)) {
            material->SetColor(MaterialProperty::EmissionColor, ToSrgb(emission));
        }
        // The index names a texture, which in turn names the image that holds the bytes.
        if (const int map = source.pbrMetallicRoughness.baseColorTexture.index; map >= 0) {
            const auto& bytes = At(_file.images, At(_file.textures, map).source).image;
            material->SetTexture(MaterialProperty::BaseMap,
                                 Texture::FromPng({bytes.begin(), bytes.end()}, _name));
        }
        return material;
    }

    // Goes depth first and adds a node before its children, so a parent always has a lower index
    // in the model than its children have.
    void ReadNode(int index, int parent) {
        const tinygltf::Node& source = At(_file.nodes, index);
        // A node met a second time has two parents or closes a loop; without this check a loop
        // would recurse without end.
        if (At(_nodeIndices, index) >= 0) {
            throw std::runtime_error("a node has more than one parent");
        }
        const int own = int(_model.nodes.size());
        At(_nodeIndices, index) = own;

        ModelNode& node = _model.nodes.emplace_back();
        node.name = source.name.empty() ? "node" + std::to_string(index) : source.name;
        node.parent = parent;
        if (source.matrix.size() == 16) {
            const glm::mat4 matrix = Mirrored(glm::mat4(glm::make_mat4(source.matrix.data())));
            node.position = ToVec3(matrix[3]);
            // A negative determinant means that the matrix mirrors. The sign goes to the x scale,
            // so that dividing the columns by the scale leaves a pure rotation, as `quat_cast`
            // needs. For a diagonal of 2, -3, 1 the scale is {-2, 3, 1}, and what remains is a
            // half turn about z.
            node.scale = {glm::length(matrix[0]) * glm::sign(glm::determinant(matrix)),
                          glm::length(matrix[1]), glm::length(matrix[2])};
            const glm::quat turn = glm::quat_cast(glm::mat3(glm::vec3(matrix[0]) / node.scale.x,
                                                            glm::vec3(matrix[1]) / node.scale.y,
                                                            glm::vec3(matrix[2]) / node.scale.z));
            node.rotation = {turn.x, turn.y, turn.z, turn.w};
        } else {
            node.position = ToVec3(ToVec4(source.translation, glm::vec4(0.0f)) * PointMirror);
            node.rotation = ToQuat(ToVec4(source.rotation, {0, 0, 0, 1}) * RotationMirror);
            // Scale is not mirrored: it stretches along the axes, whichever way they point.
            node.scale = ToVec3(ToVec4(source.scale, glm::vec4(1.0f)));
        }
        // This has to come last: reading a child adds to `_model.nodes`, which may move its
        // elements and leave `node` dangling. Children therefore get the index, not the reference.
        for (const int child : source.children) {
            ReadNode(child, own);
        }
    }

    // Builds a mesh of its own for each node that uses one, since the bind poses come from the
    // node's skin and not from the mesh.
    void ReadMesh(const tinygltf::Node& source, ModelNode& node) const {
        MeshData data;
        if (source.skin >= 0) {
            const tinygltf::Skin& skin = At(_file.skins, source.skin);
            for (const int joint : skin.joints) {
                // The order of the skin's list is kept, because the joint numbers of the vertices
                // count along it.
                node.joints.push_back(NodeIndex(joint));
            }
            if (skin.inverseBindMatrices >= 0) {
                const std::vector<glm::vec4> columns = ReadAccessor(skin.inverseBindMatrices);
                for (std::size_t i = 0; i + 3 < columns.size(); i += 4) {
                    data.inverseBindPoses.push_back(ToMat4(
                        Mirrored({columns[i], columns[i + 1], columns[i + 2], columns[i + 3]})));
                }
            }
            // Joints without a matrix in the file get a default one, so the two lists are equally
            // long. This must be done before the primitives are read: `ReadPrimitive` takes a list
            // that is not empty as the sign that the mesh is skinned.
            data.inverseBindPoses.resize(node.joints.size());
        }
        for (const tinygltf::Primitive& primitive : At(_file.meshes, source.mesh).primitives) {
            ReadPrimitive(primitive, data);
            // Each primitive adds one material and one part, so the two match by index. A
            // primitive without a material gets one made from glTF's defaults.
            node.materials.push_back(primitive.material >= 0 ? At(_materials, primitive.material)
                                                             : ReadMaterial({}));
        }
        // Models stay loaded, so their parts take no more room than they need.
        data.vertices.shrink_to_fit();
        data.skin.shrink_to_fit();
        data.indices.shrink_to_fit();
        node.mesh = std::make_shared<Mesh>(std::move(data));
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES ||
            !primitive.attributes.contains("POSITION")) {
            throw std::runtime_error("a mesh is not made of triangles");
        }
        const std::vector<glm::vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const std::size_t count = positions.size();
        const auto normals = ReadAttribute(primitive, "NORMAL", count, {0, 1, 0, 0});
        const auto uvs = ReadAttribute(primitive, "TEXCOORD_0", count, glm::vec4(0.0f));
        const auto colors = ReadAttribute(primitive, "COLOR_0", count, glm::vec4(1.0f));
        // The primitives of a mesh share one list of vertices, but each numbers its own from 0.
        // After a primitive of 24 vertices, index 0 of the next becomes 24.
        const auto base = static_cast<std::uint32_t>(data.vertices.size());
        for (std::size_t i = 0; i < count; ++i) {
            data.vertices.push_back({ToVec3(positions[i] * PointMirror),
                                     ToVec3(normals[i] * PointMirror),
                                     {uvs[i].x, uvs[i].y},
                                     Rgba32::From(ToSrgb(colors[i]))});
        }
        // Each vertex adds one entry, and the condition is the same for every primitive of the
        // mesh, so `skin` runs parallel to `vertices`. Without weights, a vertex hangs wholly on
        // the joint in its first slot.
        if (!data.inverseBindPoses.empty()) {
            const auto joints = ReadAttribute(primitive, "JOINTS_0", count, glm::vec4(0.0f));
            const auto weights = ReadAttribute(primitive, "WEIGHTS_0", count, {1, 0, 0, 0});
            for (std::size_t i = 0; i < count; ++i) {
                SkinWeights& skin = data.skin.emplace_back();
                for (int slot = 0; slot < 4; ++slot) {
                    // Joint numbers are kept in a byte, and converting a float outside its range
                    // would be undefined.
                    skin.joints[slot] = std::uint8_t(std::clamp(joints[i][slot], 0.0f, 255.0f));
                }
                // Weights are scaled to a sum of 1: {2, 1, 1, 0} becomes {0.5, 0.25, 0.25, 0}. If
                // they are all zero, dividing would give no numbers, so the entry keeps its
                // default weights.
                if (const float total = glm::dot(weights[i], glm::vec4(1.0f)); total > 0.0f) {
                    const glm::vec4 shares = weights[i] / total;
                    skin.weights = {shares.x, shares.y, shares.z, shares.w};
                }
            }
        }

        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            for (const glm::vec4& index : ReadAccessor(primitive.indices)) {
                indices.push_back(base + std::uint32_t(index.x));
            }
        } else {
            // Without indices the vertices form triangles in their own order: three vertices after
            // 24 others give 24, 25, 26.
            indices.resize(count);
            std::iota(indices.begin(), indices.end(), base);
        }
        // The mirror has turned every triangle inside out.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
        // The part has to be noted before its indices are appended, because the present size of
        // the list is where they will start.
        data.parts.push_back({std::uint32_t(data.indices.size()), std::uint32_t(indices.size())});
        data.indices.insert(data.indices.end(), indices.begin(), indices.end());
    }

    void ReadAnimation(const tinygltf::Animation& source) {
        ModelAnimation& animation = _model.animations.emplace_back();
        animation.name = source.name;
        for (const tinygltf::AnimationChannel& target : source.channels) {
            ModelChannel channel;
            glm::vec4 mirror(1.0f);
            if (target.target_path == "translation") {
                channel.property = ModelChannel::Property::Position;
                mirror = PointMirror;
            } else if (target.target_path == "rotation") {
                channel.property = ModelChannel::Property::Rotation;
                mirror = RotationMirror;
            } else if (target.target_path == "scale") {
                channel.property = ModelChannel::Property::Scale;
            } else {
                continue;  // Morph targets are not drawn.
            }
            const tinygltf::AnimationSampler& sampler = At(source.samplers, target.sampler);
            // Throws if the channel moves a node outside the scene, which has no place in the
            // model.
            channel.node = NodeIndex(target.target_node);
            channel.stepped = sampler.interpolation == "STEP";
            // A spline stores each value between its two tangents; only the values are kept.
            const int stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            const std::vector<glm::vec4> values = ReadAccessor(sampler.output);
            const std::vector<glm::vec4> times = ReadAccessor(sampler.input);
            channel.times.reserve(times.size());
            if (channel.property == ModelChannel::Property::Rotation) {
                channel.rotations.reserve(times.size());
            } else {
                channel.vectors.reserve(times.size());
            }
            for (const glm::vec4& time : times) {
                // The number of times stored so far is the number of this key, so the time is
                // added only after its value. Key 2 reads value 2 * 3 + 1 = 7 of a spline, past
                // the tangent that comes first, and value 2 otherwise. `At` throws if the file has
                // fewer values than its times call for.
                const int key = int(channel.times.size()) * stride + stride / 2;
                if (channel.property == ModelChannel::Property::Rotation) {
                    channel.rotations.push_back(ToQuat(At(values, key) * mirror));
                } else {
                    channel.vectors.push_back(ToVec3(At(values, key) * mirror));
                }
                channel.times.push_back(time.x);
            }
            // An animation lasts as long as the latest final key of the channels that are kept.
            // There is always a final key, as `ReadAccessor` refuses empty accessors.
            animation.length = std::max(animation.length, channel.times.back());
            animation.channels.push_back(std::move(channel));
        }
    }

    const std::string& _name;
    tinygltf::Model _file;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<int> _nodeIndices;  ///< From the file's numbering to the model's.
    Model _model;
};

}  // namespace

// Catches standard exceptions from parsing and reading alike, so a caller sees one type of error
// for a bad file and never a model read halfway.
Model Model::Parse(std::string_view bytes, const std::string& name) {
    try {
        return GltfReader(bytes, name).Read();
    } catch (const std::exception& fault) {
        throw DataError(fault.what()).At(name);
    }
}

}  // namespace Engine
