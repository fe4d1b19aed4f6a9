#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "providers/in_game_ads/ad_content.h"

namespace Game {

/// A rectangle in a level on which the in-game advertising service may draw while it is active.
class AdPlacement final : public Engine::Component {
public:
    /// The active ones, in the order of their activation.
    static const std::vector<Engine::Handle<AdPlacement>>& Active();

    void Describe(Engine::Fields& fields) override;

    const std::string& Id() const { return _id; }
    AdFormatKind Kind() const { return _kind; }
    /// Whether the ray meets its front within that distance.
    bool IsHitBy(const Engine::Ray& ray, float distance) const;
    /// For the service. The picture stays on it while it is inactive.
    void ShowPicture(Engine::Asset<const Engine::Texture> picture);

    void OnEnable() override;
    void OnDisable() override;

    Engine::Signal<bool> OnRenderChanged;  ///< Whether an ad is being drawn on it.

private:
    void SetRendered(bool isRendered);

    std::string _id;
    AdFormatKind _kind = AdFormatKind::Banner;
    Engine::Handle<Engine::SpriteRenderer> _screen;
    bool _isRendered = false;
};

}  // namespace Game
