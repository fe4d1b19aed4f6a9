#pragma once

#include "ui/framework/screen_view.h"
#include "ui/timers/countdown_timer_view.h"

namespace Game {

class PrepareGameScreenView final : public ScreenView {
public:
    void Describe(Engine::Fields& fields) override {
        ScreenView::Describe(fields);
        fields.Required("timerView", _timerView);
    }

    CountdownTimerView& TimerView() const { return *_timerView; }

private:
    Engine::Handle<CountdownTimerView> _timerView;
};

}  // namespace Game
