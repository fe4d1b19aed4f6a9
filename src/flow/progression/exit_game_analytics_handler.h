#pragma once

#include "engine/scene/scene_object.h"
#include "services/analytics/analytics_service.h"

namespace Game {

class IGameStateMachine;
class LevelProgressionHolder;

/// Sees to it that a match which the system ends in the background still reports its finish. The
/// record is stored on pausing, dropped on resuming, and sent if the next start finds it.
class ExitGameAnalyticsHandler final : public Engine::Component {
public:
    void Construct(IGameStateMachine& stateMachine, IAnalyticsService& analyticsService,
                   LevelProgressionHolder& levelProgressionHolder);
    void Start() override;

private:
    void PauseHandler(bool isPaused);

    IGameStateMachine* _stateMachine = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    LevelProgressionHolder* _levelProgressionHolder = nullptr;
};

}  // namespace Game
