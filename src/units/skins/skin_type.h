#pragma once

namespace Game {

/// Which of a unit's models is shown: none, the whole body, or the first-person hands.
enum class SkinType { None, Body, Hands };

}  // namespace Game
