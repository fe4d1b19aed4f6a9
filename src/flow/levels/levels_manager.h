#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "flow/levels/level_sequence.h"

namespace Game {

class GameplayLevelInfo;
class IGameStateMachine;
class ISceneService;

/// Loads the level that was chosen in the lobby, and keeps the saved counters of play.
class LevelsManager final : public Engine::Component, public Engine::IInitializable {
public:
    static constexpr int LevelsInChapter = 5;
    static constexpr const char* LevelNamePrefix = "Level_";
    static constexpr const char* LevelKey = "LevelKey";
    static constexpr const char* TotalGamesCountKey = "TotalGamesCountKey";
    static constexpr const char* TotalLevelsFinishedKey = "TotalLevelsFinishedKey";

    void Describe(Engine::Fields& fields) override { fields.Required("settings", settings); }
    void Construct(IGameStateMachine& stateMachine, ISceneService& sceneService);
    void Initialize() override;

    /// Chooses the scene that `Run` loads.
    void UpdateLoadLevelName(int chapterIndex, int levelIndex);
    const std::string& LoadLevelSceneName() const { return _loadLevelSceneName; }
    /// Loads the scene, raises `OnLevelLoaded` and enters the booster choice. If the level cannot
    /// be loaded or set up, that is logged and the game returns to the lobby.
    Engine::Task Run();

    /// From 1, across all chapters.
    int Level() const { return _level; }
    /// For this run only.
    void SetLevel(int chapterIndex, int levelIndex);
    int TotalLevels() const { return _sequence.value().TotalLevels(); }
    int UniqueLevelsCount() const { return _sequence.value().UniqueLevelsCount(); }
    bool IsRandomLevel() const { return settings->LevelsEndSelection != LevelsEndSelection::Loop; }
    bool IsNewLevel() const { return _isNewLevel; }
    int LevelsLoopCalculated() const;
    std::string LevelName() const;
    int LevelSceneIndex() const;
    int LevelsLoop() const { return _sequence.value().LevelsLoop(); }
    bool LocationChanged() const { return _sequence.value().LocationChanged(); }
    int NextSetIndex() const { return _sequence.value().NextSetIndex(); }
    const LevelsSet& CurrentSet() const { return _sequence.value().CurrentSet(); }
    const LevelsSet& NextSet() const { return _sequence.value().NextSet(); }
    LevelSequence& Sequence() { return _sequence.value(); }

    int TotalGamesPlayed() const { return _totalGamesPlayed; }
    void IncrementTotalGamesPlayed();
    /// Starts at 1.
    int TotalLevelsFinished() const { return _totalLevelsFinished; }
    void IncrementTotalLevelsFinished();
    /// Of this level, both roles together.
    int ContinueCount() const;
    void IncrementContinueCount();

    // For the developer panels.
    /// Also for later runs.
    void SetLevel(int level);
    void NextDebugLevel();
    void PreviousDebugLevel();
    void ResetLevel();
    void Reset();
    void SelectNextSet() { Sequence().SelectNextSet(); }
    void LoadLoopLevel(int level) { Sequence().LoadLoopLevel(level); }
    void LoadNextLevel() { Sequence().LoadNextLevel(_level); }
    // The lobby alone chooses what is played next, so these leave the position as it is.
    void NextLevel() {}
    void LoadRandomLevel() {}
    void LoadRandomLocation() {}
    void NextRandomLevelLocation() {}
    void CreateRandomLevel() {}
    /// Always null: a level's anchor lies in its scene, and is `CurrentLevel` once that is loaded.
    GameplayLevelInfo* GetLevelByLevelNumber(int) const { return nullptr; }
    GameplayLevelInfo* GetInfo(int level) const { return GetLevelByLevelNumber(level); }

    /// With the scene's name.
    Engine::Signal<const std::string&> OnLevelLoaded;

    Engine::Asset<LevelsSettings> settings;
    Engine::Handle<GameplayLevelInfo> CurrentLevel;

private:
    void SceneLoadedHandler(const std::string& sceneName);
    std::string ContinueKey() const;

    IGameStateMachine* _stateMachine = nullptr;
    ISceneService* _sceneService = nullptr;

    std::optional<LevelSequence> _sequence;
    std::string _loadLevelSceneName;
    int _level = 1;
    int _totalGamesPlayed = 0;
    int _totalLevelsFinished = 1;
    bool _isNewLevel = true;
    bool _isLoading = false;
};

}  // namespace Game
