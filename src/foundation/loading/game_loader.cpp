/*
 * Runs the loading screen as one routine: start the load with activation held back, fill the bar,
 * wait for the operations, then let the scene in.
 */
#include "foundation/loading/game_loader.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Game::Loading {
namespace {

constexpr int NextSceneIndex = 1;
/// What a finished load reports while its activation is held back.
constexpr float FinishProgress = 0.9f;

}  // namespace

void GameLoader::Describe(Engine::Fields& fields) {
    fields("minLoadingTime", _minLoadingTime);
    fields("waitOperations", _waitOperations);
    fields.Required("fill", _fill);
}

void GameLoader::Start() {
    // Operations are activated before the routine starts, so none is polled before it has begun.
    for (const auto& operation : _waitOperations) {
        operation->Activate();
    }
    StartRoutine(Load());
}

Engine::Task GameLoader::Load() {
    const Engine::Scenes::Operation load = Engine::Scenes::Load(NextSceneIndex);
    load->AllowActivation(false);
    while (!load->IsDone() && _time < _minLoadingTime) {
        _time += Engine::Time::Delta();
        // The slower of the two shares sets the bar: 1 s of 2 s with progress 0.9 gives min(0.5,
        // 1.0) = 0.5. A minimum time of zero skips the loop, so it is never a divisor.
        _fill->SetFillAmount(std::min(_time / _minLoadingTime, load->Progress() / FinishProgress));
        co_await Engine::NextFrame();
    }
    while (!HaveWaitOperationsFinished()) {
        co_await Engine::NextFrame();
    }
    load->AllowActivation(true);
}

bool GameLoader::HaveWaitOperationsFinished() const {
    return std::ranges::all_of(_waitOperations, [](const auto& operation) {
        return !operation || operation->IsFinished();
    });
}

}  // namespace Game::Loading
