// A `dynamic_cast` for look-ups that are asked the same question again and again, such as which
// component of an object handles a touch. It gives the same answers, but it remembers for each
// class of object where the wanted class lies within it, so that a repeated cast costs one look-up
// in a small table rather than a walk through the class hierarchy.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// `dynamic_cast<T*>(object)`. `From` must be a base that each object holds once, such as
/// `Component`, so that it lies in the same place in every object of one class.
template <class T, class From>
T* Cast(From* object) {
    static_assert(std::is_polymorphic_v<From>);
    static constexpr std::intptr_t NotBase = std::numeric_limits<std::intptr_t>::min();
    if (!object) {
        return nullptr;
    }
    // Each thread keeps its own, so that casts never wait for each other.
    thread_local std::unordered_map<const std::type_info*, std::intptr_t> offsets;
    const auto address = [](const volatile void* pointer) {
        return reinterpret_cast<std::intptr_t>(pointer);
    };
    auto known = offsets.find(&typeid(*object));
    if (known == offsets.end()) {
        T* const cast = dynamic_cast<T*>(object);
        const std::intptr_t offset = cast ? address(cast) - address(object) : NotBase;
        known = offsets.emplace(&typeid(*object), offset).first;
    }
    return known->second == NotBase ? nullptr
                                    : reinterpret_cast<T*>(address(object) + known->second);
}

}  // namespace Engine
