/*
 * Holds the countdown's view and two goal objects, one for each role, of which ShowGoal leaves one
 * active.
 */
#pragma once

#include "ui/framework/screen_view.h"
#include "ui/timers/countdown_timer_view.h"

namespace Game {

class PrepareGameScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("timerView", _timerView);
        fields.Required("victimGoal", _victimGoal);
        fields.Required("hunterGoal", _hunterGoal);
    }

    CountdownTimerView& TimerView() const { return *_timerView; }

    /// Says what the player's role has to do.
    void ShowGoal(bool isHunter) const {
        // Both objects are set on each call, so a goal left from an earlier opening with the other
        // role is turned off.
        _victimGoal->SetActive(!isHunter);
        _hunterGoal->SetActive(isHunter);
    }

private:
    Engine::Handle<CountdownTimerView> _timerView;
    Engine::Handle<Engine::SceneObject> _victimGoal;
    Engine::Handle<Engine::SceneObject> _hunterGoal;
};

}  // namespace Game
