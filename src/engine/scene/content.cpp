/*
 * Finds content files by path and builds JSON documents out of them. Bytes come from memory first,
 * then from the folders in their order. Source parses or imports a file, ExpandFile fills in its
 * parameters, ExpandNode lays a node over its template, and Document runs the generators on the
 * result. ExpandFile, ExpandNode and Patch call one another for nested templates, with _expanding
 * as the stack of files under way. _sources keeps files as read and _documents finished ones, so
 * Add has to drop what is stale in both.
 */
#include "engine/scene/content.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace Engine {
namespace {

bool IsParameter(std::string_view name) {
    return name.starts_with('$');
}

/// Fills each "${name}" within a text, where the parameter is a text too.
std::string Interpolate(std::string text, const Json& parameters) {
    for (const auto& [name, given] : parameters.AsObject()) {
        // A number or an object can only stand in for a whole value, which Substitute does.
        if (!given.IsString()) {
            continue;
        }
        // Parameter names carry their "$", so "$colour" is looked for as "${colour}".
        const std::string mark = "${" + name.substr(1) + "}";
        // The search goes on behind the inserted text, or a value that holds its own mark would be
        // filled forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + given.AsString().size())) {
            text.replace(at, mark.size(), given.AsString());
        }
    }
    return text;
}

void Substitute(Json& value, const Json& parameters) {
    if (value.IsString()) {
        // A string that is exactly a parameter's name takes its value with its type, so "$size"
        // can become a number or a whole object. What is put in is not searched again.
        if (const Json* given = parameters.Find(value.AsString())) {
            value = *given;
        } else if (value.AsString().find("${") != std::string::npos) {
            value = Interpolate(value.AsString(), parameters);
        }
    } else if (value.IsArray()) {
        for (Json& item : value.AsArray()) {
            Substitute(item, parameters);
        }
    } else if (value.IsObject()) {
        for (Json::Member& member : value.AsObject()) {
            Substitute(member.value, parameters);
        }
    }
}

// Null removes, an object merges into an object, and anything else replaces. {"a": {"x": null,
// "z": 3}} over {"a": {"x": 1, "y": 2}} leaves {"a": {"y": 2, "z": 3}}.
void MergeMember(Json& target, const std::string& name, const Json& patch) {
    Json* existing = target.Find(name);
    if (patch.IsNull()) {
        target.Erase(name);
    } else if (patch.IsObject() && existing && existing->IsObject()) {
        for (const Json::Member& member : patch.AsObject()) {
            MergeMember(*existing, member.name, member.value);
        }
    } else {
        target[name] = patch;
    }
}

