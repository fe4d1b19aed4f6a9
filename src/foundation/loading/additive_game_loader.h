#pragma once

#include "engine/scene/scene_object.h"

namespace Game {

/// The simpler loader, "AdditiveGameLoader" in content: it brings up the main scene beside the
/// loading scene, which then stays until the lobby unloads it.
class GameLoader final : public Engine::Component {
public:
    static constexpr float MIN_LOADING_TIME = 2.0f;  ///< Seconds.
    static constexpr const char* INITIAL_SCENE = "Main";

    /// The main scene is there and the minimum time has passed.
    bool IsFinished() const { return _isFinished; }

    void Start() override { Load(); }

private:
    Engine::Task Load();

    bool _isFinished = false;
};

}  // namespace Game
