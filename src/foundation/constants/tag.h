// The tags that content gives to objects.
#pragma once

#include <string_view>

namespace Game::inline Constants::Tag {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Head = "Head";

}  // namespace Game::inline Constants::Tag
