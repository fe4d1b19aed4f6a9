#pragma once

#include "engine/core/signal.h"
#include "engine/scene/project.h"
#include "providers/in_game_ads/ad_content.h"

namespace Engine {
class Camera;
}

namespace Game {

/// The service that puts ads on the active `AdPlacement`s of a level.
class IInGameAds {
public:
    virtual ~IInGameAds() = default;

    /// The camera through which the ads are seen, or null.
    virtual void SetCamera(Engine::Camera* camera) = 0;
    virtual void SetSoundEnabled(bool isEnabled) = 0;
    virtual void Start() = 0;
    /// What can stand between an ad and the player.
    virtual Engine::LayerMask InteractionLayerMask() const = 0;

    Engine::Signal<const AdContentInfo&> OnContentLoaded;
    Engine::Signal<const AdContentInfo&> OnContentFailed;
    Engine::Signal<const AdContentInfo&> OnContentVisible;
    Engine::Signal<const AdContentInfo&> OnContentViewable;  ///< Seen for long enough to be read.
    Engine::Signal<const AdContentInfo&> OnContentClicked;
    Engine::Signal<const AdImpressionData&> OnImpression;
};

}  // namespace Game
