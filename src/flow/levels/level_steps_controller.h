/*
 * Announces through a channel asset how many steps a level has and which one was completed; Load
 * comes first, as it sets the index from which NextStep counts on.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "ui/progress/steps_progression_events_channel.h"

namespace Game {

/// Counts through the steps of a level and reports them on its channel.
class LevelStepsController final : public Engine::Component {
public:
    using Steps = std::vector<Engine::Handle<Engine::SceneObject>>;

    void Describe(Engine::Fields& fields) override { fields.Required("channel", _channel); }

    void Load(Steps steps, int startStepIndex) {
        _steps = std::move(steps);
        _stepIndex = startStepIndex;
        _channel->CallLoaded(int(_steps.size()));
    }
    // Reports the index before advancing it: after a Load that starts at 2, the calls report 2,
    // then 3.
    void NextStep() { _channel->CallStepCompleted(_stepIndex++); }
    // Returns to 0, not to the start index given to Load, and reports nothing.
    void Reset() { _stepIndex = 0; }

private:
    Engine::Asset<StepsProgressionEventsChannel> _channel;
    Steps _steps;
    int _stepIndex = 0;
};

}  // namespace Game
