/*
 * Drives two trial bars. The first adds a fixed step to a running total and tells its bar which
 * goals that step has passed; the second loads a location's progress once and moves it on at a key
 * press.
 */
#include "ui/prototypes/progress_trials.h"

#include <utility>

#include "engine/input/input.h"

namespace Game {

void ProgressTest::Describe(Engine::Fields& fields) {
    fields("incrementStep", _incrementStep);
    fields("totalCount", _totalCount);
    fields("percents", _percents);
    fields.Required("targetBar", _targetBar);
}

IActionTarget::ActionTable ProgressTest::Actions() {
    return {{"Increment", [this] { Increment(); }}, {"Reset", [this] { Reset(); }}};
}

void ProgressTest::Start() {
    _targetBar->Load(_totalCount, _percents);
    Reset();
}

void ProgressTest::Increment() {
    _progress += _incrementStep;
    std::vector<int> reached;
    // The index only moves forward, so a goal is reported once until the next reset. One step can
    // pass several: with goals 0.1 and 0.2, a step from 0 to 0.25 reports 0 and 1. The goals must
    // rise, because the loop stops at the first one that is out of reach.
    while (_percentsIndex < _percents.size() && _percents[_percentsIndex] <= _progress) {
        reached.push_back(int(_percentsIndex++));
    }
    _targetBar->UpdateFill(_progress, std::move(reached));
}

void ProgressTest::Reset() {
    _percentsIndex = 0;
    _progress = 0.0f;
    _targetBar->Reset();
}

void LocationProgressInfoCreator::Describe(Engine::Fields& fields) {
    fields("current", _current);
    fields("next", _next);
    fields.Required("loader", _loader);
}

void LocationProgressInfoCreator::Start() {
    // Levels count from 0, so 2 is the third.
    _loader->Load(LocationsProgressLoader::Create(_current, _next, 2));
}

void LocationProgressInfoCreator::Update() {
    if (Engine::Input::Get().WasKeyPressed(Engine::Key::RightArrow)) {
        _loader->NextStep(3);
    }
}

}  // namespace Game
