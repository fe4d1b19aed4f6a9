#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// One aspect of a unit's view. Only the unit's presenter drives it.
class UnitComponent : public Engine::Component {
public:
    /// A unit has taken the view from its pool: forget the last one.
    virtual void Initialize() {}
};

}  // namespace Game
