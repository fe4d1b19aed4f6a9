// Text is UTF-8 everywhere, and nothing here follows the device's culture.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

namespace Engine {
namespace Detail {

std::string NumberText(float value);
std::string NumberText(double value);

struct FormatArgument {
    std::string text;  ///< Empty for a float or double, whose shortest text is made when asked.
    std::optional<double> number;
    enum class Shortest : std::uint8_t { Given, Float, Double } shortest = Shortest::Given;
};

std::string Fill(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace Detail

/// Numbers in their shortest form, enumerators by name, and anything that has `ToString()`.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Detail::NumberText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return std::string(value);
    }
}

/// Fills "{0}", "{1}", ... For numbers, "{0:D2}" pads to two digits and "{0:F1}" has one decimal.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    [[maybe_unused]] const auto argument = []<class T>(const T& value) -> Detail::FormatArgument {
        using Shortest = Detail::FormatArgument::Shortest;
        // "{0:F1}" never reads the shortest text, which costs as much again as the rest.
        if constexpr (std::is_same_v<T, float>) {
            return {{}, double(value), Shortest::Float};
        } else if constexpr (std::is_same_v<T, double>) {
            return {{}, value, Shortest::Double};
        } else if constexpr (std::is_arithmetic_v<T>) {
            return {ToText(value), double(value)};
        } else {
            return {ToText(value), std::nullopt};
        }
    };
    return Detail::Fill(pattern, {argument(args)...});
}

/// Empty unless the whole text is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// Only A to Z change.
std::string ToLower(std::string_view text);

}  // namespace Engine
