#include "ui/ui_types.h"

#include "engine/scene/type_table.h"
#include "ui/controls/ads_button.h"
#include "ui/controls/button.h"
#include "ui/controls/simple_toggle.h"
#include "ui/controls/toggle_switch.h"
#include "ui/framework/screen_pool_config.h"
#include "ui/framework/screen_view.h"
#include "ui/power_ups/gameplay_select_power_ups_view.h"
#include "ui/power_ups/power_up_button.h"
#include "ui/power_ups/power_up_view.h"
#include "ui/progress/steps_progression_events_channel.h"
#include "ui/timers/countdown_timer.h"
#include "ui/timers/countdown_timer_view.h"
#include "ui/widgets/consumable_counter_view.h"
#include "ui/widgets/haptic_click_view.h"
#include "ui/widgets/play_button_view.h"
#include "ui/widgets/sound_click_view.h"

namespace Game {

void RegisterUiTypes(Engine::TypeTable& types) {
    types.Add<ScreenContextView, ScreenViewPoolConfigCollection>();
    types.Add<Button, AdsButton, ButtonWithIndicator, SimpleToggle, ToggleSwitch>();
    types.Add<ButtonSoundClickView, PointerSoundClickView, HapticClickView, PlayButtonView,
              ConsumableCounterView>();
    types.Add<CountdownTimer, CountdownTimerView>();
    types.Add<PowerUpView, PowerUpTimer, GameplaySelectPowerUpsView, SelectPowerUpButton,
              PurchasePowerUpButton>();
    types.Add<StepsProgressionEventsChannel>();
}

}  // namespace Game
