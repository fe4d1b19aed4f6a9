// A dictionary is a map, a list of key and value pairs, or the members of a JSON object.
#pragma once

#include <map>
#include <string>

#include "engine/core/fields.h"

namespace Game {
namespace DictionaryExtensions {

/// One compact JSON object, in the dictionary's order.
template <class Dictionary>
std::string ToJson(const Dictionary& dictionary) {
    Engine::Json json = Engine::Json::Object();
    for (const auto& [key, value] : dictionary) {
        json[Engine::ToText(key)] = Engine::ToJson(value);
    }
    return json.Dump();
}

}  // namespace DictionaryExtensions

namespace StringExtensions {

/// "{a:1,b:2,}", for the log.
template <class Dictionary>
std::string ToDebugString(const Dictionary& dictionary) {
    std::string text = "{";
    for (const auto& [key, value] : dictionary) {
        text += Engine::ToText(key) + ":";
        if constexpr (!std::is_same_v<std::remove_cvref_t<decltype(value)>, Engine::Json>) {
            text += Engine::ToText(value);
        } else if (!value.IsNull()) {
            text += value.IsString() ? value.AsString() : value.Dump();
        }
        text += ",";
    }
    return text + "}";
}

}  // namespace StringExtensions

/// Reads a map from outside the game, forgivingly: what is no object gives an empty map, a null
/// member the default value, and members that a `TValue` does not know are passed over.
template <class TValue>
struct DictionaryStringJsonConverter {
    using Dictionary = std::map<std::string, TValue>;

    /// Throws `DataError` for a member that is no `TValue`.
    static Dictionary ReadJson(const Engine::Json& json) {
        Dictionary dictionary;
        if (!json.IsObject()) {
            return dictionary;
        }
        for (const auto& [key, member] : json.AsObject()) {
            TValue value{};
            if (!member.IsNull()) {
                Engine::FromJson(member, value, {.isStrict = false});
            }
            dictionary[key] = std::move(value);
        }
        return dictionary;
    }

    static Engine::Json WriteJson(const Dictionary& dictionary) {
        return Engine::ToJson(dictionary);
    }
};

}  // namespace Game
