/*
 * Keeps a cache of loaded assets by path and type, so that each is loaded once and then shared.
 * Configs are built from JSON by a maker, which comes from the caller or from the class the JSON
 * names; other assets come in through `LoadShared`. Both ways meet in `LoadOnce`, which also
 * catches assets that refer to themselves. `ReleaseUnusedAssets` later drops those entries that
 * allow it and that only the cache still holds.
 */
#include "engine/scene/asset.h"

#include <map>
#include <set>

#include "engine/scene/content.h"
#include "engine/scene/type_table.h"

namespace Engine {
namespace {

struct AssetCache {
    struct Entry {
        Asset<void> asset;
        bool isReleasedWhenUnused = false;
    };

    std::map<std::pair<std::string, Type>, Entry> assets;
    // What is being loaded at this moment. Loads nest, since building one asset may ask for
    // another.
    std::set<std::pair<std::string, Type>> loading;
};

/// `isReleasable` tells from the loaded asset whether it is released when unused.
template <class Load, class IsReleasable>
Asset<void> LoadOnce(const std::string& path, Type type, Load load, IsReleasable isReleasable) {
    AssetCache& cache = Use<AssetCache>();
    const std::pair key{path, type};
    if (const auto known = cache.assets.find(key); known != cache.assets.end()) {
        return known->second.asset;
    }
    // The key is still here only if this load was reached from within itself; without this check,
    // two files naming each other would recurse without end.
    if (!cache.loading.insert(key).second) {
        throw DataError("the asset refers to itself").At(path);
    }
    try {
        Asset<void> asset = load();
        cache.loading.erase(key);
        // Must be asked before the asset is moved into its entry.
        const bool isReleasedWhenUnused = isReleasable(asset);
        return (cache.assets[key] = {std::move(asset), isReleasedWhenUnused}).asset;
    } catch (...) {
        // Otherwise a second try after a failure would be taken for an asset that refers to
        // itself.
        cache.loading.erase(key);
        throw;
    }
}

void ExpectKind(Type actual, Type expected) {
    if (!actual.DerivesFrom(expected)) {
        throw DataError(Format("expected a {0}, found a {1}", expected, actual));
    }
}

}  // namespace

Asset<Config> ConfigReader::Read(const Json& source, Type expected, Maker make) {
    // JSON written in place has no path to be cached under, so every read of it builds a new
    // object.
    if (!source.IsString()) {
        return Build(Content::Get().Expand(source), expected, make);
    }
    const std::string& path = source.AsString();
    const auto document = Content::Get().Document(path);
    // A file that names its class is one object, by whichever base it is asked for.
    const Type key = document->Find("class") ? Type::Of<Config>() : expected;
    try {
        auto config = std::static_pointer_cast<Config>(LoadOnce(
            path, key, [&] { return Build(*document, expected, make); },
            [](const Asset<void>& built) {
                // The cast back from void holds because what was stored is the pointer to `Config`
                // that `Build` returned.
                return static_cast<const Config*>(built.get())->IsReleasedWhenUnused();
            }));
        // `Build` checks only when it runs. An object from the cache may have been built for
        // another expected type, so it is checked here again.
        ExpectKind(Type::Of(*config), expected);
        return config;
    } catch (const DataError& error) {
        // Adds this file's path; with nested files, each level adds its own on the way out.
        throw error.At(path);
    }
}

Asset<Config> ConfigReader::Build(const Json& json, Type expected, Maker make) {
    if (const Json* className = json.Find("class")) {
        const TypeTable::Entry& entry = TypeTable::Get().Require(className->AsString());
        ExpectKind(entry.type, expected);
        // A class named in the JSON takes precedence over the caller's maker, once it is known to
        // derive from the expected type.
        make = entry.makeConfig;
    }
    if (!make) {
        throw DataError(Format("must say which kind of {0} this is", expected)).Within("class");
    }
    Asset<Config> config = make();
    // The name is set before the fields are read, so it is there already when `Describe` runs. One
    // that is not a string is passed over.
    if (const Json* name = json.Find("name"); name && name->IsString()) {
        config->_name = name->AsString();
    }
    const auto describe = [](void* object, Fields& fields) {
        fields.Ignore("class");
        fields.Ignore("name");
        static_cast<Config*>(object)->Describe(fields);
    };
    Fields::Read(json, config.get(), describe, {});
    return config;
}

Asset<void> Detail::LoadShared(const std::string& path, Type type,
                               Asset<void> (*load)(const std::string&), bool isReleasedWhenUnused) {
    return LoadOnce(
        path, type, [&] { return load(path); },
        [&](const Asset<void>&) { return isReleasedWhenUnused; });
}

int ReleaseUnusedAssets() {
    AssetCache& cache = Use<AssetCache>();
    int released = 0;
    // A material that goes lets go of its pictures, which may go in the next round.
    for (std::size_t before = 0; before != cache.assets.size();) {
        before = cache.assets.size();
        released += int(std::erase_if(cache.assets, [](const auto& entry) {
            // A count of 1 is the cache's own reference.
            return entry.second.isReleasedWhenUnused && entry.second.asset.use_count() == 1;
        }));
    }
    return released;
}

}  // namespace Engine
