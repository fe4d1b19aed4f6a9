#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "providers/in_game_ads/ad_placement.h"
#include "providers/in_game_ads/in_game_ads.h"

namespace Game {

class LocalInGameAdsSettings final : public Engine::Config {
public:
    static constexpr const char* Path = "configs/providers/in_game_ads.json";

    /// The paths of an ad's pictures: one for a banner, several for a video.
    using Poster = std::vector<std::string>;

    struct Format {
        std::string id;
        std::string name;
        double revenue = 0.0;         ///< For each impression.
        std::vector<Poster> posters;  ///< Handed out in turn. Without any, loading fails.

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

    std::map<AdFormatKind, Format> formats;
    std::string lineItemType;
    std::string currency;
    std::string countryCode;
    Engine::LayerMask interactionLayers;
    float pictureSeconds = 1.0f;     ///< For each picture of a video.
    float viewableSeconds = 1.0f;    ///< In all, on one placement.
    float impressionSeconds = 2.0f;  ///< The same.
    float clickDistance = 3.0f;      ///< Metres.
};

/// Puts placeholder posters on the placements. Each placement gets one, and reports each step from
/// loading to the impression once; a tap on it from nearby is a click.
class LocalInGameAds final : public IInGameAds, public Engine::Owner {
public:
    LocalInGameAds();

    void SetCamera(Engine::Camera* camera) override { _camera = camera; }
    /// The posters are silent in any case.
    void SetSoundEnabled(bool) override {}
    void Start() override;
    Engine::LayerMask InteractionLayerMask() const override { return _settings->interactionLayers; }

private:
    enum class Stage { Failed, Loaded, Visible, Viewable, Paid };

    struct Showing {
        Engine::Handle<AdPlacement> placement;
        AdContentInfo content;
        std::vector<Engine::Asset<const Engine::Texture>> pictures;
        double revenue = 0.0;
        Stage stage = Stage::Failed;
        float seconds = 0.0f;  ///< Game time for which it has been seen.
    };

    Engine::Task Run();
    void Update();
    void Load(AdPlacement& placement);
    void Advance(Showing& showing);
    void TouchHandler(const Engine::Touch& touch);
    void Click(Engine::Vec2 pixel);

    Engine::Asset<LocalInGameAdsSettings> _settings;
    Engine::Handle<Engine::Camera> _camera;
    Engine::Task _loop;
    std::vector<Showing> _showings;
    std::size_t _loadCount = 0;
    std::optional<Engine::Touch> _press;  ///< The latest finger to go down, until it strays.
};

}  // namespace Game
