#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "flow/audio/audio_controller.h"

namespace Game {

class CountdownTimerView;

/// Counts whole seconds of game time down. A countdown of N shows N - 1 first and 0 last, and
/// finishes N seconds after it began. The main scene has two: "GameplayTimer" for the match and
/// "StartGameplayTimer" for the moments before it.
class CountdownTimer final : public Engine::Component {
public:
    /// Turns the remaining count into the text that is shown.
    using TimeFormat = std::function<std::string(int)>;

    void Describe(Engine::Fields& fields) override;
    void Construct(AudioController& audioController);

    /// Without a view it counts unseen.
    void SetView(CountdownTimerView& view);
    /// Starts afresh, with its own duration.
    void Activate(TimeFormat timeFormat);
    /// A duration of 0 or less finishes at once.
    void Activate(int duration, TimeFormat timeFormat);
    /// Stops it without `OnFinished`.
    void Deactivate() { _timerTokenSource.Cancel(); }

    Engine::Signal<> OnFinished;

private:
    Engine::Task CountDown(int duration, TimeFormat timeFormat, Engine::CancellationToken token);
    void ShowColor(Color color) const;
    void PlaySound(bool isStart) const;

    int _time = 0;             ///< Seconds.
    int _nearFinishValue = 0;  ///< The count at which it changes colour and starts to tick.
    Color _defaultColor;
    Color _nearFinishColor;
    bool _isTickSound = false;

    Engine::Handle<AudioController> _audioController;
    Engine::Handle<CountdownTimerView> _view;
    Engine::CancellationSource _timerTokenSource;
};

}  // namespace Game
