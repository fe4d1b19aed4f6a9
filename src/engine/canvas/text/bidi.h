#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// How deeply each character of one paragraph is nested in changes of writing direction. Even
/// levels run left to right, odd ones right to left; the first letter decides the paragraph's own.
std::vector<std::uint8_t> DirectionLevels(std::u32string_view paragraph);

/// The indices of a line's pieces as they appear from left to right, given their levels.
std::vector<std::size_t> VisualOrder(std::span<const std::uint8_t> levels);

}  // namespace Engine
