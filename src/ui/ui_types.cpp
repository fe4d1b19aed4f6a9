/*
 * Enters the UI's component and config types in the engine's type table, so that content can refer
 * to them by name. Areas with a registration function of their own, such as screens and progress,
 * receive the same table and add their types to it. Add takes just the types, while AddAs is also
 * given the name to register.
 */
#include "ui/ui_types.h"

#include "engine/scene/type_table.h"
#include "ui/anchoring/entities_indicator_finder.h"
#include "ui/anchoring/snap_ui_to_world.h"
#include "ui/arrows/arrows_widget_view.h"
#include "ui/controls/ads_button.h"
#include "ui/controls/button.h"
#include "ui/controls/fade_background.h"
#include "ui/controls/simple_toggle.h"
#include "ui/controls/toggle_switch.h"
#include "ui/controls/view_interaction_blocker.h"
#include "ui/counters/counter.h"
#include "ui/counters/counter_view.h"
#include "ui/counters/standalone_counter_view.h"
#include "ui/developer/developer_types.h"
#include "ui/feedback/availability_indicator.h"
#include "ui/feedback/screen_music.h"
#include "ui/framework/screen_pool_config.h"
#include "ui/framework/screen_view.h"
#include "ui/hints/hand_movers.h"
#include "ui/hints/tutorial_hand.h"
#include "ui/hud/cannon_aim.h"
#include "ui/hud/headshots_view.h"
#include "ui/hud/joystick_view.h"
#include "ui/hud/keyboard_hint.h"
#include "ui/hud/repair_fill_view.h"
#include "ui/hud/tasks_view.h"
#include "ui/panels/notifications_panel.h"
#include "ui/panels/settings_ui.h"
#include "ui/panels/transition_panel.h"
#include "ui/panels/unlock_new_item_panel.h"
#include "ui/power_ups/gameplay_select_power_ups_view.h"
#include "ui/power_ups/power_up_button.h"
#include "ui/power_ups/power_up_view.h"
#include "ui/progress/progress_types.h"
#include "ui/prototypes/prototype_types.h"
#include "ui/results/coins_multipliers_view.h"
#include "ui/results/game_result_reward_view.h"
#include "ui/results/keys_found_view.h"
#include "ui/results/simple_counter_view.h"
#include "ui/results/tasks_results_view.h"
#include "ui/screens/screen_types.h"
#include "ui/texts/animated_tween_text.h"
#include "ui/texts/pooled_animated_text.h"
#include "ui/timers/countdown_timer.h"
#include "ui/timers/countdown_timer_view.h"
#include "ui/timers/text_timer_presenter.h"
#include "ui/widgets/consumable_counter_view.h"
#include "ui/widgets/haptic_click_view.h"
#include "ui/widgets/play_button_view.h"
#include "ui/widgets/sound_click_view.h"

namespace Game {

// A new UI type that content is to name needs an entry here or in one of the functions called
// below, and its header must be included.
void RegisterUiTypes(Engine::TypeTable& types) {
    types.Add<ScreenContextView, ScreenViewPoolConfigCollection>();
    types.Add<Button, AdsButton, ButtonWithIndicator, SimpleToggle, ToggleSwitch>();
    types.Add<ButtonSoundClickView, PointerSoundClickView, HapticClickView, PlayButtonView,
              ConsumableCounterView>();
    types.Add<Panel, NotificationsPanel, UnlockNewItemPanel, TransitionPanel, SettingsUi>();
    // Individual screens' types belong in this function, not in the lists here.
    RegisterScreenTypes(types);
    types.Add<FadeBackground, ViewInteractionBlocker, ScreenMusic>();
    // Both timer families are entered with their views: CountdownTimer calls its view directly,
    // while Timer raises signals that TextTimerPresenter passes on to TextTimerView.
    types.Add<CountdownTimer, CountdownTimerView, Timer, TextTimerPresenter, TextTimerView>();
    types.Add<RepairFillView, TasksView, TaskItem, JoystickView, HeadshotsView, HeadshotText,
              CannonAim, KeyboardHint>();
    types.Add<ArrowsWidgetView, ClosestTargetIndicatorView, ClosestHunterTargetIndicatorView,
              ViewportScreenPositionFinder>();
    types.Add<CounterView, PlayerCountItem, Counter, CounterEventChannel, CounterPresenter>();
    // The widgets above already include a ConsumableCounterView from the Game namespace. This one
    // shares its class name but lives in Standalone, so it gets a distinct name for content.
    types.AddAs<Standalone::ConsumableCounterView>("StandaloneCounterView");
    // PerfectScaleAnimation is a config asset and not a component, and the table takes both. Its
    // Step type has no entry, because the asset reads its steps as part of its own fields.
    // AnimatedTweenText is listed beside its subclass because it can be used on its own.
    types.Add<AnimatedTweenText, PerfectAnimatedText, PerfectScaleAnimation>();
    // The name differs from the class name, so content that uses the pooled label depends on this
    // exact string.
    types.AddAs<Pooled::AnimatedText>("PooledAnimatedText");
    RegisterProgressTypes(types);
    types.Add<PowerUpView, PowerUpTimer, GameplaySelectPowerUpsView, SelectPowerUpButton,
              PurchasePowerUpButton>();
    types.Add<GameResultRewardView, TasksResultsView, TaskResultItem, KeysFoundView,
              SimpleCounterView, CoinsMultipliersView, MultiplierZonePart>();
    types.Add<SnapUiToWorldPoint, SnapUiToWorldPosition, BoundsAnchoredPositionClamp,
              RadiusAnchoredPositionClamp, EntitiesIndicatorFinder>();
    types.Add<TutorialHand, TutorialHandAnimator, TutorialHandDragAnimation,
              TutorialHandClickAnimation, TutorialHandWithButtonClickAnimation,
              TutorialHandMoveAnimation, LemniscateOfBernoulli>();
    RegisterDeveloperTypes(types);
    RegisterPrototypeTypes(types);
}

}  // namespace Game
