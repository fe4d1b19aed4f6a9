/*
 * Stores material properties as a flat list of id and value pairs, and derives from them whether a
 * material is see-through. Reading JSON goes through the same Set as calls from code, so an id
 * occurs once at most, and the typed getters all search through Get.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace Engine {

void PropertyBlock::Set(PropertyId id, Value value) {
    for (auto& entry : _values) {
        if (entry.first == id) {
            entry.second = std::move(value);
            return;
        }
    }
    _values.emplace_back(id, std::move(value));
}

// The type must match as well as the id: a colour stored under "_Alpha" makes GetFloat return its
// fallback.
template <class T>
T PropertyBlock::Get(PropertyId id, const T& fallback) const {
    for (const auto& [key, value] : _values) {
        if (key == id && std::holds_alternative<T>(value)) {
            return std::get<T>(value);
        }
    }
    return fallback;
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<const Texture> texture) {
    Set(id, std::move(texture));
}

Color PropertyBlock::GetColor(PropertyId id, const Color& fallback) const {
    return Get(id, fallback);
}

float PropertyBlock::GetFloat(PropertyId id, float fallback) const {
    return Get(id, fallback);
}

Vec2 PropertyBlock::GetVector(PropertyId id, Vec2 fallback) const {
    return Get(id, fallback);
}

std::shared_ptr<const Texture> PropertyBlock::GetTexture(PropertyId id) const {
    return Get<std::shared_ptr<const Texture>>(id, nullptr);
}

// Ignores the type, so it can be true where a getter still falls back.
bool PropertyBlock::Has(PropertyId id) const {
    return std::any_of(_values.begin(), _values.end(),
                       [id](const auto& entry) { return entry.first == id; });
}

void PropertyBlock::ReadJson(const Json& json, const ReadContext& context) {
    for (const auto& [name, member] : json.AsObject()) {
        // The type of the default passed in selects the variant's alternative.
        const auto read = [&]<class T>(T value) {
            Detail::ReadWithin(name, member, value, context);
            Set(std::string_view(name), std::move(value));
        };
        if (member.IsNumber()) {
            read(0.0f);
        } else if (member.IsArray() && member.AsArray().size() == 2) {
            read(Vec2{});
        } else if (member.IsString() && !member.AsString().starts_with('#')) {
            read(Asset<const Texture>{});
        } else {
            // Takes whatever is left, such as "#rrggbb", so other malformed values are also read
            // as a colour.
            read(Color{});
        }
    }
}

void Material::Describe(Fields& fields) {
    fields("properties", static_cast<PropertyBlock&>(*this));
    // Needs the properties read above, and comes before "blend" so that a value read there has the
    // last word.
    if (fields.IsReading() && IsSeeThrough()) {
        blend = BlendMode::Alpha;
    }
    fields("blend", blend);
    fields("lit", lit);
    fields("doubleSided", doubleSided);
}

bool Material::IsSeeThrough() const {
    // A base alpha of 0.8 times an "_Alpha" of 0.5 gives 0.4, see-through even while `blend` is
    // Opaque.
    return blend != BlendMode::Opaque ||
           MainColor().a * GetFloat(MaterialProperty::Alpha, 1.0f) < 1.0f;
}

}  // namespace Engine
