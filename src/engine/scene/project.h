#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/system.h"

namespace Engine {

/// What content/project.json says about the game as a whole.
class Project {
public:
    struct SceneEntry {
        std::string name;
        std::string file;

        void Describe(Fields& fields);
    };

    static const Project& Get() { return Use<Project>(); }

    Project();
    void Describe(Fields& fields);

    std::vector<SceneEntry> scenes;   ///< By build index; the first one opens the game.
    std::vector<std::string> layers;  ///< By layer index; 32 at most.
    std::map<std::string, std::string> addresses;  ///< Files by addressable key.
};

/// One of the project's layers. In content, its name.
struct LayerId {
    int index = 0;

    /// Throws `DataError` for a name that the project does not list.
    static LayerId Of(std::string_view name);

    std::string ToString() const;
    void ReadJson(const Json& json, const ReadContext&) { *this = Of(json.AsString()); }
    bool operator==(const LayerId&) const = default;
};

/// A set of layers. In content, a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(LayerId layer) { return {1u << layer.index}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(LayerId layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    void ReadJson(const Json& json, const ReadContext& context);
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
