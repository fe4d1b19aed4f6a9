/*
 * Enters the developer panels and their cells in the engine's type table. The headers of the
 * panels only name the service classes, so the definitions are included here, where the table's
 * templates are instantiated.
 */
#include "ui/developer/developer_types.h"

#include "engine/scene/type_table.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "flow/daily_rewards/daily_rewards.h"
#include "flow/levels/level_service.h"
#include "flow/levels/levels_manager.h"
#include "flow/shop/shop_data_storage.h"
#include "flow/states/game_state_machine.h"
#include "flow/wallet/player_data_storage.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "providers/ads/ad_mediation.h"
#include "services/ads/advertising_service.h"
#include "ui/developer/cheats_panel.h"
#include "ui/developer/debug_panel.h"
#include "ui/developer/level_select.h"
#include "ui/developer/levels_selection.h"
#include "ui/framework/screens_service.h"

namespace Game {

void RegisterDeveloperTypes(Engine::TypeTable& types) {
    // LevelPanel is absent, being only the base of three of these.
    types.Add<CheatsPanel, LevelSelect, LevelsSelection, CheatLevelItem>();
    types.Add<DebugPanelLoader, DebugPanelLevelsSection, DebugLevelCell>();
}

}  // namespace Game
