/*
 * Names the fields of the chapter settings, from the list of sets down to the single level, for
 * whatever reads them through `Describe`.
 */
#include "flow/levels/levels_settings.h"

#include "engine/render/material.h"

namespace Game {

void LevelInfo::Describe(Engine::Fields& fields) {
    // LevelsManager loads the scene by this name, so a level cannot be played without it.
    fields.Required("sceneName", sceneName);
    fields("presentation", presentation);
    fields("difficult", difficult);
    fields("type", type);
}

void LevelsSet::Describe(Engine::Fields& fields) {
    fields("title", title);
    fields("analyticsName", analyticsName);
    fields("background", background);
    fields("unlockPresentationImage", unlockPresentationImage);
    fields("hunterEnemyDecreaseSpeed", hunterEnemyDecreaseSpeed);
    fields("isLooped", isLooped);
    fields("tasksToComplete", tasksToComplete);
    fields("keyToUnlockCount", keyToUnlockCount);
    fields("hasAdditionalGoal", hasAdditionalGoal);
    fields("hasKeysOnGround", hasKeysOnGround);
    fields("backgroundMusicClips", backgroundMusicClips);
    fields("ghostWallMaterials", ghostWallMaterials);
    // The order matters: a level's place in this list is the index that UpdateLoadLevelName looks
    // up, and together with the order of the sets it decides the level's number in LevelSequence.
    fields.Required("levels", levels);
}

void LevelsSettings::Describe(Engine::Fields& fields) {
    fields("LevelsEndSelection", LevelsEndSelection);
    fields("skipSets", skipSets);
    fields("sets", sets);
}

}  // namespace Game
