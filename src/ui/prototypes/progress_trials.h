#pragma once

#include <vector>

#include "flow/levels/levels_settings.h"
#include "foundation/actions/content_action.h"
#include "ui/progress/locations_progress_loader.h"
#include "ui/progress/target_progress_bar.h"

namespace Game {

/// Fills a bar with goals step by step.
class ProgressTest final : public Engine::Component, public IActionTarget {
public:
    void Describe(Engine::Fields& fields) override;
    ActionTable Actions() override;

    void Increment();
    void Reset();

    void Start() override;

private:
    float _incrementStep = 0.1f;
    int _totalCount = 0;
    std::vector<float> _percents;  ///< Rising.
    Engine::Handle<TargetProgressBar> _targetBar;
    std::size_t _percentsIndex = 0;  ///< The first goal not yet reached.
    float _progress = 0.0f;
};

/// Shows a location's bar at its third level. The right arrow key steps on to the fourth.
class LocationProgressInfoCreator final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    LevelsSet _current;
    LevelsSet _next;
    Engine::Handle<LocationsProgressLoader> _loader;
};

}  // namespace Game
