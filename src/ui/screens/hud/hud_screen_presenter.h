#pragma once

#include "ui/framework/screen_factory.h"
#include "ui/screens/hud/hud_screen_data.h"
#include "ui/screens/hud/hud_screen_view.h"
#include "units/core/unit_id.h"

namespace Game {

class IState;

/// The window of a running match. It runs the match's timer, and when the match is lost it chooses
/// the defeat: the first time-out may be continued, and nothing else.
class HUDScreenPresenter final : public WindowScreenPresenter<HUDScreenData, HUDScreenView> {
public:
    static constexpr int GAME_OVER_TIMER_DURATION = 20;  ///< Seconds that a continue gives.

    HUDScreenPresenter(const ScreenContext& context, Engine::Container& container);
    ~HUDScreenPresenter() override;

private:
    struct Services;

    void OpenInternal() override;
    void CloseInternal() override;
    std::vector<std::shared_ptr<const Engine::Texture>> PicturesToPrepare(
        const ScreenView& view) override;

    void SetUpTimer();
    void SetUpControls();
    void SetUpLabels();
    void SetUpTasks();
    void LoadVictims();
    void LoadBoosters();
    void SubscribeToMatch();
    void SubscribeToBoosterRow();

    void PrepareTimerFinishedCallback();
    void StateChangedCallback(const IState* last, const IState* next);
    void LostCallback();
    void UnitDiedCallback(UnitId unitId);

    std::unique_ptr<Services> _services;
    int _timeIsUpGameOverCount = 0;  ///< In this match.
};

using HUDScreenFactory = ScreenPresenterFactory<HUDScreenData, HUDScreenPresenter, HUDScreenView>;

}  // namespace Game
