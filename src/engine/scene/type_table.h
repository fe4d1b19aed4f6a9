#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/system.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The classes that content can name. Each folder lists its own in a `Register...Types` function.
class TypeTable {
public:
    struct Entry {
        std::string name;
        Type type;
        bool isAbstract = false;
        std::unique_ptr<Component> (*makeComponent)() = nullptr;
        Asset<Config> (*makeConfig)() = nullptr;
    };

    static TypeTable& Get() { return Use<TypeTable>(); }

    /// Lists each class under its name without namespaces.
    template <class... Ts>
    void Add() {
        (AddAs<Ts>(Type::Of<Ts>().Name()), ...);
    }

    /// For an alias, or to tell two classes of one name apart.
    template <class T>
    void AddAs(std::string name) {
        Entry entry{std::move(name), Type::Of<T>(), std::is_abstract_v<T>};
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
            entry.makeComponent = &Component::Make<T>;
        } else if constexpr (std::is_base_of_v<Config, T> && !std::is_abstract_v<T>) {
            entry.makeConfig = [] { return Asset<Config>(std::make_shared<T>()); };
        }
        Add(std::move(entry));
    }

    /// In the order in which they were added.
    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view name) const;
    /// Throws `DataError` for a name that is not listed.
    const Entry& Require(std::string_view name) const;

private:
    void Add(Entry entry);

    std::vector<Entry> _entries;
    std::map<std::string, std::size_t, std::less<>> _indices;
};

}  // namespace Engine
