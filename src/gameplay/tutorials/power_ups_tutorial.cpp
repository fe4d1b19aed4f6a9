/*
 * Leads the player through the boosters of the current role, one step at a time. `Start` launches
 * a delayed activation, which announces the step and then freezes time; `NextStep` lets time run
 * again and launches the next activation or completes the tutorial. Both paths share `_stepIndex`,
 * and cancelling the token drops an activation that is still waiting.
 */
#include "gameplay/tutorials/power_ups_tutorial.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "foundation/saves/data_saver.h"
#include "gameplay/portals/portal_service.h"
#include "gameplay/power_ups/power_ups_data_storage.h"

namespace Game {

bool PowerUpsTutorial::IsCompleted() const {
    return DataSaver::GetIntProperty(GetSaveKey(_modProvider.Mode())) > 0;
}

std::string PowerUpsTutorial::GetSaveKey(GameMode role) {
    return Engine::Format(SaveKey, role);
}

void PowerUpsTutorial::Start() {
    _stepIndex = 0;
    // The activation waits at least one frame, so the loop below has reset the counts before they
    // are read.
    ActivateStep(START_DELAY, _tokenSource.Restart());
    for (const BoosterTutorialStepInfo& step : _stepRepository.GetSteps(_modProvider.Mode())) {
        _powerUpsDataStorage.ResetCount(step.Type);
    }
}

void PowerUpsTutorial::NextStep() {
    _tokenSource.Cancel();
    Engine::Time::SetScale(1.0f);
    OnNextStepBegan();
    if (_stepIndex + 1 >= StepCount()) {
        Complete();
        return;
    }
    // The duration is that of the step just tapped, hence read before the increment; 3 seconds
    // become 3.02. The activation reads the index a frame later at the earliest and so sees the
    // new one.
    ActivateStep(GetStep(_stepIndex).Duration + ADDITIONAL_DELAY, _tokenSource.Token());
    ++_stepIndex;
}

void PowerUpsTutorial::Stop() {
    Engine::Time::SetScale(1.0f);
    _tokenSource.Cancel();
    OnStopped();
}

void PowerUpsTutorial::VictoryStop() {
    Stop();
    Complete();
}

int PowerUpsTutorial::StepCount() const {
    return int(_stepRepository.GetSteps(_modProvider.Mode()).size());
}

const BoosterTutorialStepInfo& PowerUpsTutorial::GetStep(int index) const {
    if (index >= StepCount()) {
        throw std::runtime_error(Engine::Format("Step [{0}] not found", index));
    }
    return _stepRepository.GetSteps(_modProvider.Mode())[index];
}

Engine::Task PowerUpsTutorial::ActivateStep(float delay, Engine::CancellationToken token) {
    // The HUD hides its boosters during a transit, which needs time to run.
    const auto isOutOfPortal = [this] { return !_portalService.IsTransitioning(); };

    co_await Engine::NextFrame(token);
    co_await Engine::DelayMilliseconds(Engine::RoundToInt(delay * 1000.0f), token);
    if (!isOutOfPortal()) {
        co_await Engine::WaitUntil(isOutOfPortal, token);
    }
    if (!TrySkipToStockedStep()) {
        Complete();
        co_return;
    }
    OnStepActivated(_stepIndex, GetStep(_stepIndex).Description);
    co_await Engine::WaitUntil(isOutOfPortal, token);
    Engine::Time::SetScale(0.0f);
}

bool PowerUpsTutorial::TrySkipToStockedStep() {
    // Counts of 0, 0 and 2 move the index from 0 to 2. If all are 0, it stays on the last step and
    // the result is false.
    while (_powerUpsDataStorage.GetCount(GetStep(_stepIndex).Type) <= 0) {
        if (_stepIndex + 1 >= StepCount()) {
            return false;
        }
        ++_stepIndex;
    }
    return true;
}

void PowerUpsTutorial::Complete() {
    DataSaver::SaveProperty(GetSaveKey(_modProvider.Mode()), 1);
    OnCompleted(_stepIndex + 1);
}

}  // namespace Game
