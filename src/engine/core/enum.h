// The names of scoped enumerators with values from 0 to 127, for content files and messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

/// The compiler spells out the enumerators in this function's signature.
template <auto... Values>
const char* EnumSignature() {
    return __PRETTY_FUNCTION__;
}

/// Names by value; empty where no enumerator has that value.
std::vector<std::string> ParseEnumSignature(std::string_view signature);
std::optional<int> FindEnumerator(const std::vector<std::string>& names, std::string_view name);

template <class E>
const std::vector<std::string>& EnumNames() {
    static const std::vector<std::string> names =
        ParseEnumSignature([]<int... Values>(std::integer_sequence<int, Values...>) {
            return EnumSignature<static_cast<E>(Values)...>();
        }(std::make_integer_sequence<int, 128>{}));
    return names;
}

}  // namespace Detail

/// The enumerator's name, or its number where it has none.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    const auto& names = Detail::EnumNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() && !names[index].empty()
               ? names[index]
               : std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

/// Every enumerator, by rising value.
template <class E>
std::vector<E> EnumValues() {
    const auto& names = Detail::EnumNames<E>();
    std::vector<E> values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!names[i].empty()) {
            values.push_back(static_cast<E>(i));
        }
    }
    return values;
}

}  // namespace Engine
