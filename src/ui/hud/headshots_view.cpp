#include "ui/hud/headshots_view.h"

#include "engine/render/camera.h"
#include "foundation/utilities/guards.h"

namespace Game {

void HeadshotsView::ShowText(Vec3 worldPosition) {
    const Vec3 pixel = ThrowIfNull(Engine::Camera::Main())
                           .WorldToScreenPoint(worldPosition + Vec3::Up * HEIGHT_OFFSET);
    HeadshotText& text = _poolManager->PopOrCreate(_headshotText, {pixel.x, pixel.y, 0.0f},
                                                   Quat::Identity, &GetTransform());
    std::erase(_items, &text);  // It may have been shown, and gone back by itself, before.
    _items.emplace_back(text);
}

}  // namespace Game
