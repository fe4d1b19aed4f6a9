#pragma once

namespace Game {

/// The bubbles that a unit can show over its head.
enum class ReactionType { None, Attention, Question, Scared };

}  // namespace Game
