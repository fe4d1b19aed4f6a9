// Assets that are loaded on demand, by a key. A key is one of the addresses in project.json, or
// else a path. A load finishes at the start of a later frame, and logs an error if it fails.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/template.h"

namespace Engine {

/// Names an asset or a scene without loading it. As a field, it is written as its key.
class AssetReference {
public:
    AssetReference() : AssetReference(std::string()) {}
    explicit AssetReference(std::string key);

    const std::string& Key() const { return *_key; }
    /// False for a reference that names nothing.
    bool IsRuntimeKeyValid() const { return !_key->empty(); }
    /// The path that the key stands for.
    std::string File() const;

    void ReadJson(const Json& json, const ReadContext& context);

    /// A reference equals its copies, but not another one that has the same key.
    auto operator<=>(const AssetReference&) const = default;

private:
    std::shared_ptr<const std::string> _key;
};

/// What a file is to be loaded as: a config, a `Template`, or a class with `Load`.
struct AssetKind {
    Type type;
    Asset<void> (*load)(const std::string& path) = nullptr;

    template <class T>
    static AssetKind Of() {
        return {Type::Of<T>(), &Load<std::remove_const_t<T>>};
    }

private:
    template <class T>
    static Asset<void> Load(const std::string& path) {
        if constexpr (std::is_base_of_v<Template, T>) {
            auto loaded = std::make_shared<T>(path);
            loaded->Root();  // Reads the file.
            return loaded;
        } else {
            return LoadAsset<T>(path);
        }
    }
};

enum class LoadStatus { None, Succeeded, Failed };

/// One load, running or finished. It runs to its end whether or not anyone keeps it.
class AssetLoad {
public:
    AssetLoad(AssetReference reference, AssetKind kind);

    LoadStatus Status() const { return _status; }
    bool IsDone() const { return _status != LoadStatus::None; }
    Type AssetType() const { return _kind.type; }
    /// An object of `AssetType()`. Null unless the load has succeeded.
    const Asset<void>& Result() const { return _result; }

    Signal<> OnCompleted;  ///< Raised once, on success and on failure.

private:
    friend class AssetLoader;

    AssetReference _reference;
    AssetKind _kind;
    LoadStatus _status = LoadStatus::None;
    Asset<void> _result;
};

namespace Addressables {

using LoadHandle = std::shared_ptr<AssetLoad>;

/// Loads finish in the order in which they were started.
LoadHandle Load(const AssetReference& reference, AssetKind kind);

}  // namespace Addressables
}  // namespace Engine
