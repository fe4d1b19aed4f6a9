/*
 * Locks or unlocks the button on each report of ad availability; Construct must come before
 * Initialize, which subscribes through the stored events.
 */
#include "ui/controls/ads_button.h"

namespace Game {

void AdsButton::Construct(IVibrationsService& vibrationsService, IAdsEvents& adsEvents) {
    Button::Construct(vibrationsService);
    _adsEvents = &adsEvents;
}

void AdsButton::Initialize() {
    // Keeps a repeated call from subscribing twice.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _adsEvents->RewardedAdIsAvailability.Subscribe(this, [this](bool isAvailable) {
        if (isAvailable) {
            Unlock();
        } else {
            Lock();
        }
    });
}

}  // namespace Game
