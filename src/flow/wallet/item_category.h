#pragma once

namespace Game {

/// The role that a skin, a shop tab or a count of wins belongs to.
enum class ItemCategory { Hunter = 0, Victim = 1 };

}  // namespace Game
