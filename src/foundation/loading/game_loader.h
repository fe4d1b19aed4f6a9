#pragma once

#include <vector>

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "foundation/loading/wait_operation.h"

namespace Game::Loading {

/// Fills a bar while the project's second scene loads, and lets that scene replace this one once a
/// minimum time has passed and every wait operation has finished.
class GameLoader final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    Engine::Task Load();
    bool HaveWaitOperationsFinished() const;

    float _minLoadingTime = 0.0f;  ///< Seconds.
    std::vector<Engine::Handle<WaitOperation>> _waitOperations;
    Engine::Handle<Engine::Image> _fill;
    float _time = 0.0f;
};

}  // namespace Game::Loading
