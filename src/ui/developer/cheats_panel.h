/*
 * Declares a cheats window whose handlers are fed by its own buttons and checkboxes. Describe has
 * to fill the handles before Construct stores the services and subscribes to the controls.
 * ShowContent and HideContent meet in SetOpen, whose flag Update reads.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/check_box.h"
#include "engine/canvas/controls/plain_button.h"
#include "foundation/utilities/injected.h"
#include "gameplay/consumables/consumable_update_data.h"

namespace Game {

// Declared by name alone, since Services holds only references to them; the source file includes
// the definitions.
class ChaptersLevelsDataHolder;
class DailyRewards;
class IAdMediation;
class IAdvertisingService;
class PlayerDataStorage;
class PowerUpsDataStorage;
class ShopDataStorage;

/// Hands out coins, keys and unlocks. It destroys itself on waking, so that no player ever sees it.
class CheatsPanel final : public Engine::Component {
public:
    // Holds references, so each of these objects has to outlive the panel.
    struct Services {
        PlayerDataStorage& playerDataStorage;
        ShopDataStorage& shopDataStorage;
        ChaptersLevelsDataHolder& chaptersDataStorage;
        PowerUpsDataStorage& powerUpsDataStorage;
        IAdvertisingService& advertisingService;
        IAdMediation& mediation;
        DailyRewards& dailyRewards;
    };

    void Describe(Engine::Fields& fields) override;
    /// Also wires the controls.
    void Construct(Injected<Services> services);

    /// Time stands still while the body is open.
    void ShowContent() { SetOpen(true); }
    void HideContent() { SetOpen(false); }
    void AddCurrency() { AddConsumable(ConsumableType::Coins, 1000); }
    void AddKeys() { AddConsumable(ConsumableType::Key, 1); }
    void AddPowerUps();
    void UnlockAllSkins();
    void UnlockAllLevels();
    void NextDay();
    void ClearAllData();
    void ShowMediationDebugger();
    void ToggleAds(bool isActive);
    void ToggleFpsCounter(bool isActive);
    void ToggleAllUIVisibility(bool isActive);
    void ToggleGameplayUIVisibility(bool isActive);

    // Destroys the whole object and not just this component, so anything else on it goes too.
    void Awake() override { GetObject().Destroy(); }
    void Update() override;

private:
    using ButtonHandle = Engine::Handle<Engine::PlainButton>;
    using CheckBoxHandle = Engine::Handle<Engine::CheckBox>;

    void SetOpen(bool isOpen);
    void AddConsumable(ConsumableType type, int count);

    Engine::Handle<Engine::SceneObject> _content;
    ButtonHandle _showPanelButton;
    ButtonHandle _closeButton;
    ButtonHandle _addCoinsButton;
    ButtonHandle _addKeysButton;
    ButtonHandle _addPowerUpsButton;
    ButtonHandle _unlockAllSkinsButton;
    ButtonHandle _unlockAllLevelsButton;
    ButtonHandle _nextDayButton;
    ButtonHandle _clearAllDataButton;
    ButtonHandle _showMediationDebuggerButton;
    CheckBoxHandle _advertisingCheckbox;
    CheckBoxHandle _fpsCounterCheckbox;
    CheckBoxHandle _allUIVisibilityCheckbox;
    CheckBoxHandle _gameplayVisibilityCheckbox;

    // Of the scene that the panel is put in; each is optional.
    Engine::Handle<Engine::SceneObject> _fpsCounter;
    Engine::Handle<Engine::CanvasGroup> _allUICanvas;
    std::vector<Engine::Handle<Engine::CanvasGroup>> _gameplayCanvas;

    // Empty until Construct, and filled by emplace because a struct with reference members cannot
    // be assigned. The handlers that use it need Construct to have run.
    std::optional<Services> _services;
    // Written by SetOpen alone. While it is true, Update keeps the time scale at 0.
    bool _isActive = false;
};

}  // namespace Game
