/*
 * Offers a booster before the countdown and moves the game on. `Enter` either skips the offer or
 * opens the window, whose buttons lead to a rewarded ad. The ad's answer adds the booster to the
 * stock if it was earned. Each path inside this state ends in `StartGame`, which closes the window
 * and enters `StartGameState` if closing it has not done so already.
 */
#include "flow/states/select_power_up_state.h"

#include "engine/core/tween.h"
#include "flow/states/game_state_machine.h"
#include "flow/states/start_game_state.h"
#include "gameplay/game_mode.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "gameplay/power_ups/power_ups_reward.h"
#include "services/ads/advertising_service.h"
#include "services/analytics/events/placements.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/select_booster/select_booster_screen_data.h"

namespace Game {
namespace {

// Seconds between the ad's answer and the closing of the window.
constexpr float DelayAfterAd = 0.5f;

const char* GetAnalyticEventByType(PowerUpType type) {
    switch (type) {
        case PowerUpType::Speed:
            return Placements::POWER_UP_SPEED;
        case PowerUpType::AstralStep:
            return Placements::POWER_UP_ASTRAL_STEP;
        case PowerUpType::XRay:
            return Placements::POWER_UP_X_RAY;
        case PowerUpType::Invisibility:
            return Placements::POWER_UP_INVISIBILITY;
        case PowerUpType::Freezing:
            return Placements::POWER_UP_FREEZING;
        case PowerUpType::RangeAttack:
            return Placements::POWER_UP_RANGE_ATTACK;
    }
    // Reached only by a value that is none of the enumerators; the placement then ends in a bare
    // underscore.
    return "";
}

std::string GetPlacement(PowerUpType type) {
    return Engine::Format("{0}_{1}", Placements::GET_BOOSTER, GetAnalyticEventByType(type));
}

}  // namespace

void SelectPowerUpState::Enter(IState*) {
    _isChosen = false;
    // Reads the flag and clears it in one step, so a skip holds for a single entry.
    if (std::exchange(_canSkip, false)) {
        // Goes through a delayed call even at zero seconds, so that the next state is not entered
        // from inside this `Enter`.
        DeferredStartGame(0.0f);
        return;
    }
    auto models = _services.powerUpsReward.GetSetupPowerUpButtonModels(
        _services.powerUps, _services.modProvider.Mode(),
        [this](PowerUpType type) { WatchAdCallback(type); });
    _services.screens.OpenScreen(
        SelectBoosterScreenData(std::move(models), DELAY_TO_SHOW_SKIP_BUTTON));
}

void SelectPowerUpState::CanSkinStart() {
    // Drops a pending skip as well; otherwise it would carry over and hide the offer before the
    // next match.
    _canSkip = false;
    StartGame();
}

void SelectPowerUpState::WatchAdCallback(PowerUpType type) {
    // Once an ad has answered, the window stays open for another half second, and presses in that
    // time are ignored.
    if (_isChosen) {
        return;
    }
    const auto answer = [self = Engine::Handle<SelectPowerUpState>(this), type](bool isWatched) {
        if (self) {
            self->AdsWatchedHandler(type, isWatched);
        }
    };
    _services.ads.TryShowRewarded(answer, GetPlacement(type));
}

// Moves on whether or not the ad was watched to the end; only a watched one adds a booster, and
// exactly one.
void SelectPowerUpState::AdsWatchedHandler(PowerUpType type, bool isWatched) {
    _isChosen = true;
    if (isWatched) {
        _services.powerUpsStock.AddPowerUp(type, 1);
    }
    DeferredStartGame(DelayAfterAd);
}

void SelectPowerUpState::DeferredStartGame(float seconds) {
    Engine::DelayedCall(*this, seconds, [this] { StartGame(); });
}

void SelectPowerUpState::StartGame() {
    _services.screens.Close<SelectBoosterScreenData>();
    // Closing the window moves the game on, but a skipped choice has no window.
    if (_services.stateMachine.CurrentState() == this) {
        _services.stateMachine.Enter<StartGameState>();
    }
}

}  // namespace Game
