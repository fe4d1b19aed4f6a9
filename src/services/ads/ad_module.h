#pragma once

#include <map>
#include <string>

#include "engine/core/task.h"
#include "services/ads/ad_type.h"
#include "services/ads/advertising_service.h"
#include "services/ads/advertising_settings.h"

namespace Game {

/// The rules of one kind of ad, whichever service supplies it.
class AdModule : public Engine::Owner {
public:
    virtual bool IsAvailable() const = 0;
    virtual AdType Type() const = 0;
    /// Called once the ad service is ready.
    virtual void Initialize() = 0;
    virtual void Load() = 0;

    /// No source has switched it off.
    bool IsEnabled() const;
    void ToggleIsEnabled(Engine::Type source, bool isEnabled);

protected:
    /// Seconds of game time: doubles with each failed load, up to 64.
    float LoadRetryDelay() const;
    /// The wait is a task of the module's own, which no change of game state can end.
    Engine::Task LoadWithDelay();
    void ResetLoadRetries() { _loadRetryAttempt = 0; }

private:
    std::map<Engine::Type, bool> _isEnabledSources;
    Engine::CancellationSource _retry;
    int _loadRetryAttempt = 0;
};

class RewardedAdModule : public AdModule {
public:
    AdType Type() const final { return AdType::Rewarded; }
    virtual bool TryShow(IAdvertisingService::RewardCallback callback,
                         const std::string& placement) = 0;

protected:
    /// Answers the waiting request, if there still is one.
    void TryInvokeCallback(bool hasReward);

    IAdvertisingService::RewardCallback _callback;
    std::string _placement;  ///< Of the current or last request.
    bool _isClicked = false;
};

class InterstitialAdModule : public AdModule {
public:
    AdType Type() const final { return AdType::Interstitial; }
    virtual bool TryShow(const std::string& placement, int level,
                         IAdvertisingService::CloseCallback closeCallback) = 0;

    bool CanShowByTime() const;
    bool CanShowByLevel(int level) const { return level >= _settings.startShowLevel; }
    /// Starts the cool-down again.
    void ResetLastShowTime();

protected:
    explicit InterstitialAdModule(InterstitialSettings settings) : _settings(settings) {}

    void TryInvokeCloseCallback();

    IAdvertisingService::CloseCallback _closeCallback;
    bool _isClicked = false;

private:
    InterstitialSettings _settings;
    float _lastShowTime = 0.0f;  ///< Game time.
};

/// The game shows no banners, so this one has nothing to load.
class BannerAdModule final : public AdModule {
public:
    bool IsAvailable() const override { return _isAvailable; }
    void SetAvailable(bool isAvailable) { _isAvailable = isAvailable; }
    AdType Type() const override { return AdType::Banner; }
    void Initialize() override {}
    void Load() override {}

private:
    bool _isAvailable = false;
};

}  // namespace Game
