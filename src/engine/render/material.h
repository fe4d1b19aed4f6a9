#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

class Texture;

/// The id of a material property's name; the same in every run.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        }
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    constexpr bool operator==(const PropertyId&) const = default;

private:
    std::uint32_t _hash = 2166136261u;
};

/// The properties that the shaders read. Others can be stored and read back, to no visible effect.
namespace MaterialProperty {
inline constexpr PropertyId BaseColor{"_BaseColor"};  ///< Alpha below 1 makes it see-through.
inline constexpr PropertyId BaseMap{"_BaseMap"};
inline constexpr PropertyId Alpha{"_Alpha"};  ///< Multiplies the base colour's alpha.
inline constexpr PropertyId EmissionColor{"_EmissionColor"};
inline constexpr PropertyId RimColor{"_RimColor"};        ///< Replaces the environment's.
inline constexpr PropertyId VertexColor{"_VertexColor"};  ///< 0 ignores the mesh's own colours.
inline constexpr PropertyId Tiling{"_Tiling"};            ///< Repeats of the base map, x and y.
inline constexpr PropertyId Scroll{"_Scroll"};            ///< Repeats a second, x and y.
inline constexpr PropertyId TopColor{"_TopColor"};        ///< Of a skybox.
inline constexpr PropertyId FogColor{"_FogColor"};        ///< Of a skybox, at the horizon.
inline constexpr PropertyId BottomColor{"_BottomColor"};  ///< Of a skybox.
}  // namespace MaterialProperty

/// Named colours, numbers and textures. A renderer's own block overrides its materials.
class PropertyBlock {
public:
    void SetColor(PropertyId id, const Color& color) { Set(id, color); }
    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<const Texture> texture);

    Color GetColor(PropertyId id, const Color& fallback = Color::White) const;
    float GetFloat(PropertyId id, float fallback = 0.0f) const;
    Vec2 GetVector(PropertyId id, Vec2 fallback = Vec2::Zero) const;
    std::shared_ptr<const Texture> GetTexture(PropertyId id) const;

    bool Has(PropertyId id) const;
    bool IsEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

    /// An object of properties by name: "#rrggbb", a number, [x, y] or a picture's path.
    void ReadJson(const Json& json, const ReadContext& context);

private:
    using Value = std::variant<Color, float, Vec2, std::shared_ptr<const Texture>>;

    void Set(PropertyId id, Value value);
    template <class T>
    T Get(PropertyId id, const T& fallback) const;

    std::vector<std::pair<PropertyId, Value>> _values;
};

enum class BlendMode {
    Opaque,    ///< Solid, for as long as its colour's alpha is 1.
    Alpha,     ///< Always blended: heeds the alpha of its texture and vertices too.
    Additive,  ///< Only ever brightens.
};

/// How a surface looks. Materials are shared: a change shows on everything that uses this one,
/// baked geometry included, for the rest of the run. Copy one to change it for a single user.
class Material : public Config, public PropertyBlock {
public:
    void Describe(Fields& fields) override;
    bool IsReleasedWhenUnused() const override { return true; }

    Color MainColor() const { return GetColor(MaterialProperty::BaseColor); }
    void SetMainColor(const Color& color) { SetColor(MaterialProperty::BaseColor, color); }

    /// Whether what is behind it shows through at present.
    bool IsSeeThrough() const;

    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool doubleSided = false;
    /// Came with a model. Baking may melt such a material into vertex colours to save draw calls.
    bool embedded = false;
};

}  // namespace Engine
