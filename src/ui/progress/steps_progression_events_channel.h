#pragma once

#include "engine/core/signal.h"
#include "engine/scene/asset.h"

namespace Game {

/// Tells how far a level that is played in steps has come.
class StepsProgressionEventsChannel final : public Engine::Config {
public:
    void CallLoaded(int stepsCount) { Loaded(stepsCount); }
    void CallStepCompleted(int stepIndex) { StepCompleted(stepIndex); }

    Engine::Signal<int> Loaded;
    Engine::Signal<int> StepCompleted;
};

}  // namespace Game
