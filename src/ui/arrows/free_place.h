#pragma once

#include <span>

#include "engine/core/math.h"

namespace Game {

/// The shortest shift that puts `box` within `bounds` and clear of all that is `taken`. Of two ways
/// out that are nearly as short, the one closer to the `previous` shift wins, so that the answer
/// does not flicker from frame to frame. Where there is no room, it only keeps to the bounds.
Engine::Vec2 ShiftToFreePlace(Engine::Rect box, Engine::Rect bounds,
                              std::span<const Engine::Rect> taken, Engine::Vec2 previous);

}  // namespace Game
