// Assets are loaded once by path and shared. One is either a `Config`, read from JSON, or a class
// with `static Asset<T> Load(const std::string& path)`, such as a picture or a sound. As a field,
// an asset is written as its path; a config may also be written out in place.
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/type.h"

namespace Engine {

template <class T>
using Asset = std::shared_ptr<T>;

/// Tunable data. Where a field takes a base class, the JSON names the real one: `"class": "..."`.
class Config {
public:
    virtual ~Config() = default;

    virtual void Describe(Fields&) {}
    /// Its "name" member, or else its file's name without folder and extension.
    const std::string& Name() const { return _name; }
    /// See `ReleaseUnusedAssets`.
    virtual bool IsReleasedWhenUnused() const { return false; }

private:
    friend class ConfigReader;

    std::string _name;
};

class ConfigReader {
public:
    using Maker = Asset<Config> (*)();

    /// `source` is a path or an object. `make` is null where `expected` cannot be made itself.
    static Asset<Config> Read(const Json& source, Type expected, Maker make);

    template <class T>
    static Asset<T> Read(const Json& source) {
        Maker make = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            make = [] { return Asset<Config>(std::make_shared<std::remove_const_t<T>>()); };
        }
        return std::dynamic_pointer_cast<T>(Read(source, Type::Of<T>(), make));
    }

private:
    static Asset<Config> Build(const Json& json, Type expected, Maker make);
};

namespace Detail {
Asset<void> LoadShared(const std::string& path, Type type, Asset<void> (*load)(const std::string&),
                       bool isReleasedWhenUnused);

template <class T>
constexpr bool IsReleasedWhenUnused() {
    if constexpr (requires { T::IsReleasedWhenUnused; }) {
        return T::IsReleasedWhenUnused;
    } else {
        return false;
    }
}
}  // namespace Detail

/// Lets go of the assets that nothing but the cache holds any more, such as the pictures and
/// materials of a level that has been unloaded; they are loaded again when next asked for. Only
/// kinds that nobody uses by a plain pointer or through their parts take part: a class says so
/// with `static constexpr bool IsReleasedWhenUnused = true;`, a config by overriding
/// `Config::IsReleasedWhenUnused`. Returns how many were let go.
int ReleaseUnusedAssets();

/// Throws `DataError` with the path, and the field if one is at fault.
template <class T>
Asset<T> LoadAsset(const std::string& path) {
    if constexpr (std::is_base_of_v<Config, T>) {
        return ConfigReader::Read<T>(path);
    } else {
        return std::static_pointer_cast<T>(Detail::LoadShared(
            path, Type::Of<T>(), [](const std::string& file) { return Asset<void>(T::Load(file)); },
            Detail::IsReleasedWhenUnused<T>()));
    }
}

template <class T>
struct Codec<Asset<T>> {
    static void Read(const Json& json, Asset<T>& asset, const ReadContext&) {
        if (json.IsNull()) {
            asset.reset();
        } else if constexpr (std::is_base_of_v<Config, T>) {
            asset = ConfigReader::Read<T>(json);
        } else {
            asset = LoadAsset<T>(json.AsString());
        }
    }

    static Json Write(const Asset<T>&) { return {}; }
};

}  // namespace Engine
