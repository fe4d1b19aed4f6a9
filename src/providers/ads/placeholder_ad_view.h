#pragma once

#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/text.h"

namespace Game {

/// A full-screen ad of our own making. Game time stands still for as long as it is active.
class PlaceholderAdView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Starts the countdown, in real seconds.
    void Play(float seconds, bool isRewarded);
    bool IsWatchedToEnd() const { return _elapsed >= _duration; }
    /// Watched to the end, or closed early.
    bool IsOver() const { return _isClosed || IsWatchedToEnd(); }

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    Engine::Signal<> OnClicked;

private:
    void HoldGameTime();
    void ShowProgress();

    Engine::Handle<Engine::PlainButton> _closeButton;
    Engine::Handle<Engine::PlainButton> _adButton;
    Engine::Handle<Engine::Text> _countdownText;
    Engine::Handle<Engine::Image> _progressBar;
    Engine::Handle<Engine::SceneObject> _rewardHint;
    Engine::Handle<Engine::Transform> _rays;
    float _raysSpeed = 0.0f;  ///< Degrees a second.

    float _duration = 1.0f;
    float _elapsed = 0.0f;
    float _gameTimeScale = 0.0f;  ///< What the game goes on with afterwards.
    bool _isClosed = false;
};

}  // namespace Game
