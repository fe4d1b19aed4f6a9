/*
 * Runs a fill bar with goal marks along it. TargetProgressBar passes the bar's size to the
 * controller, which places the marks and later lights them one by one in a coroutine.
 * ActivateMarks and Reset share one token source, so either of them stops a run that is still
 * waiting.
 */
#include "ui/progress/target_progress_bar.h"

#include <algorithm>
#include <cmath>

namespace Game {

void TargetMark::Describe(Engine::Fields& fields) {
    fields.Required("countText", _countText);
    fields.Required("animator", _animator);
}

void TargetMark::Load(float x, std::string count) {
    Vec3 position = GetTransform().LocalPosition();
    position.x = x;
    GetTransform().SetLocalPosition(position);
    _countText->SetText(std::move(count));
}

void TargetsController::Describe(Engine::Fields& fields) {
    fields("activationDelay", _activationDelay);
    fields("marks", _marks);
}

void TargetsController::Load(int totalCount, const std::vector<float>& percents) {
    for (std::size_t i = 0; i < std::min(percents.size(), _marks.size()); ++i) {
        // Rounds down: 0.5 of 25 shows 12.
        const int count = int(std::floor(percents[i] * float(totalCount)));
        // Measured from the middle: on a bar 400 wide, 0.25 lands at -100 and 1 at 200.
        _marks[i]->Load((percents[i] - 0.5f) * _fillSize.x, Engine::ToText(count));
    }
}

void TargetsController::ActivateMarks(std::vector<int> indexes) {
    ActivateInTurn(std::move(indexes), _activateTokenSource.Restart());
}

void TargetsController::Reset() {
    // Comes first, so that a waiting run cannot light a mark after it was put out.
    _activateTokenSource.Cancel();
    for (const auto& mark : _marks) {
        mark->Deactivate();
    }
}

// Takes the indexes by value, because the coroutine outlives the call that started it.
Engine::Task TargetsController::ActivateInTurn(std::vector<int> indexes,
                                               Engine::CancellationToken token) {
    for (const int index : indexes) {
        // The first mark waits too: with a delay of 0.3, three marks light after 0.3, 0.6 and 0.9
        // seconds. An index without a mark still uses up its delay.
        co_await Engine::Delay(_activationDelay, token);
        if (index >= 0 && index < int(_marks.size())) {
            _marks[index]->Activate();
        }
    }
}

void TargetProgressBar::Describe(Engine::Fields& fields) {
    fields.Required("fillBar", _fillBar);
    fields.Required("targetsController", _targetsController);
}

void TargetProgressBar::Load(int totalCount, const std::vector<float>& percents) {
    // Load multiplies by this size, so it has to be set first.
    _targetsController->Initialize(_fillBar->FillSize());  // It follows the screen's shape.
    _targetsController->Load(totalCount, percents);
}

void TargetProgressBar::UpdateFill(float targetValue, std::vector<int> markIndexes) {
    _fillBar->UpdateFill(targetValue);
    _targetsController->ActivateMarks(std::move(markIndexes));
}

void TargetProgressBar::Reset() {
    _fillBar->Reset();
    _targetsController->Reset();
}

}  // namespace Game
