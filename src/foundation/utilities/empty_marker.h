#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// Lets an object be found by type.
class EmptyMarker final : public Engine::Component {};

}  // namespace Game
