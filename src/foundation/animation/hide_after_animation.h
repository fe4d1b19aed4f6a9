#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// Deactivates its object once the state that the object's animator starts with has played.
class HideAfterAnimation final : public Engine::Component {
public:
    void OnEnable() override { _hide = HideAfter(GetHideDelay()); }
    void OnDisable() override { _hide.Cancel(); }

private:
    /// Milliseconds of game time.
    int GetHideDelay() const;
    Engine::Task HideAfter(int milliseconds);

    Engine::Task _hide;
};

}  // namespace Game
