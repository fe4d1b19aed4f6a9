#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Stored data is not what it should be. Reads "file: field.path: problem".
class DataError : public std::exception {
public:
    explicit DataError(std::string problem);

    /// The same error, seen from the object that has the member or element `field`.
    DataError Within(std::string_view field) const;
    /// The same error, with the file or object that it lies in.
    DataError At(std::string_view place) const;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
    bool _startsWithField = false;
};

/// A JSON value. Objects keep the order of their members. The `As` functions throw `DataError`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(float value);
    Json(double value);
    template <std::integral T>
    Json(T value) : Json() {
        _kind = Kind::Integer;
        _integer = std::int64_t(value);
    }
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object();
    static Json Object(std::vector<Member> members);
    /// Throws `DataError` with the line and column.
    static Json Parse(std::string_view text);
    /// Compact, or with `indent` spaces for each level.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const std::vector<Json>& AsArray() const;
    std::vector<Json>& AsArray();
    const std::vector<Member>& AsObject() const;
    std::vector<Member>& AsObject();

    /// Null if this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    /// Adds the member if it is missing. A null value becomes an object.
    Json& operator[](std::string_view name);
    void Erase(std::string_view name);
    /// A null value becomes an array.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0.0;
    std::string _string;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string name;
    Json value;

    bool operator==(const Member&) const = default;
};

}  // namespace Engine
