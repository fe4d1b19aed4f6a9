// The service that supplies full-screen ads. Like every provider, it answers on the main thread, on
// a later frame and never inside the call.
#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace Game {

/// One ad that the service has found.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string countryCode;  ///< Where the service takes the player to be.
    double revenue = 0.0;     ///< US dollars; negative if it is not known.
};

/// One kind of full-screen ad. A show uses the loaded ad up.
class IFullScreenAds {
public:
    virtual ~IFullScreenAds() = default;

    /// Ends in `OnLoaded` or `OnLoadFailed`.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    /// Ends in `OnHidden` or `OnDisplayFailed`.
    virtual void Show(const std::string& adUnitId) = 0;

    Engine::Signal<> OnLoaded;
    Engine::Signal<> OnLoadFailed;
    Engine::Signal<> OnDisplayed;
    Engine::Signal<> OnDisplayFailed;
    Engine::Signal<> OnClicked;
    Engine::Signal<> OnRewardReceived;  ///< Rewarded ads only.
    Engine::Signal<> OnHidden;
    Engine::Signal<const AdInfo&> OnRevenuePaid;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetAccountKey(const std::string& key) = 0;
    /// Ends in `OnInitialized`.
    virtual void Start(const std::vector<std::string>& adUnitIds) = 0;
    virtual void SetAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetCreativeDebuggerEnabled(bool isEnabled) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;

    virtual IFullScreenAds& Rewarded() = 0;
    virtual IFullScreenAds& Interstitial() = 0;
    /// Opens the service's own screen for developers.
    virtual void ShowDebugger() = 0;

    Engine::Signal<> OnInitialized;
};

}  // namespace Game
