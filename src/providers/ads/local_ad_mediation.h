/*
 * Declares the local ad mediation and the settings asset that feeds it. The asset holds one block
 * of settings for each kind of ad, and the mediation hands each block to its own
 * LocalFullScreenAds, so the two kinds load, fail and count shows separately.
 */
#pragma once

#include <string>
#include <vector>

#include "providers/ads/ad_mediation.h"
#include "providers/ads/local_full_screen_ads.h"

namespace Game {

class NoticeView;

class LocalAdMediationSettings final : public Engine::Config {
public:
    static constexpr const char* Path = "configs/providers/ad_mediation.json";

    void Describe(Engine::Fields& fields) override;

    LocalAdUnitSettings rewarded;
    LocalAdUnitSettings interstitial;
    Engine::TemplateOf<NoticeView> debugger;
};

/// Ad mediation on this device, with placeholder ads that need neither an account nor a network.
class LocalAdMediation final : public IAdMediation, public Engine::Owner {
public:
    LocalAdMediation();

    // Only whether a key was given is kept, so the report can show "set" or "none" but not the
    // key.
    void SetAccountKey(const std::string& key) override { _hasAccountKey = !key.empty(); }
    void Start(const std::vector<std::string>& adUnitIds) override;
    void SetAgeRestrictedUser(bool isRestricted) override { _isAgeRestricted = isRestricted; }
    void SetCreativeDebuggerEnabled(bool isEnabled) override { _hasCreativeDebugger = isEnabled; }
    void SetVerboseLogging(bool isVerbose) override { _isVerbose = isVerbose; }

    // The narrower return type lets code that holds a LocalAdMediation reach SetFailure and
    // Summary without a cast.
    LocalFullScreenAds& Rewarded() override { return _rewarded; }
    LocalFullScreenAds& Interstitial() override { return _interstitial; }
    void ShowDebugger() override;

private:
    std::string Report() const;

    // Must stay declared before the two ad units: members are initialised in this order, and both
    // units read their settings from it.
    Engine::Asset<LocalAdMediationSettings> _settings;
    LocalFullScreenAds _rewarded;
    LocalFullScreenAds _interstitial;
    Engine::Handle<NoticeView> _debugger;
    std::vector<std::string> _adUnitIds;
    bool _isInitialized = false;
    bool _hasAccountKey = false;
    bool _isAgeRestricted = false;
    bool _hasCreativeDebugger = false;
    bool _isVerbose = false;
};

}  // namespace Game
