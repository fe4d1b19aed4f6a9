/*
 * Shows pooled labels above points of the world and keeps a list of them, which `Clear` passes to
 * the pool manager. `Construct` must supply that manager before the first `ShowText`.
 */
#pragma once

#include <vector>

#include "foundation/scene_pool/pool_animation.h"
#include "foundation/scene_pool/pool_manager.h"

namespace Game {

class HeadshotText final : public PoolAnimation {};

/// Short-lived labels over points of the world.
class HeadshotsView final : public Engine::Component {
public:
    static constexpr float HEIGHT_OFFSET = 0.2f;  ///< Metres.

    void Describe(Engine::Fields& fields) override {
        fields.Required("headshotText", _headshotText);
    }
    void Construct(PoolManager& poolManager) { _poolManager = &poolManager; }

    void ShowText(Vec3 worldPosition);
    void Clear() { PoolManager::ClearList(_items); }

private:
    Engine::TemplateOf<HeadshotText> _headshotText;

    PoolManager* _poolManager = nullptr;
    // Holds a label once at most: `ShowText` erases an old entry before it adds a reused label.
    std::vector<Engine::Handle<HeadshotText>> _items;
};

}  // namespace Game
