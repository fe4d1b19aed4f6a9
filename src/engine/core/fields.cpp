/*
 * Loads and saves objects through the one field list that their Describe gives. Read and Write
 * each hand a Fields to it, and Visit then reads or writes every listed field, depending on
 * whether a source is set. Errors gain the name of each enclosing field as they pass outwards. The
 * functions in Detail convert the single values.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// The array codec refuses a list whose length is not N.
template <std::size_t N>
std::array<float, N> ReadNumbers(const Json& json) {
    std::array<float, N> numbers{};
    FromJson(json, numbers);
    return numbers;
}

Color ParseColor(const std::string& text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is checked before the first character is looked at. Parsing must stop exactly at
    // the end, so a stray non-hex character fails, and eight digits at most cannot overflow 32
    // bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw DataError(Format(R"(expected "#rrggbb" or "#rrggbbaa", found "{0}")", text));
    }
    // Without alpha the colour is opaque: #ff8000 becomes ff8000ff, read below as 255, 128, 0,
    // 255.
    if (text.size() == 7) {
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return std::uint8_t(bits >> shift); };
    return Rgba32{channel(24), channel(16), channel(8), channel(0)}.ToColor();
}

// Skips empty names, which stand for the gaps in an enum's table.
template <class Names>
std::string ListOf(const Names& names) {
    std::string list;
    for (const std::string_view name : names) {
        if (!name.empty()) {
            list += (list.empty() ? "" : ", ") + std::string(name);
        }
    }
    return list.empty() ? "none" : list;
}

}  // namespace

// Describe has to run first, because it fills the list of claimed names that strict reading
// compares the members with. A member called note is let through as well.
void Fields::Read(const Json& json, void* object, Describer describe, const ReadContext& context) {
    const std::vector<Json::Member>& members = json.AsObject();
    Fields fields;
    fields._source = &json;
    fields._context = context;
    describe(object, fields);
    if (!context.isStrict) {
        return;
    }
    const auto& claimed = fields._claimed;
    for (const Json::Member& member : members) {
        if (member.name != "note" &&
            std::find(claimed.begin(), claimed.end(), member.name) == claimed.end()) {
            throw DataError("no such field; there are: " + ListOf(claimed)).Within(member.name);
        }
    }
}

// No source is set, which is what makes Visit write. Describe may get an object that its caller
// holds as const, so it must change values only while IsReading is true.
Json Fields::Write(void* object, Describer describe) {
    Fields fields;
    fields._written = Json::Object();
    describe(object, fields);
    return std::move(fields._written);
}

// Null counts as missing. Saves and writing pass, so a field added later does not stop an older
// save from loading.
void Fields::Require(std::string_view name) const {
    if (_source && _context.isStrict && (!_source->Find(name) || _source->Find(name)->IsNull())) {
        throw DataError("is missing").Within(name);
    }
}

void Fields::Visit(std::string_view name, void* field,
                   void (*read)(const Json&, void*, const ReadContext&),
                   Json (*write)(const void*)) {
    if (!_source) {
        _written[name] = write(field);
        return;
    }
    // Claimed even if the data lacks it, so that the error for an unknown member can list it. Only
    // a view is kept: the name must outlive this Fields.
    _claimed.push_back(name);
    const Json* member = _source->Find(name);
    // Null leaves the field as it was, even an optional one, whose codec is not reached from here.
    if (!member || member->IsNull()) {
        return;
    }
    try {
        read(*member, field, _context);
    } catch (const DataError& error) {
        throw error.Within(name);
    }
}

namespace Detail {

void ReadValue(const Json& json, bool& value) {
    value = json.AsBool();
}
void ReadValue(const Json& json, double& value) {
    value = json.AsNumber();
}
void ReadValue(const Json& json, std::string& value) {
    value = json.AsString();
}
void ReadValue(const Json& json, Json& value) {
    value = json;
}

void ReadValue(const Json& json, float& value) {
    const double number = json.AsNumber();
    // Checked before narrowing, because converting a double beyond the float range is undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        throw DataError("the number is out of range");
    }
    value = float(number);
}

void ReadValue(const Json& json, Vec2& value) {
    // A single number serves for both parts: 2 reads as (2, 2).
    const auto [x, y] = ReadNumbers<2>(json.IsNumber() ? Json::Array({json, json}) : json);
    value = {x, y};
}

void ReadValue(const Json& json, Vec3& value) {
    const auto [x, y, z] = ReadNumbers<3>(json.IsNumber() ? Json::Array({json, json, json}) : json);
    value = {x, y, z};
}

void ReadValue(const Json& json, Quat& value) {
    // Four numbers are the form that WriteValue saves. They need not have unit length: 0, 0, 0, 2
    // becomes 0, 0, 0, 1. Any other length must be three angles, or ReadNumbers throws.
    if (json.AsArray().size() == 4) {
        const auto [x, y, z, w] = ReadNumbers<4>(json);
        value = Quat{x, y, z, w}.Normalized();
    } else {
        const auto [pitch, yaw, roll] = ReadNumbers<3>(json);
        value = Quat::Euler(pitch, yaw, roll);
    }
}

void ReadValue(const Json& json, Color& value) {
    if (json.IsString()) {
        value = ParseColor(json.AsString());
    } else if (json.AsArray().size() == 3) {
        const auto [r, g, b] = ReadNumbers<3>(json);
        value = {r, g, b, 1.0f};
    } else {
        // Lists that have neither three nor four numbers fail here.
        const auto [r, g, b, a] = ReadNumbers<4>(json);
        value = {r, g, b, a};
    }
}

void ReadValue(const Json& json, Rgba32& value) {
    Color color;
    ReadValue(json, color);
    value = Rgba32::From(color);
}

Json WriteValue(Vec2 value) {
    return Json::Array({value.x, value.y});
}
Json WriteValue(Vec3 value) {
    return Json::Array({value.x, value.y, value.z});
}
Json WriteValue(Quat value) {
    return Json::Array({value.x, value.y, value.z, value.w});
}
Json WriteValue(Color value) {
    return Json::Array({value.r, value.g, value.b, value.a});
}
Json WriteValue(Rgba32 value) {
    return WriteValue(value.ToColor());
}

// The caller's check knows the target type, so 300 for an 8-bit field is an error instead of
// wrapping to 44.
std::int64_t ReadInteger(const Json& json, bool (*fits)(std::int64_t)) {
    const std::int64_t number = json.AsInteger();
    if (!fits(number)) {
        throw DataError("the number is out of range");
    }
    return number;
}

int ReadEnumerator(const Json& json, const std::vector<std::string>& names) {
    // An unknown name becomes -1, so the range check below covers names and numbers alike. It must
    // precede the lookup of names[value], which also refuses numbers that fall in a gap.
    const std::int64_t value =
        json.IsString() ? FindEnumerator(names, json.AsString()).value_or(-1) : json.AsInteger();
    if (value < 0 || value >= std::ssize(names) || names[value].empty()) {
        throw DataError(Format("{0} is none of: {1}", json.Dump(), ListOf(names)));
    }
    return int(value);
}

}  // namespace Detail
}  // namespace Engine
