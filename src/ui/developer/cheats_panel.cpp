/*
 * Connects the buttons and checkboxes of a cheats window to the game's storages and services.
 * Construct stores the injected services and subscribes the handlers, which then pass a click or a
 * checkbox value on to a service, the preferences or an object of the scene. Opening and closing
 * both go through SetOpen, which shares _isActive with Update: while the flag is up, the game's
 * time is held at 0.
 */
#include "ui/developer/cheats_panel.h"

#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/daily_rewards/daily_rewards.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/wallet/player_data_storage.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "providers/ads/ad_mediation.h"
#include "services/ads/advertising_service.h"

namespace Game {

// Construct dereferences every control without a check, so the controls are Required.
void CheatsPanel::Describe(Engine::Fields& fields) {
    fields.Required("content", _content);
    fields.Required("showPanelButton", _showPanelButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("addCoinsButton", _addCoinsButton);
    fields.Required("addKeysButton", _addKeysButton);
    fields.Required("addPowerUpsButton", _addPowerUpsButton);
    fields.Required("unlockAllSkinsButton", _unlockAllSkinsButton);
    fields.Required("unlockAllLevelsButton", _unlockAllLevelsButton);
    fields.Required("nextDayButton", _nextDayButton);
    fields.Required("clearAllDataButton", _clearAllDataButton);
    fields.Required("showMediationDebuggerButton", _showMediationDebuggerButton);
    fields.Required("advertisingCheckbox", _advertisingCheckbox);
    fields.Required("fpsCounterCheckbox", _fpsCounterCheckbox);
    fields.Required("allUIVisibilityCheckbox", _allUIVisibilityCheckbox);
    fields.Required("gameplayVisibilityCheckbox", _gameplayVisibilityCheckbox);
    fields("fpsCounter", _fpsCounter);
    fields("allUICanvas", _allUICanvas);
    fields("gameplayCanvas", _gameplayCanvas);
}

void CheatsPanel::Construct(Injected<Services> services) {
    // Comes before the subscriptions, because handlers use _services without checking that it is
    // filled.
    _services.emplace(services);
    _showPanelButton->OnClick.Subscribe(this, &CheatsPanel::ShowContent);
    _closeButton->OnClick.Subscribe(this, &CheatsPanel::HideContent);
    _addCoinsButton->OnClick.Subscribe(this, &CheatsPanel::AddCurrency);
    _addKeysButton->OnClick.Subscribe(this, &CheatsPanel::AddKeys);
    _addPowerUpsButton->OnClick.Subscribe(this, &CheatsPanel::AddPowerUps);
    _unlockAllSkinsButton->OnClick.Subscribe(this, &CheatsPanel::UnlockAllSkins);
    _unlockAllLevelsButton->OnClick.Subscribe(this, &CheatsPanel::UnlockAllLevels);
    _nextDayButton->OnClick.Subscribe(this, &CheatsPanel::NextDay);
    _clearAllDataButton->OnClick.Subscribe(this, &CheatsPanel::ClearAllData);
    _showMediationDebuggerButton->OnClick.Subscribe(this, &CheatsPanel::ShowMediationDebugger);
    _advertisingCheckbox->OnValueChanged.Subscribe(this, &CheatsPanel::ToggleAds);
    _fpsCounterCheckbox->OnValueChanged.Subscribe(this, &CheatsPanel::ToggleFpsCounter);
    _allUIVisibilityCheckbox->OnValueChanged.Subscribe(this, &CheatsPanel::ToggleAllUIVisibility);
    _gameplayVisibilityCheckbox->OnValueChanged.Subscribe(this,
                                                          &CheatsPanel::ToggleGameplayUIVisibility);
}

void CheatsPanel::Update() {
    if (_isActive) {
        // Set again on each update, so that other code which changes the scale while the window is
        // open cannot set the game going for long.
        Engine::Time::SetScale(0.0f);
    }
}

void CheatsPanel::SetOpen(bool isOpen) {
    // Has to follow the window: if it stayed true after closing, the next Update would put the
    // scale back to 0.
    _isActive = isOpen;
    // Closing sets 1, whatever the scale was before the window opened.
    Engine::Time::SetScale(isOpen ? 0.0f : 1.0f);
    _content->SetActive(isOpen);
}

// Coins and keys both come through here: AddCurrency passes 1000 of Coins, AddKeys 1 of Key.
void CheatsPanel::AddConsumable(ConsumableType type, int count) {
    _services->playerDataStorage.AddConsumable({.Type = type, .Count = count}, true);
}

void CheatsPanel::AddPowerUps() {
    _services->powerUpsDataStorage.AddAll(5);
}

void CheatsPanel::UnlockAllSkins() {
    _services->shopDataStorage.UnlockAll();
}

void CheatsPanel::UnlockAllLevels() {
    _services->chaptersDataStorage.UnlockAll();
}

void CheatsPanel::NextDay() {
    _services->dailyRewards.NextDay();
}

void CheatsPanel::ClearAllData() {
    Engine::Preferences::Get().DeleteAll();
    // Writes the deletion out at once, so that it does not depend on a later save.
    Engine::Preferences::Get().Save();
}

void CheatsPanel::ShowMediationDebugger() {
    _services->mediation.ShowDebugger();
}

void CheatsPanel::ToggleAds(bool isActive) {
    _services->advertisingService.ToggleAllAdsEnabled(isActive);
}

void CheatsPanel::ToggleFpsCounter(bool isActive) {
    // Without a counter in the scene the checkbox has no effect.
    if (_fpsCounter) {
        _fpsCounter->SetActive(isActive);
    }
}

void CheatsPanel::ToggleAllUIVisibility(bool isActive) {
    if (_allUICanvas) {
        // Hidden by alpha alone: the objects stay active, and their components go on running.
        _allUICanvas->SetAlpha(isActive ? 1.0f : 0.0f);
    }
}

void CheatsPanel::ToggleGameplayUIVisibility(bool isActive) {
    for (const auto& group : _gameplayCanvas) {
        // Enabled when hiding as well as when showing, so that the alpha below decides whether the
        // group is seen.
        group->SetEnabled(true);
        group->SetAlpha(isActive ? 1.0f : 0.0f);
    }
}

}  // namespace Game
