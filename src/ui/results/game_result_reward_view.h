#pragma once

#include <string>

#include "flow/states/configure_result_data.h"
#include "flow/unlock/unlock_item_view.h"
#include "gameplay/game_mode.h"
#include "ui/feedback/lock_unlock_item_view.h"
#include "ui/results/simple_counter_view.h"
#include "ui/results/tasks_results_view.h"

namespace Game {

/// The parts of the reward panel that belong to one role.
struct GameResultRewardComponents {
    Engine::Handle<Engine::SceneObject> title;
    Engine::Handle<TasksResultsView> tasksResults;
    Engine::Handle<LockUnlockItemView> additionalRewardKey;  ///< Optional.

    void Describe(Engine::Fields& fields);
    void SetActive(bool isActive) const;
};

/// The keys that were found lying in the level.
struct PickKeysComponents {
    Engine::Handle<Engine::SceneObject> container;
    std::vector<Engine::Handle<LockUnlockItemView>> additionalRewardKeys;

    void Describe(Engine::Fields& fields) {
        fields("container", container);
        fields("additionalRewardKeys", additionalRewardKeys);
    }
};

/// What a match has earned: its tasks, its coins, the level's key and the way to the next skin.
class GameResultRewardView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize();

    void Load(const std::string& coinsCount);
    /// The same, with a pop.
    void UpdateCoinsCount(const std::string& value);

    void SwitchToVictimComponents(const ConfigureResultData& resultData);
    void SwitchToHunterComponents(const ConfigureResultData& resultData);
    TasksResultsView& VictimTasksView() const { return *_victimComponents.tasksResults; }
    TasksResultsView& HunterTasksView() const { return *_hunterComponents.tasksResults; }

    Engine::Sequence UnlockLevelPassedKeyByAnimation();
    /// Throws if the role has no such key.
    Engine::Sequence UnlockAdditionalGoalKeyByAnimation(GameMode role);

    void LoadSkinWithProgression(const UnlockItemPresentation& data) { _skinView->Load(data); }
    void SetClampedText(bool isClaimed) { _skinView->SetClaimedText(isClaimed); }
    void SetProgressionTextActive(bool isActive) { _skinView->SetProgressionTextActive(isActive); }
    void ShowSkinView() { _skinView->GetObject().SetActive(true); }
    void HideSkinView() { _skinView->GetObject().SetActive(false); }
    void ShowSkinContainer() { SetSkinContainerActive(true); }
    void HideSkinContainer() { SetSkinContainerActive(false); }

private:
    void Show(const GameResultRewardComponents& components, const ConfigureResultData& resultData);
    void SetSkinContainerActive(bool isActive);

    Engine::Handle<LockUnlockItemView> _levelPassedKeys;
    Engine::Handle<SimpleCounterView> _coinsCounter;
    GameResultRewardComponents _hunterComponents;
    GameResultRewardComponents _victimComponents;
    Engine::Handle<Engine::SceneObject> _skinContainer;
    Engine::Handle<Engine::SceneObject> _skinSeparateLine;
    Engine::Handle<UnlockItemView> _skinView;
};

}  // namespace Game
