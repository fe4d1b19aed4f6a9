#pragma once

#include "engine/scene/scene_object.h"

namespace Game::Loading {

/// Something that must have finished before the loading scene gives way to the game.
class WaitOperation : public Engine::Component {
public:
    /// Called once, when loading starts.
    virtual void Activate() = 0;
    bool IsFinished() const { return _isFinished; }

protected:
    void Finish() { _isFinished = true; }

private:
    bool _isFinished = false;
};

}  // namespace Game::Loading
