// A class lists its stored fields once, in `void Describe(Fields&)`, and that list serves loading
// and saving. A field that the data leaves out keeps its value.
//
// Fields can be: bool, numbers, text, enumerations (a name or a number; saved as the number), the
// math types ([x, y, z]; a rotation as Euler angles; a colour as "#rrggbb", "#rrggbbaa" or a list),
// `Json`, vectors, arrays, optionals, maps by text or enumeration, classes with `Describe`, classes
// with `ReadJson(const Json&, const ReadContext&)` and perhaps `Json WriteJson() const`, and
// whatever has a `Codec`: handles, assets and templates.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Engine {

class SceneObject;

struct ReadContext {
    /// Content is strict: a member that no field claims is a mistake. Saves may hold more.
    bool isStrict = true;
    /// The object whose component is being read. References are looked up from there.
    SceneObject* object = nullptr;
};

/// Has `static void Read(const Json&, T&, const ReadContext&)` and `static Json Write(const T&)`.
template <class T>
struct Codec;

class Fields {
public:
    using Describer = void (*)(void* object, Fields& fields);

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(
            name, &value,
            [](const Json& json, void* field, const ReadContext& context) {
                Codec<T>::Read(json, *static_cast<T*>(field), context);
            },
            [](const void* field) { return Codec<T>::Write(*static_cast<const T*>(field)); });
    }

    /// A field that content must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        Require(name);
        (*this)(name, value);
    }

    /// True while loading: `Describe` may then check or derive values after listing them.
    bool IsReading() const { return _source != nullptr; }
    /// Lets the data have a member that no field reads.
    void Ignore(std::string_view name) { _claimed.push_back(name); }

    static void Read(const Json& json, void* object, Describer describe,
                     const ReadContext& context);
    static Json Write(void* object, Describer describe);

private:
    Fields() = default;

    void Require(std::string_view name) const;
    void Visit(std::string_view name, void* field,
               void (*read)(const Json&, void*, const ReadContext&), Json (*write)(const void*));

    const Json* _source = nullptr;
    ReadContext _context;
    std::vector<std::string_view> _claimed;
    Json _written;
};

/// Throws `DataError` with the path of the field.
template <class T>
void FromJson(const Json& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(json, value, context);
}

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

namespace Detail {

void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, float& value);
void ReadValue(const Json& json, double& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Json& value);
void ReadValue(const Json& json, Vec2& value);
void ReadValue(const Json& json, Vec3& value);
void ReadValue(const Json& json, Quat& value);
void ReadValue(const Json& json, Color& value);
void ReadValue(const Json& json, Rgba32& value);
Json WriteValue(Vec2 value);
Json WriteValue(Vec3 value);
Json WriteValue(Quat value);
Json WriteValue(Color value);
Json WriteValue(Rgba32 value);

std::int64_t ReadInteger(const Json& json, bool (*fits)(std::int64_t));
int ReadEnumerator(const Json& json, const std::vector<std::string>& names);

template <class T>
void ReadWithin(std::string_view field, const Json& json, T& value, const ReadContext& context) {
    try {
        Codec<T>::Read(json, value, context);
    } catch (const DataError& error) {
        throw error.Within(field);
    }
}

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(const Json& json, List& list, const ReadContext& context) {
        const std::vector<Json>& items = json.AsArray();
        if constexpr (requires { list.resize(0); }) {
            list.clear();
            list.resize(items.size());
        } else if (items.size() != list.size()) {
            throw DataError("expected a list of " + std::to_string(list.size()));
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item item{};
            ReadWithin("[" + std::to_string(i) + "]", items[i], item, context);
            list[i] = std::move(item);
        }
    }

    static Json Write(const List& list) {
        Json json = Json::Array();
        for (const Item& item : list) {
            json.Append(Codec<Item>::Write(item));
        }
        return json;
    }
};

}  // namespace Detail

template <class T>
struct Codec {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        if constexpr (requires { value.ReadJson(json, context); }) {
            value.ReadJson(json, context);
        } else if constexpr (requires(Fields& fields) { value.Describe(fields); }) {
            Fields::Read(json, &value, &Describe, context);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Detail::ReadEnumerator(json, Detail::EnumNames<T>()));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            value =
                T(Detail::ReadInteger(json, [](std::int64_t n) { return std::in_range<T>(n); }));
        } else {
            Detail::ReadValue(json, value);
        }
    }

    static Json Write(const T& value) {
        if constexpr (requires { value.WriteJson(); }) {
            return value.WriteJson();
        } else if constexpr (requires(T& object, Fields& fields) { object.Describe(fields); }) {
            return Fields::Write(const_cast<T*>(&value), &Describe);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_convertible_v<T, Json>) {
            return value;
        } else if constexpr (requires { Detail::WriteValue(value); }) {
            return Detail::WriteValue(value);
        } else {
            return {};  // Content that is only ever read.
        }
    }

private:
    static void Describe(void* object, Fields& fields) {
        static_cast<T*>(object)->Describe(fields);
    }
};

template <class T>
struct Codec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> : Detail::ListCodec<std::array<T, N>> {};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const ReadContext& context) {
        value.reset();
        if (!json.IsNull()) {
            Codec<T>::Read(json, value.emplace(), context);
        }
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(const Json& json, std::map<Key, T, Less>& map, const ReadContext& context) {
        map.clear();
        for (const auto& [name, member] : json.AsObject()) {
            Key key{};
            Detail::ReadWithin(name, name, key, context);
            Detail::ReadWithin(name, member, map[key], context);
        }
    }

    static Json Write(const std::map<Key, T, Less>& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            json[ToText(key)] = ToJson(value);
        }
        return json;
    }
};

}  // namespace Engine
