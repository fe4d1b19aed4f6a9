/*
 * Binds the fields of the match window to their names in the scene, and switches the main part of
 * the window on and off. The header only forward-declares the widget types, so their definitions
 * are included here.
 */
#include "ui/screens/hud/hud_screen_view.h"

#include "engine/canvas/controls/joystick.h"
#include "foundation/scene_pool/pool_animation.h"
#include "ui/arrows/arrows_widget_view.h"
#include "ui/counters/counter_view.h"
#include "ui/hud/repair_fill_view.h"
#include "ui/hud/tasks_view.h"
#include "ui/power_ups/gameplay_select_power_ups_view.h"
#include "ui/power_ups/power_up_view.h"
#include "ui/timers/countdown_timer_view.h"
#include "ui/widgets/consumable_counter_view.h"
#include "units/input/rotation_input_view.h"

namespace Game {

void HUDScreenView::Describe(Engine::Fields& fields) {
    ScreenView::Describe(fields);
    fields.Required("hudContent", _hudContent);
    fields.Required("powerUpView", _powerUpView);
    fields.Required("tasksView", _tasksView);
    fields.Required("levelPassedText", _levelPassedText);
    fields.Required("hunterStartText", _hunterStartText);
    fields.Required("gameplaySelectPowerUpsView", _gameplaySelectPowerUpsView);
    fields.Required("repairView", _repairView);
    fields.Required("arrowsView", _arrowsView);
    fields.Required("powerLevelUpText", _powerLevelUpText);
    // The one field that is not required. With an empty list the presenter's loops over the
    // counters simply do nothing.
    fields("consumableViews", _consumableViews);
    fields.Required("timerView", _timerView);
    fields.Required("enemiesCounterView", _enemiesCounterView);
    fields.Required("movementJoystick", _movementJoystick);
    fields.Required("movementInvisibleJoystick", _movementInvisibleJoystick);
    fields.Required("rotationJoystick", _rotationJoystick);
    fields.Required("boosterContainer", _boosterContainer);
}

// The two objects change together. The movement joystick and the timer have flags of their own,
// which the presenter sets itself.
void HUDScreenView::SetHUDActive(bool isActive) {
    _hudContent->SetActive(isActive);
    _boosterContainer->SetActive(isActive);
}

}  // namespace Game
