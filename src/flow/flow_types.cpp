/*
 * Lists the flow module's types for the engine's type table in a single function, grouped roughly
 * by the folder they come from.
 */
#include "flow/flow_types.h"

#include "engine/scene/type_table.h"
#include "flow/audio/audio_controller.h"
#include "flow/audio/audio_source_adapter.h"
#include "flow/audio/audio_source_pool.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/currency/currency_reward_container.h"
#include "flow/currency/currency_reward_points.h"
#include "flow/haptics/haptic_feedback.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/level_steps_controller.h"
#include "flow/levels/levels_manager.h"
#include "flow/levels/location_environment_customizer.h"
#include "flow/progression/exit_game_analytics_handler.h"
#include "flow/progression/level_progression_holder.h"
#include "flow/shop/shop_controller.h"
#include "flow/states/game_state_machine.h"
#include "flow/unlock/items_to_unlock_collection.h"
#include "flow/unlock/unlock_item_view.h"
#include "foundation/scenes/scene_service.h"

namespace Game {

// The types are template arguments, so each needs its header included above, and a misspelt name
// does not compile. A class left off the list causes no error here, so a new one has to be added
// by hand.
void RegisterFlowTypes(Engine::TypeTable& types) {
    types.Add<AudioController, AudioSettings, AudioSourceAdapter, AudioSourcePool,
              AudioSourceProvider>();
    types.Add<ShopController, ShopPlayerPresentation, UnlockItemView, ItemsToUnlockCollection>();
    // Of the currency types, the two that derive from Engine::Component are added, this one and
    // CurrencyRewardPoints below.
    types.Add<CurrencyRewardContainer>();
    types.Add<CamerasHolder, CamerasSwitcher, VirtualCamera>();
    types.Add<HapticContinuousFeedback, HapticFeedback, HapticFeedbackEventChannelSO,
              HapticFeedbackSO, HapticFeedbackTypeSO, HapticsManager>();
    types.Add<CurrencyRewardPoints>();
    types.Add<GameplayLevelInfo, LevelsManager, LevelStepsController,
              LocationEnvironmentCustomizer>();
    types.Add<ExitGameAnalyticsHandler>();
}

}  // namespace Game
