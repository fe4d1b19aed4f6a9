#pragma once

#include <optional>

#include "ui/progress/locations_progress_bar.h"

namespace Game {

/// Hands a location to its bar.
class LocationsProgressLoader final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("bar", _bar); }

    /// A record of the place in the location, without pictures or steps.
    static LocationProgressInfo Create(const LevelsSet& currentSet, const LevelsSet&,
                                       int currentLevelIndex) {
        return {.Steps = CreateSteps(currentSet), .CurrentIndex = currentLevelIndex};
    }
    /// A set of levels says nothing of steps, so there are none.
    static std::vector<LevelType> CreateSteps(const LevelsSet&) { return {}; }

    bool IsLoaded() const { return _info.has_value(); }
    void Load(const LocationProgressInfo& info) { _bar->Load(_info.emplace(info)); }
    void NextStep(int levelIndex) { _bar->NextStep(levelIndex); }

private:
    Engine::Handle<LocationsProgressBar> _bar;
    std::optional<LocationProgressInfo> _info;
};

}  // namespace Game
