/*
 * Runs the countdown of a placeholder ad while holding the game's time scale at zero. Play sets
 * the length, LateUpdate adds unscaled time and redraws, and the owner polls IsOver to learn when
 * to remove the view. The close button only sets a flag that IsOver reads.
 */
#include "providers/ads/placeholder_ad_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace Game {

void PlaceholderAdView::Describe(Engine::Fields& fields) {
    fields.Required("closeButton", _closeButton);
    fields.Required("adButton", _adButton);
    fields.Required("countdownText", _countdownText);
    fields.Required("progressBar", _progressBar);
    fields.Required("rewardHint", _rewardHint);
    fields.Required("rays", _rays);
    fields("raysSpeed", _raysSpeed);
}

void PlaceholderAdView::Play(float seconds, bool isRewarded) {
    _duration = seconds;
    _elapsed = 0.0f;
    _rewardHint->SetActive(isRewarded);
    ShowProgress();
}

void PlaceholderAdView::Awake() {
    _closeButton->OnClick.Subscribe(this, [this] { _isClosed = true; });
    _adButton->OnClick.Subscribe(this, [this] { OnClicked(); });
}

void PlaceholderAdView::OnEnable() {
    HoldGameTime();
}

void PlaceholderAdView::LateUpdate() {
    HoldGameTime();
    _elapsed += Engine::Time::UnscaledDelta();
    ShowProgress();
}

void PlaceholderAdView::OnDisable() {
    // Catches a scale the game has set since the last LateUpdate, so that the line below restores
    // the newest value. If the game was already paused throughout, the stored zero keeps it
    // paused.
    HoldGameTime();
    Engine::Time::SetScale(_gameTimeScale);
}

// The game may set its time going beneath the ad. That takes effect when the ad has gone.
void PlaceholderAdView::HoldGameTime() {
    if (Engine::Time::Scale() > 0.0f) {
        _gameTimeScale = Engine::Time::Scale();
        Engine::Time::SetScale(0.0f);
    }
}

void PlaceholderAdView::ShowProgress() {
    // Rounded up and never below 1: with 5 seconds to run, 4.2 elapsed leaves 0.8 and shows 1.
    _countdownText->SetText(Engine::ToText(std::max(int(std::ceil(_duration - _elapsed)), 1)));
    // Testing for the end first also avoids dividing by a duration of zero.
    _progressBar->SetFillAmount(IsWatchedToEnd() ? 1.0f : _elapsed / _duration);
    _rays->SetLocalEulerAngles({0.0f, 0.0f, _elapsed * _raysSpeed});
}

}  // namespace Game
