#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "providers/in_game_ads/ad_placement.h"

namespace Game {

/// Which content a surface can carry.
enum class BannerViewType { Banner, Video, Hybrid };

/// A poster or screen in a level. It shows its own picture whenever no ad is on it.
class BannerView final : public Engine::Component {
public:
    /// Where on the surface the line of sight is tested.
    using RayPoints = std::vector<Engine::Handle<Engine::Transform>>;

    void Describe(Engine::Fields& fields) override;

    BannerViewType ViewType() const { return _viewType; }
    const RayPoints& BannerRayPoints() const { return _bannerRayPoints; }
    const RayPoints& VideoRayPoints() const { return _videoRayPoints; }
    /// Either may be empty.
    Engine::Handle<AdPlacement> BannerPlacement() const { return _bannerPlacement; }
    Engine::Handle<AdPlacement> VideoPlacement() const { return _videoPlacement; }

    bool IsPictureInView() const { return _picture->IsInView(); }
    /// The surface's own picture goes dark beneath an ad.
    void SetPictureActive(bool isActive);
    /// Switches both placements off.
    void Hide();

private:
    BannerViewType _viewType = BannerViewType::Banner;
    Engine::Handle<Engine::SpriteRenderer> _picture;
    Engine::Color _activePictureColor = Engine::Color::White;
    Engine::Color _inactivePictureColor = Engine::Color::Black;
    RayPoints _bannerRayPoints;
    RayPoints _videoRayPoints;
    Engine::Handle<AdPlacement> _bannerPlacement;
    Engine::Handle<AdPlacement> _videoPlacement;
};

}  // namespace Game
