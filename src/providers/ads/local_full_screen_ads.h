#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/template.h"
#include "providers/ads/ad_mediation.h"

namespace Game {

class PlaceholderAdView;

/// What goes wrong on purpose, to see how the game copes.
enum class AdFailure { None, Load, Display };

struct LocalAdUnitSettings {
    std::string format;
    std::string networkName;
    std::string countryCode;
    double revenue = 0.0;  ///< US dollars for each show.
    float seconds = 0.0f;
    bool isRewarded = false;
    AdFailure failure = AdFailure::None;
    std::vector<Engine::TemplateOf<PlaceholderAdView>> ads;  ///< Shown in turn.

    void Describe(Engine::Fields& fields);
};

/// Shows placeholder ads. One that runs to its end closes by itself.
class LocalFullScreenAds final : public IFullScreenAds, public Engine::Owner {
public:
    explicit LocalFullScreenAds(LocalAdUnitSettings settings) : _settings(std::move(settings)) {}

    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override;

    void SetFailure(AdFailure failure) { _settings.failure = failure; }
    /// One line for the debugger.
    std::string Summary() const;

private:
    Engine::Task LoadAd(std::string adUnitId);
    Engine::Task ShowAd(std::string adUnitId, bool isReady);
    /// Empty if the ad cannot be displayed.
    Engine::Handle<PlaceholderAdView> Display();

    LocalAdUnitSettings _settings;
    std::optional<std::string> _loadedUnitId;
    std::size_t _showCount = 0;
};

}  // namespace Game
