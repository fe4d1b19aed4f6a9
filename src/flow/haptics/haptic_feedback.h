// Vibration that content asks for: a feedback raises a channel, and the manager that listens on the
// channel plays the preset.
#pragma once

#include "engine/core/signal.h"
#include "engine/platform/haptics.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Game {

/// A preset under a name of its own.
class HapticFeedbackTypeSO final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("type", type); }

    Engine::HapticPreset type = Engine::HapticPreset::Tick;
};

class HapticFeedbackEventChannelSO final : public Engine::Config {
public:
    /// Warns if nobody listens.
    void RaiseEvent(Engine::HapticPreset type) const;

    Engine::Signal<Engine::HapticPreset> OnHapticFeedbackRequested;
};

/// A preset and the channel on which to ask for it.
struct HapticRequest {
    Engine::HapticPreset type = Engine::HapticPreset::Tick;
    Engine::Asset<HapticFeedbackEventChannelSO> eventChannel;

    void Describe(Engine::Fields& fields);
    void Raise() const;
};

class HapticFeedback final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { _request.Describe(fields); }
    void Call() const { _request.Raise(); }

private:
    HapticRequest _request;
};

class HapticFeedbackSO final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { _request.Describe(fields); }
    void Call() const { _request.Raise(); }

private:
    HapticRequest _request;
};

/// Describes a request that is to repeat. It does nothing by itself.
class HapticContinuousFeedback final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int framesFrequency = 0;
    HapticRequest request;
};

class HapticsManager final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Awake() override;

    void TryPlay(Engine::HapticPreset type);

private:
    Engine::Asset<HapticFeedbackEventChannelSO> _eventChannel;
    bool _isActive = true;
};

}  // namespace Game
