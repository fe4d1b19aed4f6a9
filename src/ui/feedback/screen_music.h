#pragma once

#include <vector>

#include "flow/audio/audio_controller.h"

namespace Game {

/// Puts on other music when its screen appears. The lobby brings back the chapter's own.
class ScreenMusic final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("clips", _clips); }

    void OnEnable() override { _isDue = true; }
    /// Not on enabling: a screen is also enabled for a moment when its pool is filled.
    void Update() override {
        if (AudioController* audio = AudioController::Instance(); audio && _isDue) {
            audio->SetBackgroundMusic(_clips);
            _isDue = false;
        }
    }

private:
    std::vector<AudioClipInfo> _clips;
    bool _isDue = false;
};

}  // namespace Game
