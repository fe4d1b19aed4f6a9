/*
 * Brackets a running match with a saved finish record: pausing writes it, resuming erases it, and
 * `Start` sends one left over from an earlier run. `Construct` has to come first, since the other
 * two methods work through its pointers.
 */
#include "flow/progression/exit_game_analytics_handler.h"

#include "engine/core/application.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/gameplay_state.h"
#include "foundation/saves/data_saver.h"
#include "services/analytics/events/level_events.h"

namespace Game {

void ExitGameAnalyticsHandler::Construct(IGameStateMachine& stateMachine,
                                         IAnalyticsService& analyticsService,
                                         LevelProgressionHolder& levelProgressionHolder) {
    _stateMachine = &stateMachine;
    _analyticsService = &analyticsService;
    _levelProgressionHolder = &levelProgressionHolder;
}

void ExitGameAnalyticsHandler::Start() {
    Engine::Application::Get().OnPause.Subscribe(this, &ExitGameAnalyticsHandler::PauseHandler);

    const std::string key = Engine::Type::Of<FinishLevelProgressionData>().Name();
    if (const auto unreported = DataSaver::Get<FinishLevelProgressionData>(key)) {
        _analyticsService->SendEvent(FinishLevelProgressionAnalyticsEvent(*unreported));
        // Cleared once sent, or the next start would report the same match again.
        DataSaver::Clear<FinishLevelProgressionData>();
    }
}

void ExitGameAnalyticsHandler::PauseHandler(bool isPaused) {
    // Pausing in another state stores nothing, and resuming there clears nothing.
    if (!IsState<GameplayState>(_stateMachine->CurrentState())) {
        return;
    }
    if (isPaused) {
        // The record is built at this instant, so its time and progress stop at the pause.
        DataSaver::Save(_levelProgressionHolder->CreateFinishGameData(GameResult::GameClosed));
    } else {
        DataSaver::Clear<FinishLevelProgressionData>();
    }
}

}  // namespace Game
