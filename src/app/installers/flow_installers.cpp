/*
 * Binds the game's flow in three groups: the states with their machine, the rule handlers with
 * their service, and the chapter data with its service. States and rule handlers are bound many to
 * one contract, so that they can be collected as a set; Entrypoint, for one, takes
 * Engine::All<GameState> and installs what it gets. The installers are static functions that add
 * to the given container and keep nothing themselves.
 */
#include "app/installers/flow_installers.h"

#include "behaviours/unit_behaviour_service.h"
#include "flow/ad_rewards/game_over_rewards.h"
#include "flow/audio/audio_controller.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/chapters/chapter_service.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/daily_rewards/daily_rewards.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/levels_progression_storage.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/rules/game_result_tracker.h"
#include "flow/rules/gameplay_rules_service.h"
#include "flow/rules/result_rule_handlers.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/states/game_states.h"
#include "flow/unlock/new_item_unlocker.h"
#include "flow/unlock/unlock_item_controller.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/scenes/scene_service.h"
#include "gameplay/keys/keys_give_away.h"
#include "gameplay/keys/level_keys.h"
#include "gameplay/keys/victory_keys_accrue.h"
#include "gameplay/portals/portal_service.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "gameplay/power_ups/power_ups_reward.h"
#include "gameplay/repair/repair_item_service.h"
#include "gameplay/tutorials/power_ups_tutorial.h"
#include "gameplay/tutorials/unlock_new_chapter_tutorial.h"
#include "services/ads/advertising_service.h"
#include "services/consent/user_consent_service.h"
#include "services/remote_config/remote_config_initializer.h"
#include "ui/arrows/arrows_service.h"
#include "ui/framework/screens_service.h"
#include "ui/timers/countdown_timer.h"
#include "units/attack/unit_attack_service.h"
#include "units/core/unit_service.h"
#include "units/enemies/enemy_behaviour_service.h"
#include "units/enemies/enemy_service.h"
#include "units/input/input_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_behaviour_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"
#include "units/sounds/unit_sound_service.h"
#include "units/status/unit_key_service.h"

namespace Game {
namespace {

// Folds over the comma operator, which binds the classes one by one in the order listed.
// BindEachAs<IRuleHandler, VictoryRuleHandler, DefeatRuleHandler> becomes two binds, the victory
// handler's first. An empty list binds nothing.
template <class Contract, class... Classes>
void BindEachAs(Engine::Container& container) {
    (container.Bind<Classes>().template As<Contract>(), ...);
}

}  // namespace

void GameStateMachineInstaller::InstallBindings(Engine::Container& container) {
    // A new state has to be added to this list to reach the machine by way of Entrypoint.
    // Entrypoint looks InitializeState up by type, not by its place in the list, and throws if it
    // isn't found.
    BindEachAs<GameState, InitializeState, LobbyState, LoadLevelState, SelectPowerUpState,
               StartGameState, GameplayState, ContinueGameplayState, VictoryState,
               FiniteGameOverState, TimeIsUpGameOverState>(container);
    // Leaving the last state calls on other services.
    container.Bind<GameStateMachine>().As<IGameStateMachine>().DisposedFirst();
}

void GameRulesInstaller::InstallBindings(Engine::Container& container) {
    // A further rule joins the set by being listed here, under the same contract.
    BindEachAs<IRuleHandler, VictoryRuleHandler, DefeatRuleHandler>(container);
    container.Bind<GameplayRulesService>().As<IGameplayRulesService>();
}

void ChapterServiceInstaller::InstallBindings(Engine::Container& container) {
    // Bound by its own class, while the service on the next line is asked for through
    // IChapterService.
    container.Bind<ChaptersLevelsDataHolder>();
    container.Bind<ChapterService>().As<IChapterService>();
}

}  // namespace Game
