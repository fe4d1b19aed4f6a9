#pragma once

#include "engine/canvas/canvas_group.h"

namespace Game {

/// While locked, touches pass through the group on its object.
class ViewInteractionBlocker final : public Engine::Component {
public:
    void Lock() { Group().SetBlocksRaycasts(false); }
    void Unlock() { Group().SetBlocksRaycasts(true); }
    bool IsLocked() const { return !Group().BlocksRaycasts(); }

private:
    Engine::CanvasGroup& Group() const {
        return GetObject().RequireComponent<Engine::CanvasGroup>();
    }
};

}  // namespace Game
