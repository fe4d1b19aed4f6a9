/*
 * Turns a loaded scene into a match that can be played. `Enter` clears what the last match left
 * and starts the load; the rest waits for `OnLevelLoaded`, which calls `SetupLevel`. That finds
 * the scene's `GameplayLevelInfo`, loads the tasks, registers them with the door, and then places
 * the units by the player's role. The order matters, because the later steps read the repair items
 * that the earlier ones loaded. Nothing here enters the next state.
 */
#include "flow/states/load_level_state.h"

#include <stdexcept>

#include "engine/render/material.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_manager.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/states/select_power_up_state.h"
#include "flow/wallet/player_role_extensions.h"
#include "foundation/utilities/random_indexes_list.h"
#include "gameplay/keys/level_keys.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "gameplay/repair/repair_item.h"
#include "gameplay/repair/repair_item_service.h"
#include "gameplay/repair/repair_items_holder.h"
#include "services/analytics/events/skin_events.h"
#include "ui/arrows/arrows_service.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/hud/hud_screen_data.h"
#include "ui/screens/loading/loading_screen_data.h"
#include "units/enemies/enemy_service.h"
#include "units/player/player_service.h"

namespace Game {

void LoadLevelState::Enter(IState*) {
    _services.screens.OpenScreen(LoadingScreenData());
    _services.postProcessor.Disable();
    _services.resultTracker.Clear();
    // Subscribed before `Run`, so the event is caught even if the level is ready before `Run`
    // returns. `Exit` takes the subscription back, since this same state is entered again for the
    // next level.
    _services.levels.OnLevelLoaded.Subscribe(this, &LoadLevelState::SetupLevel);
    _services.levels.Run();
}

void LoadLevelState::Exit(IState* to) {
    _services.levels.OnLevelLoaded.Unsubscribe(this);
    if (!IsState<SelectPowerUpState>(to)) {
        _services.postProcessor.Disable();  // The set-up may have failed half-way.
    }
}

void LoadLevelState::SetupLevel() {
    GameplayLevelInfo& levelInfo = GetLevelInfo();
    _services.levels.CurrentLevel = levelInfo;

    const LevelsSet& chapter = _services.chapters.CurrentChapterSettings();
    // Must come before `RegisterRepairItems` and `SetupHideGameplay`, which read the items and
    // their count from this holder.
    levelInfo.RepairItemsHolder().LoadItems(chapter.tasksToComplete);
    // A level may have no ground keys; null skips the step.
    if (Engine::Transform* groundKeys = levelInfo.GroundKeys()) {
        _services.levelKeys.UpdateLevelKeys(*groundKeys);
    }
    ResetLevelGhostWallsMaterial();
    _services.postProcessor.SetGameplayProfile();
    _services.postProcessor.Enable();
    RegisterRepairItems(levelInfo);

    if (_services.modProvider.Mode() == GameMode::Hunter) {
        SetupSeekGameplay(levelInfo);
    } else {
        SetupHideGameplay(levelInfo);
    }
    SendStartSkinEvent();
    // Unpacked behind the loading screen, or the end of the countdown, which shows most of them,
    // would stall.
    _services.screens.PreparePictures<HUDScreenData>();
}

// Never returns null: a scene without the component ends the set-up with an exception, before
// anything in the level has been touched.
GameplayLevelInfo& LoadLevelState::GetLevelInfo() const {
    auto* levelInfo = Engine::FindObjectOfType<GameplayLevelInfo>();
    if (!levelInfo) {
        throw std::runtime_error("the scene has no GameplayLevelInfo");
    }
    return *levelInfo;
}

// Makes the chapter's ghost walls opaque again by setting alpha to 1 and keeping the rest of the
// colour. The materials come from the chapter settings and not from the loaded scene, so a change
// made to them in one match can outlast it.
void LoadLevelState::ResetLevelGhostWallsMaterial() {
    for (const auto& material : _services.chapters.CurrentChapterSettings().ghostWallMaterials) {
        Engine::Color color = material->MainColor();
        color.a = 1.0f;
        material->SetMainColor(color);
    }
}

void LoadLevelState::RegisterRepairItems(const GameplayLevelInfo& levelInfo) {
    IRepairItemService& registry = _services.repairItems;
    // Drops the entries of the previous level before those of this one go in.
    registry.Clear();
    for (const auto& item : levelInfo.RepairItemsHolder().ItemsToRepair()) {
        registry.Register(*item);
    }
    // The door has an arrow of its own, so it comes after the tasks have been handed over.
    _services.arrows.SetItems(registry.RepairItemsForPlayer());
    _services.arrows.SetDoor(registry.Register(levelInfo.Door()));
}

// The player is the hunter: one unit at the hunter's point and a victim at every victim point.
// `hunterPoint` is used unchecked, so the scene must have one.
void LoadLevelState::SetupSeekGameplay(const GameplayLevelInfo& levelInfo) {
    const SpawnPoints& points = levelInfo.GetSpawnPoints(GameMode::Hunter);
    _services.player.Create(points.hunterPoint->Position(), points.hunterPoint->Rotation());
    for (const auto& victimPoint : points.victimPoints) {
        const Engine::Transform& point = victimPoint->GetTransform();
        _services.enemies.CreateVictim(point.Position(), point.Rotation());
    }

    // The player is the hunter here, so the arrows are given no unit and no icon for one.
    _services.arrows.SetHunter(UnitId::None, nullptr);
    // Repair items are no goal for a hunter. They are still registered by then, as
    // `RegisterRepairItems` runs for both roles.
    levelInfo.RepairItemsHolder().DisableAll();
    _services.resultTracker.Load(HUNTER_TASK_COUNT);
}

// The player is a victim: takes one random victim point, leaves the others to computer victims,
// and adds the level's hunter. At least one victim point is required, since the player draws
// first.
void LoadLevelState::SetupHideGameplay(const GameplayLevelInfo& levelInfo) {
    const SpawnPoints& points = levelInfo.GetSpawnPoints(GameMode::Victim);
    if (points.victimPoints.empty()) {
        throw std::runtime_error("the scene has no start point for a victim");
    }
    // Each draw has to use up its index, or two units could share a point and the loop below would
    // not end. With four points the player takes one, `Count` is then 3, and three victims are
    // created.
    RandomIndexesList freePoints(int(points.victimPoints.size()));
    const auto drawPoint = [&]() -> const Engine::Transform& {
        return points.victimPoints[std::size_t(freePoints.Value())]->GetTransform();
    };

    const Engine::Transform& playerPoint = drawPoint();
    _services.player.Create(playerPoint.Position(), playerPoint.Rotation());
    while (freePoints.Count() > 0) {
        const Engine::Transform& point = drawPoint();
        _services.enemies.CreateVictim(point.Position(), point.Rotation());
    }

    const HunterData& hunter = levelInfo.HunterData();
    // The new unit's id is kept because the arrows need it to follow the hunter.
    const UnitId hunterId = _services.enemies.CreateHunter(
        hunter.HunterId, points.hunterPoint->Position(), points.hunterPoint->Rotation());
    _services.arrows.HideArrows();
    _services.arrows.SetHunter(hunterId, hunter.Icon);

    // A victim's match is measured by two numbers, the repair items in the level and the tasks the
    // chapter asks for; a hunter's by `HUNTER_TASK_COUNT` alone.
    _services.resultTracker.Load(levelInfo.RepairItemsHolder().Count(),
                                 _services.chapters.CurrentChapterSettings().tasksToComplete);
}

// The role picks the shop category, so the skin reported is the one selected for the side being
// played.
void LoadLevelState::SendStartSkinEvent() {
    const ItemCategory category = ToItemCategory(_services.modProvider.Mode());
    _services.analytics.SendEvent(StartSkinAnalyticsEvent(_services.shop.GetSelectedName(category),
                                                          Engine::EnumName(category)));
}

}  // namespace Game
