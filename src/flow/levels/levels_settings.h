#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/scene/asset.h"
#include "flow/audio/audio_settings.h"

namespace Engine {
class Material;
}

namespace Game {

enum class LevelDifficult { Easy = 0, Hard = 1 };
enum class LevelType { Normal = 0, Bonus = 1, Boss = 2 };

/// Where a level number beyond the last level leads.
enum class LevelsEndSelection {
    Loop = 0,
    RandomLevel = 1,
    RandomNotRepeatLevel = 2,
    RandomLocation = 3,
};

struct LevelInfo {
    std::string sceneName;                       ///< An id of the scene collection.
    Engine::Asset<Engine::Sprite> presentation;  ///< Its picture in the lobby.
    LevelDifficult difficult = LevelDifficult::Easy;
    LevelType type = LevelType::Normal;

    void Describe(Engine::Fields& fields);
};

/// A chapter.
struct LevelsSet {
    std::string title;
    std::string analyticsName;
    Engine::Asset<Engine::Sprite> background;               ///< Of the lobby.
    Engine::Asset<Engine::Sprite> unlockPresentationImage;  ///< Of the new-chapter window.
    float hunterEnemyDecreaseSpeed = 0.0f;
    bool isLooped = false;    ///< It repeats other levels, and does not count as unique.
    int tasksToComplete = 3;  ///< A victim's repairs; five at most.
    int keyToUnlockCount = 0;
    bool hasAdditionalGoal = false;
    bool hasKeysOnGround = false;
    std::vector<AudioClipInfo> backgroundMusicClips;
    /// What a ghost sees through; made solid again whenever a level starts.
    std::vector<Engine::Asset<Engine::Material>> ghostWallMaterials;
    std::vector<LevelInfo> levels;

    void Describe(Engine::Fields& fields);
    int LevelCount() const { return int(levels.size()); }
};

/// The chapters, in order.
class LevelsSettings final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override;

    Game::LevelsEndSelection LevelsEndSelection = Game::LevelsEndSelection::Loop;
    int skipSets = 0;  ///< Leading sets that a random draw leaves out.
    std::vector<LevelsSet> sets;
};

}  // namespace Game
