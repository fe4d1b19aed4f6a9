/*
 * Shows the reward panel for one role at a time. Both task views are initialised up front; a
 * switch then hides the other role's parts, shows its own and sets the level key they share. Coin
 * texts get the same prefix with or without the pop, and the key animations are handed back to the
 * caller as sequences.
 */
#include "ui/results/game_result_reward_view.h"

namespace Game {
namespace {

// Rich text: the plus sign has its own size and colour, and the tags close before the number,
// which keeps the label's style.
constexpr const char* CoinsPrefix = "<size=54><color=#eee4c7>+</color></size>";

}  // namespace

void GameResultRewardComponents::Describe(Engine::Fields& fields) {
    fields.Required("title", title);
    fields.Required("tasksResults", tasksResults);
    fields("additionalRewardKey", additionalRewardKey);
}

// Leaves the additional key alone, which a role may lack.
void GameResultRewardComponents::SetActive(bool isActive) const {
    title->SetActive(isActive);
    tasksResults->GetObject().SetActive(isActive);
}

void GameResultRewardView::Describe(Engine::Fields& fields) {
    fields.Required("levelPassedKeys", _levelPassedKeys);
    fields.Required("coinsCounter", _coinsCounter);
    fields.Required("hunterComponents", _hunterComponents);
    fields.Required("victimComponents", _victimComponents);
    fields.Required("skinContainer", _skinContainer);
    fields.Required("skinSeparateLine", _skinSeparateLine);
    fields.Required("skinView", _skinView);
}

void GameResultRewardView::Initialize() {
    // The task items are collected here for both roles, so either switch can follow. Before this,
    // the victim's show count would have no items to act on.
    VictimTasksView().Initialize();
    HunterTasksView().Initialize();
}

void GameResultRewardView::Load(const std::string& coinsCount) {
    _coinsCounter->UpdateValue(CoinsPrefix + coinsCount);
}

void GameResultRewardView::UpdateCoinsCount(const std::string& value) {
    _coinsCounter->UpdateValueAnimated(CoinsPrefix + value);
}

void GameResultRewardView::SwitchToVictimComponents(const ConfigureResultData& resultData) {
    _hunterComponents.SetActive(false);
    Show(_victimComponents, resultData);
    // Only the victim's items are cut to the number of tasks; the switch to the hunter leaves its
    // item count as it is.
    VictimTasksView().UpdateShowCount(resultData.TotalTasksCount);
}

void GameResultRewardView::SwitchToHunterComponents(const ConfigureResultData& resultData) {
    _victimComponents.SetActive(false);
    Show(_hunterComponents, resultData);
}

Engine::Sequence GameResultRewardView::UnlockLevelPassedKeyByAnimation() {
    return _levelPassedKeys->UnlockAnimated();
}

Engine::Sequence GameResultRewardView::UnlockAdditionalGoalKeyByAnimation(GameMode role) {
    const auto& components = role == GameMode::Hunter ? _hunterComponents : _victimComponents;
    return components.additionalRewardKey->UnlockAnimated();
}

void GameResultRewardView::Show(const GameResultRewardComponents& components,
                                const ConfigureResultData& resultData) {
    components.SetActive(true);
    // Any state other than Received shows the key as locked.
    _levelPassedKeys->SetUnlocked(resultData.RoleKeyInfo == LevelKeyInfo::Received);
}

void GameResultRewardView::SetSkinContainerActive(bool isActive) {
    _skinContainer->SetActive(isActive);
    _skinSeparateLine->SetActive(isActive);
}

}  // namespace Game
