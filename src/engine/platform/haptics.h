#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/core/task.h"

namespace Engine {

/// Short patterns of pulses.
enum class HapticPreset {
    Tick = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
};

/// The device's vibration motor. Without one, presets are played all the same, and not felt.
class Haptics final : public Owner {
public:
    static Haptics& Get() { return Use<Haptics>(); }

    Haptics();
    ~Haptics() override;

    /// The host calls this once. False if there is nothing that can vibrate.
    bool OpenDevice();

    bool IsEnabled() const { return _isEnabled; }
    /// While disabled, `Play` does nothing.
    void SetEnabled(bool isEnabled);
    /// Takes the place of a pattern that is still under way.
    void Play(HapticPreset preset);

    Signal<HapticPreset> OnPlayed;

private:
    class Motor;

    Task RunPattern(HapticPreset preset);

    std::unique_ptr<Motor> _motor;
    Task _pattern;
    bool _isEnabled = true;
};

}  // namespace Engine
