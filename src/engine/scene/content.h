// The files under content/, by their path from there. A JSON document can build on another:
//
//     {"template": "templates/door.json",   what it starts from
//      "$colour": "#ff0000",                fills each "$colour" there; that file gives the default
//      "components": {...},                 objects are merged, lists replaced, null removes
//      "overrides": {"Leaf": {...}},        the same for a descendant, by name or path
//      "children": [...]}                   are added to the template's own
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/system.h"

namespace Engine {

class Content {
public:
    /// Makes the object tree of a file that is not JSON, such as a model.
    using Importer = std::function<Json(const std::string& path)>;
    /// Replaces a member of a document's root, such as a floor plan, by the objects it stands for.
    using Generator = std::function<void(Json& root, const Json& member)>;

    static Content& Get() { return Use<Content>(); }

    /// Earlier folders hide later ones.
    void SetFolders(std::vector<std::string> folders) { _folders = std::move(folders); }
    /// Supplies a file from memory, ahead of the folders.
    void Add(const std::string& path, std::string bytes);
    /// `extension` has its dot.
    void AddImporter(std::string extension, Importer importer);
    void AddGenerator(std::string member, Generator generator);

    bool Exists(const std::string& path) const;
    /// Where on disk the file lies, for reading it again later from any thread. Empty if it is
    /// supplied from memory or missing.
    std::string FileOnDisk(const std::string& path) const;
    /// Throws `DataError` with the path if the file is missing.
    std::string Read(const std::string& path) const;
    /// Every file under `folder`, sorted.
    std::vector<std::string> List(const std::string& folder) const;

    /// A document with its templates applied. It has a "name": its own, or else the file's.
    std::shared_ptr<const Json> Document(const std::string& path);
    /// Applies the templates of a node that stands inside another document.
    Json Expand(const Json& node);

private:
    std::string Locate(const std::string& path) const;
    const Json& Source(const std::string& path);
    Json ExpandFile(const std::string& path, const Json& arguments, bool mayIgnoreArguments);
    Json ExpandNode(const Json& node, bool isRoot);
    void Patch(Json& target, const Json& patch);

    std::vector<std::string> _folders;
    std::map<std::string, std::string> _supplied;
    std::map<std::string, Importer> _importers;
    std::map<std::string, Generator> _generators;
    std::map<std::string, Json> _sources;
    std::map<std::string, std::shared_ptr<const Json>> _documents;
    std::vector<std::string> _expanding;
};

/// "sounds/door.ogg" gives "door".
std::string FileStem(std::string_view path);

}  // namespace Engine