/// The nearest descendant of that name.
Json* FindDescendant(Json& root, const std::string& name) {
    // Breadth first, so a shallow match wins over a deeper one. The queue points into the tree,
    // which must not change during the search. The root itself is never a match.
    std::vector<Json*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Json* children = queue[i]->Find("children");
        if (!children) {
            continue;
        }
        for (Json& child : children->AsArray()) {
            if (const Json* own = child.Find("name"); own && *own == Json(name)) {
                return &child;
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Each part of the path may lie at any depth below the one before: "Leaf/Handle" is the nearest
// Handle under the nearest Leaf.
Json& FindOverridden(Json& root, const std::string& path) {
    Json* node = &root;
    for (const std::string& name : Split(path, '/')) {
        node = FindDescendant(*node, name);
        if (!node) {
            throw DataError("there is no such object").Within(path).Within("overrides");
        }
    }
    return *node;
}

}  // namespace

void Content::Add(const std::string& path, std::string bytes) {
    _supplied[path] = std::move(bytes);
    _sources.erase(path);
    // Any document may have used this file as a template, so all of them go.
    _documents.clear();
}

void Content::AddImporter(std::string extension, Importer importer) {
    _importers[std::move(extension)] = std::move(importer);
}

void Content::AddGenerator(std::string member, Generator generator) {
    _generators[std::move(member)] = std::move(generator);
}

bool Content::Exists(const std::string& path) const {
    return _supplied.contains(path) || !Locate(path).empty();
}

std::string Content::FileOnDisk(const std::string& path) const {
    return _supplied.contains(path) ? std::string() : Locate(path);
}

std::string Content::Read(const std::string& path) const {
    if (const auto supplied = _supplied.find(path); supplied != _supplied.end()) {
        return supplied->second;
    }
    std::optional<std::string> bytes = Files::Read(Locate(path));
    if (!bytes) {
        throw DataError("the file is missing or cannot be read").At(path);
    }
    return std::move(*bytes);
}

std::vector<std::string> Content::List(const std::string& folder) const {
    namespace fs = std::filesystem;
    // The set sorts the paths and lists a file once even if several folders have it.
    std::set<std::string> paths;
    for (const std::string& root : _folders) {
        std::error_code missing;
        // With the error code, a root that lacks this folder gives an empty range instead of
        // throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root + "/" + folder, missing)) {
            if (entry.is_regular_file()) {
                paths.insert(entry.path().lexically_normal().lexically_relative(
                    fs::path(root).lexically_normal()));
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::shared_ptr<const Json> Content::Document(const std::string& path) {
    if (const auto known = _documents.find(path); known != _documents.end()) {
        return known->second;
    }
    Json root = ExpandFile(path, Json::Object(), false);
    bool isGenerated = false;
    for (const auto& [name, generate] : _generators) {
        if (const Json* found = root.Find(name)) {
            // A copy, because erasing the member destroys what `found` points at.
            const Json member = *found;
            root.Erase(name);
            try {
                generate(root, member);
            } catch (const DataError& error) {
                throw error.At(path);
            }
            isGenerated = true;
        }
    }
    auto document = std::make_shared<const Json>(std::move(root));
    // What a generator makes is large and seldom needed twice, so it is not kept.
    return isGenerated ? document : _documents[path] = document;
}

Json Content::Expand(const Json& node) {
    return ExpandNode(node, false);
}

std::string Content::Locate(const std::string& path) const {
    for (const std::string& folder : _folders) {
        // An empty path is never found, as it would name the folder itself.
        if (std::string file = folder + "/" + path; !path.empty() && Files::Exists(file)) {
            return file;
        }
    }
    return {};
}

// The reference stays good while other files are added to the map, but not after Add replaces this
// one.
const Json& Content::Source(const std::string& path) {
    if (const auto known = _sources.find(path); known != _sources.end()) {
        return known->second;
    }
    const auto importer = _importers.find(std::filesystem::path(path).extension());
    if (importer != _importers.end()) {
        // The entry is made only after the import has succeeded, so a failed one is tried again
        // next time.
        Json imported = importer->second(path);
        return _sources[path] = std::move(imported);
    }
    const std::string text = Read(path);
    try {
        Json parsed = Json::Parse(text);
        return _sources[path] = std::move(parsed);
    } catch (const DataError& error) {
        throw error.At(path);
    }
}

Json Content::ExpandFile(const std::string& path, const Json& arguments, bool mayIgnoreArguments) {
    // Only files still under way count, so a template may be used twice side by side but not
    // inside itself.
    if (std::find(_expanding.begin(), _expanding.end(), path) != _expanding.end()) {
        throw DataError("the template contains itself").At(path);
    }
    // A copy, since parameters are written into it and the cached source must keep its defaults.
    Json source = Source(path);
    _expanding.push_back(path);
    try {
        Json parameters = Json::Object();
        for (const auto& [name, value] : source.AsObject()) {
            if (IsParameter(name)) {
                parameters[name] = value;
            }
        }
        // A file that builds on another takes that one's parameters too.
        for (const auto& [name, value] : arguments.AsObject()) {
            if (!IsParameter(name)) {
                continue;
            }
            // An unknown parameter passes if this file can hand it on to its own template, or if
            // the caller is a file's root, whose "$" members include parameters meant for that
            // file alone.
            if (!parameters.Find(name) && !source.Find("template") && !mayIgnoreArguments) {
                throw DataError("there is no such parameter").Within(name);
            }
            // Set in both: `parameters` fills this file, and `source` carries the value on to its
            // template through ExpandNode.
            source[name] = parameters[name] = value;
        }
        Substitute(source, parameters);
        // Set before the template is applied, so that "red_door.json" built on "door.json" is
        // named "red_door".
        if (!source.Find("name")) {
            source["name"] = FileStem(path);
        }
        Json expanded = ExpandNode(source, true);
        _expanding.pop_back();
        return expanded;
    } catch (const DataError& error) {
        // The path has to come off here too, or the next request for this file would report that
        // it contains itself.
        _expanding.pop_back();
        throw error.At(path);
    }
}

Json Content::ExpandNode(const Json& node, bool isRoot) {
    const Json* base = node.Find("template");
    Json expanded = base ? ExpandFile(base->AsString(), node, isRoot) : Json::Object();
    Patch(expanded, node);
    return expanded;
}

void Content::Patch(Json& target, const Json& patch) {
    for (const auto& [name, value] : patch.AsObject()) {
        // Children are expanded and appended, not merged by name.
        if (name == "children") {
            for (const Json& child : value.AsArray()) {
                Json expanded = Expand(child);
                target["children"].Append(std::move(expanded));
            }
        } else if (name != "template" && name != "overrides" && !IsParameter(name)) {
            MergeMember(target, name, value);
        }
    }
    // Overrides come last, so they reach the children added above as well as the template's. Each
    // goes through Patch and can itself add children or hold overrides.
    if (const Json* overrides = patch.Find("overrides")) {
        for (const auto& [path, override] : overrides->AsObject()) {
            Patch(FindOverridden(target, path), override);
        }
    }
}

std::string FileStem(std::string_view path) {
    return std::filesystem::path(path).stem();
}

}  // namespace Engine
