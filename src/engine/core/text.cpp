/*
 * Turns values into text and reads numbers back, independent of locale. Fill walks a pattern,
 * passes each valid placeholder to Styled and copies everything else as it stands. All number
 * output goes through Print, and all number reading, including the indexes and digit counts inside
 * placeholders, through one strict Parse.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

template <class... Args>
std::string Print(Args... args) {
    // The longest fixed double has a sign, 309 digits, a point and the 20 decimals that Styled
    // allows: 331 characters, so it fits.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), args...);
    return {buffer.data(), result.ptr};
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure, so "12px" gives nothing, as do empty text, a leading space or
    // plus sign, and a value out of range.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string Styled(const Detail::FormatArgument& argument, std::string_view style) {
    using Shortest = Detail::FormatArgument::Shortest;
    if (style.empty() || !argument.number) {
        switch (argument.shortest) {
            case Shortest::Float:
                return Detail::NumberText(float(*argument.number));  // Exact: it was a float.
            case Shortest::Double:
                return Detail::NumberText(*argument.number);
            case Shortest::Given:
                break;
        }
        return argument.text;
    }
    const int digits = std::clamp(ParseInt(style.substr(1)).value_or(0), 0, 20);
    if (style[0] == 'F') {
        return Print(*argument.number, std::chars_format::fixed, digits);
    }
    // Any style but F pads. The sign is left out of the count: -7 with "D3" becomes "-007", while
    // 123 with "D2" stays "123".
    std::string text = Print(std::abs(*argument.number), std::chars_format::fixed, 0);
    text.insert(0, std::max(digits - int(text.size()), 0), '0');
    return *argument.number < 0 ? "-" + text : text;
}

}  // namespace

std::string Detail::NumberText(float value) {
    return Print(value);
}
std::string Detail::NumberText(double value) {
    return Print(value);
}

std::string Detail::Fill(std::string_view pattern,
                         std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t end = pattern[at] == '{' ? pattern.find('}', at) : std::string::npos;
        if (end != std::string::npos) {
            const std::string_view item = pattern.substr(at + 1, end - at - 1);
            const std::size_t colon = std::min(item.find(':'), item.size());
            // A bad index becomes -1, so the brace is copied as plain text and "{x}" comes out
            // unchanged.
            const int index = ParseInt(item.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < int(arguments.size())) {
                result +=
                    Styled(arguments.begin()[index], item.substr(std::min(colon + 1, item.size())));
                // The loop's own increment passes the closing brace. Inserted text is not scanned
                // for placeholders.
                at = end;
                continue;
            }
        }
        result += pattern[at];
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<double> ParseNumber(std::string_view text) {
    return Parse<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes "" give one empty piece and "a," give "a" and "".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') {
            character = char(character - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace Engine
