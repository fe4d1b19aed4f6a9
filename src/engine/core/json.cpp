/*
 * Converts between JSON text and Json trees, and checks the kind of a value when it is read. Text
 * is first parsed into an ordered nlohmann document, which is then copied recursively into Json;
 * writing goes the same way back. The typed getters go through Expect, which throws DataError on a
 * mismatch. A caller that catches such an error can wrap it with Within and At, so the path to the
 * faulty value grows from the inside outwards.
 */
#include "engine/core/json.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

// The outermost value has depth 0, so a value inside 200 containers still passes and one deeper
// throws. This bounds the recursion of FromDocument.
constexpr int DeepestNesting = 200;

// The names stand in the order of Json::Kind, whose value is the index. A new kind needs its name
// at the same place.
const char* Describe(Json::Kind kind) {
    constexpr const char* Names[] = {"null",   "true or false", "a whole number", "a number",
                                     "a text", "a list",        "an object"};
    return Names[int(kind)];
}

Json FromDocument(const Document& value, int depth) {
    if (depth > DeepestNesting) {
        throw DataError("nested too deeply");
    }
    if (value.is_object()) {
        Json object = Json::Object();
        object.AsObject().reserve(value.size());
        for (const auto& member : value.items()) {
            object.AsObject().push_back({member.key(), FromDocument(member.value(), depth + 1)});
        }
        return object;
    }
    if (value.is_array()) {
        Json array = Json::Array();
        array.AsArray().reserve(value.size());
        for (const Document& item : value) {
            array.Append(FromDocument(item, depth + 1));
        }
        return array;
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Whole numbers too large for a signed 64-bit integer become reals and may lose digits:
    // 18446744073709551615 is kept as about 1.8e19.
    if (value.is_number_float() ||
        (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))) {
        return value.get<double>();
    }
    // Parsed text leaves only null and whole numbers that fit.
    return value.is_null() ? Json() : Json(value.get<std::int64_t>());
}

Document ToDocument(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null:
            break;
        case Json::Kind::Bool:
            return value.AsBool();
        case Json::Kind::Integer:
            return value.AsInteger();
        case Json::Kind::Real:
            return value.AsNumber();
        case Json::Kind::String:
            return value.AsString();
        case Json::Kind::Array: {
            Document array = Document::array();
            for (const Json& item : value.AsArray()) {
                array.push_back(ToDocument(item));
            }
            return array;
        }
        case Json::Kind::Object: {
            Document object = Document::object();
            for (const auto& [name, member] : value.AsObject()) {
                // If a name occurs twice, the later value replaces the earlier one, which keeps
                // its place in the order.
                object[name] = ToDocument(member);
            }
            return object;
        }
    }
    return nullptr;
}

}  // namespace

DataError::DataError(std::string problem) : _text(std::move(problem)) {}

// Puts `field` in front of the path. "expected a text, found null" within "[3]" reads "[3]:
// expected a text, found null"; within "items" that becomes "items[3]: ...", and within "level" it
// becomes "level.items[3]: ...". Only the first step adds a colon, which is why the flag is set on
// the result.
DataError DataError::Within(std::string_view field) const {
    const char* joint = !_startsWithField ? ": " : (_text.starts_with('[') ? "" : ".");
    DataError error(std::string(field) + joint + _text);
    error._startsWithField = true;
    return error;
}

// The result no longer counts as starting with a field, so a later Within would join with a colon.
DataError DataError::At(std::string_view place) const {
    return DataError(std::string(place) + ": " + _text);
}

Json::Json() = default;
// A bool is stored in _integer as 0 or 1.
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseNumber(ToText(value)).value_or(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::vector<Member> members) {
    Json object;
    object._kind = Kind::Object;
    object._members = std::move(members);
    return object;
}

Json Json::Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text), 0);
    } catch (const Document::exception& error) {
        // The library's messages begin with a bracketed identifier, which is cut off here. The
        // DataError for deep nesting is not a library exception and passes through unchanged.
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(int indent) const {
    // Invalid UTF-8 is written as the replacement character; the library's default would throw
    // instead. Other characters beyond ASCII are written as they are.
    return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

std::int64_t Json::AsInteger() const {
    // Accepts a real without a fraction, so 3.0 reads as 3 while 3.5 throws. Below 1e15 a double
    // holds whole numbers exactly and the cast cannot overflow. NaN and infinity fail the test
    // too.
    if (_kind == Kind::Real && std::abs(_real) < 1e15 && _real == std::floor(_real)) {
        return std::int64_t(_real);
    }
    Expect(Kind::Integer);
    return _integer;
}

// Integers are accepted as well; beyond 2^53 they may be rounded.
double Json::AsNumber() const {
    if (_kind == Kind::Integer) {
        return double(_integer);
    }
    Expect(Kind::Real);
    return _real;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<Json>& Json::AsArray() const {
    Expect(Kind::Array);
    return _items;
}

std::vector<Json>& Json::AsArray() {
    Expect(Kind::Array);
    return _items;
}

const std::vector<Json::Member>& Json::AsObject() const {
    Expect(Kind::Object);
    return _members;
}

std::vector<Json::Member>& Json::AsObject() {
    Expect(Kind::Object);
    return _members;
}

// A linear search in which the first of several equal names wins. The pointer lasts only until the
// member list is changed.
const Json* Json::Find(std::string_view name) const {
    for (const Member& member : _members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

// On a value that is neither null nor an object, Find returns null and AsObject then throws. The
// returned reference may dangle once another member is added.
Json& Json::operator[](std::string_view name) {
    if (IsNull()) {
        _kind = Kind::Object;
    }
    Json* member = Find(name);
    return member ? *member : AsObject().emplace_back(Member{std::string(name), {}}).value;
}

// Removes each member of that name, and does nothing if there is none or this is no object.
void Json::Erase(std::string_view name) {
    std::erase_if(_members, [&](const Member& member) { return member.name == name; });
}

void Json::Append(Json item) {
    if (IsNull()) {
        _kind = Kind::Array;
    }
    AsArray().push_back(std::move(item));
}

// Compares kinds too, so the integer 1 differs from the real 1.0. Objects are equal only if their
// members come in the same order.
bool Json::operator==(const Json& other) const = default;

void Json::Expect(Kind kind) const {
    if (_kind != kind) {
        throw DataError(Format("expected {0}, found {1}", Describe(kind), Describe(_kind)));
    }
}

}  // namespace Engine
