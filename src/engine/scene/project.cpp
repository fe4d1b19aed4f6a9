/*
 * Reads project.json into Project and turns layer names into indices and bit masks. A layer's
 * position in the list is its index and its bit, so the order of the names matters.
 */
#include "engine/scene/project.h"

#include <algorithm>

#include "engine/scene/content.h"

namespace Engine {

void Project::SceneEntry::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("file", file);
}

Project::Project() {
    const std::string path = "project.json";
    const auto document = Content::Get().Document(path);
    try {
        FromJson(*document, *this);
    } catch (const DataError& error) {
        throw error.At(path);
    }
}

void Project::Describe(Fields& fields) {
    // Content gives every document a name, which means nothing here.
    fields.Ignore("name");
    fields("scenes", scenes);
    fields.Required("layers", layers);
    fields("addresses", addresses);
    // LayerMask has 32 bits, one for each layer.
    if (layers.empty() || layers.size() > 32) {
        throw DataError("there must be 1 to 32").Within("layers");
    }
}

LayerId LayerId::Of(std::string_view name) {
    const std::vector<std::string>& layers = Project::Get().layers;
    const auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) {
        throw DataError(Format("project.json lists no layer \"{0}\"", name));
    }
    // The third name listed gives index 2, and so the mask 1 << 2 = 4.
    return {int(found - layers.begin())};
}

std::string LayerId::ToString() const {
    return Project::Get().layers.at(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Of(LayerId::Of(name));
    }
    return mask;
}

// Starts from the empty set, so the list replaces the old value.
void LayerMask::ReadJson(const Json& json, const ReadContext&) {
    *this = {};
    for (const Json& name : json.AsArray()) {
        *this = *this | Of({name.AsString()});
    }
}

}  // namespace Engine
