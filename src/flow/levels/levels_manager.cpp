/*
 * Loads the chosen level's scene, moves the state machine on, and keeps the level number and the
 * play counters in the store. Construct supplies the services that Run uses, and Initialize builds
 * the sequence behind the level queries, so both come first. For a match, UpdateLoadLevelName sets
 * the scene name, Run starts the load and SceneLoadedHandler completes it; if `_isLoading` is
 * still set after the load, Run goes back to the lobby.
 */
#include "flow/levels/levels_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/lobby_state.h"
#include "flow/states/select_power_up_state.h"
#include "foundation/saves/data_saver.h"
#include "foundation/saves/saved_count.h"
#include "foundation/scenes/scene_service.h"

namespace Game {
namespace {

/// Where `level` falls among the project's scenes after the first `skipped`.
int WrapOverScenes(int level, int skipped) {
    const int count = int(Engine::Project::Get().scenes.size()) - skipped;
    // With 12 scenes and 2 skipped, level 1 gives 2, level 10 gives 11 and level 11 gives 2 again.
    // The floor of 1 prevents a remainder by zero when no scenes are left.
    return (level - 1) % std::max(count, 1) + skipped;
}

}  // namespace

void LevelsManager::Construct(IGameStateMachine& stateMachine, ISceneService& sceneService) {
    _stateMachine = &stateMachine;
    _sceneService = &sceneService;
}

void LevelsManager::Initialize() {
    _level = std::max(ClampSavedCount(DataSaver::GetIntProperty(LevelKey, 1)), 1);
    _totalGamesPlayed = ClampSavedCount(DataSaver::GetIntProperty(TotalGamesCountKey, 0));
    _totalLevelsFinished = ClampSavedCount(DataSaver::GetIntProperty(TotalLevelsFinishedKey, 1));
    // The sequence positions itself on `_level`, so the saved level has to be read before this.
    _sequence.emplace(*settings, _level);
}

void LevelsManager::UpdateLoadLevelName(int chapterIndex, int levelIndex) {
    const LevelsSet& set = settings->sets.at(std::size_t(chapterIndex));
    _loadLevelSceneName = set.levels.at(std::size_t(levelIndex)).sceneName;
}

Engine::Task LevelsManager::Run() {
    // The flag and the subscription precede the load, so that a report arriving while it runs is
    // not missed.
    _isLoading = true;
    _sceneService->OnSceneLoaded.Subscribe(this, &LevelsManager::SceneLoadedHandler);

    std::string problem = "it was not reported loaded";
    try {
        co_await _sceneService->LoadAsync(_loadLevelSceneName, {});
    } catch (const std::exception& error) {
        // Once the handler has cleared the flag the level counts as loaded, so an error after that
        // goes to the caller instead of sending the game to the lobby.
        if (!_isLoading) {
            throw;
        }
        problem = error.what();
    }
    if (!_isLoading) {
        co_return;
    }

    _isLoading = false;
    // Keeps a late report of this scene from entering the booster choice after the lobby.
    _sceneService->OnSceneLoaded.Unsubscribe(this);
    Engine::Log::Error(Engine::Format("Can't load level {0}: {1}", _loadLevelSceneName, problem));
    co_await Engine::NextFrame();  // The state that asked for the level may still be entering.
    _stateMachine->Enter<LobbyState>();
}

void LevelsManager::SceneLoadedHandler(const std::string& sceneName) {
    if (sceneName != _loadLevelSceneName) {
        return;
    }
    _sceneService->OnSceneLoaded.Unsubscribe(this);
    OnLevelLoaded(sceneName);
    // Cleared only after the subscribers have run: if one of them throws and the error comes back
    // through LoadAsync, Run still treats the level as failed.
    _isLoading = false;
    _stateMachine->Enter<SelectPowerUpState>();
}

// Counts five levels for each chapter, whatever its set holds: chapter index 2 and level index 3
// give 2 * 5 + 3 + 1 = 14. Neither the store nor the sequence is touched.
void LevelsManager::SetLevel(int chapterIndex, int levelIndex) {
    _level = chapterIndex * LevelsInChapter + levelIndex + 1;
}

// Counts full passes through the row: with 20 levels, level 20 gives 0 and level 21 gives 1.
int LevelsManager::LevelsLoopCalculated() const {
    return TotalLevels() == 0 ? 0 : (_level - 1) / TotalLevels();
}

std::string LevelsManager::LevelName() const {
    return LevelNamePrefix + Engine::ToText(WrapOverScenes(_level, 1));
}

int LevelsManager::LevelSceneIndex() const {
    return WrapOverScenes(_level, 2);
}

void LevelsManager::IncrementTotalGamesPlayed() {
    DataSaver::SaveProperty(TotalGamesCountKey, ++_totalGamesPlayed);
}

void LevelsManager::IncrementTotalLevelsFinished() {
    DataSaver::SaveProperty(TotalLevelsFinishedKey, ++_totalLevelsFinished);
}

// Read from the store at each call under a key made from `_level`, such as Continue_7, so the
// count changes with the level.
int LevelsManager::ContinueCount() const {
    return ClampSavedCount(DataSaver::GetIntProperty(ContinueKey(), 0));
}

void LevelsManager::IncrementContinueCount() {
    DataSaver::SaveProperty(ContinueKey(), ContinueCount() + 1);
}

std::string LevelsManager::ContinueKey() const {
    return "Continue_" + Engine::ToText(_level);
}

void LevelsManager::SetLevel(int level) {
    _level = level;
    DataSaver::SaveProperty(LevelKey, _level);
    Sequence().LoadLevel(_level);
}

// Wraps from the last level to 1 and, unlike `SetLevel(int)`, does not save the number.
void LevelsManager::NextDebugLevel() {
    _isNewLevel = true;
    _level = _level < TotalLevels() ? _level + 1 : 1;
    Sequence().LoadLevel(_level);
}

void LevelsManager::PreviousDebugLevel() {
    _level = _level > 1 ? _level - 1 : TotalLevels();
    Sequence().LoadLevel(_level);
}

void LevelsManager::ResetLevel() {
    Sequence().Rewind();
    _level = 1;
    DataSaver::SaveProperty(LevelKey, _level);
}

void LevelsManager::Reset() {
    Sequence().ClearLocationChanged();
    _isNewLevel = false;
}

}  // namespace Game
