/*
 * Carries a vibration request from content to the device: a request raises its channel asset, the
 * channel signals its subscribers, and the manager, subscribed in Awake, plays the preset while it
 * is active. The two sides meet only through the channel, so both must refer to the same asset.
 */
#include "flow/haptics/haptic_feedback.h"

#include "engine/core/log.h"

namespace Game {

void HapticFeedbackEventChannelSO::RaiseEvent(Engine::HapticPreset type) const {
    if (OnHapticFeedbackRequested.HandlerCount() > 0) {
        OnHapticFeedbackRequested(type);
        return;
    }
    Engine::Log::Warning(
        "An HapticFeedback was requested, but nobody picked it up. Check why there is no "
        "AudioManager already loaded, and make sure it's listening on this HapticFeedback Event "
        "channel.");
}

void HapticRequest::Describe(Engine::Fields& fields) {
    fields("type", type);
    fields.Required("eventChannel", eventChannel);
}

// A request without a channel is dropped silently; the warning in RaiseEvent covers only a channel
// that has no handlers.
void HapticRequest::Raise() const {
    if (eventChannel) {
        eventChannel->RaiseEvent(type);
    }
}

void HapticContinuousFeedback::Describe(Engine::Fields& fields) {
    fields("framesFrequency", framesFrequency);
    request.Describe(fields);
}

void HapticsManager::Describe(Engine::Fields& fields) {
    fields.Required("eventChannel", _eventChannel);
    fields("isActive", _isActive);
}

void HapticsManager::Awake() {
    if (_eventChannel) {
        _eventChannel->OnHapticFeedbackRequested.Subscribe(this, &HapticsManager::TryPlay);
    }
}

void HapticsManager::TryPlay(Engine::HapticPreset type) {
    if (_isActive) {
        Engine::Haptics::Get().Play(type);
    }
}

}  // namespace Game
