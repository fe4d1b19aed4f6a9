/*
 * Lets the presenter reach the widgets of the match window without finding them itself. Describe
 * fills the private handles, and the accessors hand out references to what they point at.
 * SetHUDActive covers the two objects that have no accessor, the content and the booster
 * container. The accessors may be used only once the handles are filled.
 */
#pragma once

#include <vector>

#include "ui/framework/screen_view.h"

namespace Engine {
class Joystick;
}

namespace Game {

// Names are enough for the handles and references here. A file that uses such a widget includes
// its header, as the presenter does.
class ArrowsWidgetView;
class ConsumableCounterView;
class CountdownTimerView;
class CounterView;
class GameplaySelectPowerUpsView;
class PoolAnimation;
class PowerUpView;
class RepairFillView;
class RotationInputView;
class TasksView;

class HUDScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override;

    /// Everything but the look area.
    void SetHUDActive(bool isActive);

    // These dereference without a null check. They are const but return widgets that can be
    // changed, so CloseInternal can hide them through a const view.
    PowerUpView& PowerUpTimers() const { return *_powerUpView; }
    TasksView& Tasks() const { return *_tasksView; }
    PoolAnimation& LevelPassedText() const { return *_levelPassedText; }
    PoolAnimation& HunterStartText() const { return *_hunterStartText; }
    PoolAnimation& PowerLevelUpText() const { return *_powerLevelUpText; }
    GameplaySelectPowerUpsView& BoosterRow() const { return *_gameplaySelectPowerUpsView; }
    RepairFillView& RepairView() const { return *_repairView; }
    ArrowsWidgetView& ArrowsView() const { return *_arrowsView; }
    const std::vector<Engine::Handle<ConsumableCounterView>>& ConsumableViews() const {
        return _consumableViews;
    }
    CountdownTimerView& TimerView() const { return *_timerView; }
    CounterView& EnemiesCounterView() const { return *_enemiesCounterView; }
    // Both movement joysticks go to the input handler, but the presenter shows and hides only this
    // one.
    Engine::Joystick& MovementJoystick() const { return *_movementJoystick; }
    Engine::Joystick& MovementInvisibleJoystick() const { return *_movementInvisibleJoystick; }
    RotationInputView& RotationJoystick() const { return *_rotationJoystick; }

private:
    Engine::Handle<Engine::SceneObject> _hudContent;
    Engine::Handle<PowerUpView> _powerUpView;
    Engine::Handle<TasksView> _tasksView;
    Engine::Handle<PoolAnimation> _levelPassedText;
    Engine::Handle<PoolAnimation> _hunterStartText;
    Engine::Handle<GameplaySelectPowerUpsView> _gameplaySelectPowerUpsView;
    Engine::Handle<RepairFillView> _repairView;
    Engine::Handle<ArrowsWidgetView> _arrowsView;
    Engine::Handle<PoolAnimation> _powerLevelUpText;
    std::vector<Engine::Handle<ConsumableCounterView>> _consumableViews;
    Engine::Handle<CountdownTimerView> _timerView;
    Engine::Handle<CounterView> _enemiesCounterView;
    Engine::Handle<Engine::Joystick> _movementJoystick;
    Engine::Handle<Engine::Joystick> _movementInvisibleJoystick;
    Engine::Handle<RotationInputView> _rotationJoystick;
    Engine::Handle<Engine::SceneObject> _boosterContainer;
};

}  // namespace Game
