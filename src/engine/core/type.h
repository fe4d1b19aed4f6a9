#pragma once

#include <compare>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Engine {

/// A class as a value: a key for maps, with its name and its place in the class hierarchy.
class Type {
public:
    Type() = default;

    template <class T>
    static Type Of() {
        return Type(typeid(T));
    }

    /// The most derived type of a polymorphic object.
    template <class T>
    static Type Of(const T& object) {
        return Type(typeid(object));
    }

    /// Without namespaces and enclosing classes: "LobbyState".
    std::string Name() const;
    /// "Game::LobbyState".
    std::string FullName() const;
    std::string ToString() const { return Name(); }

    /// How many steps of inheritance lead up to `base`: 0 for itself, empty if it is no base.
    std::optional<int> StepsTo(Type base) const;
    /// True for `base` itself, too.
    bool DerivesFrom(Type base) const { return StepsTo(base).has_value(); }

    std::size_t Hash() const { return _info->hash_code(); }
    bool operator==(const Type& other) const { return *_info == *other._info; }
    std::strong_ordering operator<=>(const Type& other) const {
        return std::type_index(*_info) <=> std::type_index(*other._info);
    }

private:
    explicit Type(const std::type_info& info) : _info(&info) {}

    const std::type_info* _info = &typeid(void);
};

}  // namespace Engine

template <>
struct std::hash<Engine::Type> {
    std::size_t operator()(const Engine::Type& type) const { return type.Hash(); }
};
