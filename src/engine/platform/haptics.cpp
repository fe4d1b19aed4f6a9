/*
 * Plays presets as timed rumble pulses on an SDL haptic device. Playing cancels the pattern under
 * way and starts a coroutine that sets off one pulse after another, sleeping in between. Listeners
 * hear of a preset even if no device was opened, but not while haptics are disabled.
 */
#include "engine/platform/haptics.h"

#include <utility>
#include <vector>

#include <SDL.h>

namespace Engine {
namespace {

struct Pulse {
    float strength;  ///< From 0 to 1.
    unsigned milliseconds;
};

constexpr float SecondsBetweenPulses = 0.06f;

std::vector<Pulse> PulsesOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Tick:
            return {{0.25f, 15}};
        case HapticPreset::Success:
            return {{0.4f, 30}, {0.9f, 60}};
        case HapticPreset::Warning:
            return {{0.9f, 60}, {0.4f, 40}};
        case HapticPreset::Failure:
            return {{0.7f, 40}, {0.7f, 40}, {1.0f, 120}};
        case HapticPreset::LightImpact:
            return {{0.35f, 25}};
        case HapticPreset::MediumImpact:
            return {{0.65f, 50}};
        case HapticPreset::HeavyImpact:
            return {{1.0f, 90}};
    }
    return {};
}

}  // namespace

/// The first device that can rumble.
class Haptics::Motor {
public:
    Motor() : _isInitialized(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int index = 0; _isInitialized && !_device && index < SDL_NumHaptics(); ++index) {
            // A device that opens but cannot rumble is closed and set back to null, which lets the
            // loop go on to the next index.
            _device = SDL_HapticOpen(index);
            if (_device && SDL_HapticRumbleInit(_device) != 0) {
                SDL_HapticClose(std::exchange(_device, nullptr));
            }
        }
    }

    ~Motor() {
        // Once SDL itself has shut the subsystem down, its devices are gone and must not be closed
        // again.
        if (!_isInitialized || !SDL_WasInit(SDL_INIT_HAPTIC)) {
            return;
        }
        if (_device) {
            SDL_HapticClose(_device);
        }
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    bool Exists() const { return _device != nullptr; }
    void Run(Pulse pulse) { SDL_HapticRumblePlay(_device, pulse.strength, pulse.milliseconds); }

private:
    bool _isInitialized;
    SDL_Haptic* _device = nullptr;
};

Haptics::Haptics() = default;

// Defined here because the `unique_ptr` needs the complete `Motor` to delete it.
Haptics::~Haptics() = default;

bool Haptics::OpenDevice() {
    // A motor that found no device is dropped here, and one opened earlier stays.
    if (auto motor = std::make_unique<Motor>(); motor->Exists()) {
        _motor = std::move(motor);
    }
    return _motor != nullptr;
}

void Haptics::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (!isEnabled) {
        _pattern.Cancel();
    }
}

void Haptics::Play(HapticPreset preset) {
    if (!_isEnabled) {
        return;
    }
    if (_motor) {
        _pattern.Cancel();
        _pattern = RunPattern(preset);
    }
    OnPlayed(preset);
}

Task Haptics::RunPattern(HapticPreset preset) {
    for (const Pulse pulse : PulsesOf(preset)) {
        _motor->Run(pulse);
        // The rumble call returns at once, so the wait covers the pulse and the gap: 30 ms give
        // 0.09 s.
        co_await UnscaledDelay(float(pulse.milliseconds) / 1000.0f + SecondsBetweenPulses);
    }
}

}  // namespace Engine
