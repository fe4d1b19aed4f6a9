/*
 * Declares the shared behaviour of the lost-match windows and two final classes that differ in
 * data type, view type and reward. The base class does the coin count and the locking; this layer
 * changes what happens around opening, closing and the ad.
 */
#pragma once

#include "flow/ad_rewards/game_over_rewards.h"
#include "ui/framework/screen_factory.h"
#include "ui/screens/result/defeat_screen_data.h"
#include "ui/screens/result/result_screen_presenter.h"
#include "ui/screens/result/time_is_up_screen_data.h"

namespace Game {

/// The window of a lost match. Its buttons appear once the coins are counted.
class GameOverScreenPresenter : public ResultScreenPresenter {
protected:
    using ResultScreenPresenter::ResultScreenPresenter;

private:
    void OpenInternal() override;
    void CloseInternal() override;
    void AdsShownHandler() override;
    void AdsSkippedHandler() override;
    void ShowSkinProgress();
    // Both tasks run on after their caller returns, and meet only through _isLockHeld.
    Engine::Task HoldLock();
    Engine::Task UnlockAfterHold();

    // True from the moment an ad is shown until the hold runs out.
    bool _isLockHeld = false;
};

/// Offers a key.
class DefeatScreenPresenter final : public GameOverScreenPresenter {
public:
    // The types passed here must agree with the factory alias below, since the base class casts
    // its data and view without a check.
    DefeatScreenPresenter(const ScreenContext& context, Injected<ResultScreenServices> services,
                          GameOverGetKeyReward& reward)
        : GameOverScreenPresenter(context, Engine::Type::Of<DefeatScreenData>(),
                                  Engine::Type::Of<DefeatScreenView>(), services, reward) {}
};

/// Offers more time.
class TimeIsUpScreenPresenter final : public GameOverScreenPresenter {
public:
    TimeIsUpScreenPresenter(const ScreenContext& context, Injected<ResultScreenServices> services,
                            TimeIsUpContinueGameplayReward& reward)
        : GameOverScreenPresenter(context, Engine::Type::Of<TimeIsUpScreenData>(),
                                  Engine::Type::Of<TimeIsUpScreenView>(), services, reward) {}
};

using DefeatScreenFactory =
    ScreenPresenterFactory<DefeatScreenData, DefeatScreenPresenter, DefeatScreenView>;
using TimeIsUpScreenFactory =
    ScreenPresenterFactory<TimeIsUpScreenData, TimeIsUpScreenPresenter, TimeIsUpScreenView>;

}  // namespace Game
