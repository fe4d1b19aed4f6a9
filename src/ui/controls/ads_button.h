#pragma once

#include "services/ads/ads_events.h"
#include "ui/controls/button.h"

namespace Game {

/// A button that is locked while no rewarded ad can be shown.
class AdsButton final : public Button, public Engine::IInitializable {
public:
    void Construct(IVibrationsService& vibrationsService, IAdsEvents& adsEvents);
    /// Starts following the ads. Later calls do nothing.
    void Initialize() override;

private:
    IAdsEvents* _adsEvents = nullptr;
    bool _isInitialized = false;
};

}  // namespace Game
