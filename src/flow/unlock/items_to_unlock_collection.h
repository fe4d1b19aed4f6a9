#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"

namespace Game {

struct ItemToUnlockData {
    std::string name;
    Engine::Asset<Engine::Sprite> lockedSprite;
    Engine::Asset<Engine::Sprite> unlockedSprite;
    Engine::Asset<Engine::Material> customMaterial;
    Engine::Template prefab;

    void Describe(Engine::Fields& fields) {
        fields("name", name);
        fields("lockedSprite", lockedSprite);
        fields("unlockedSprite", unlockedSprite);
        fields("customMaterial", customMaterial);
        fields("prefab", prefab);
    }
};

/// The looks of things that can be earned, apart from the shop.
class ItemsToUnlockCollection final : public Engine::Config {
public:
    void Describe(Engine::Fields& fields) override { fields("items", _items); }

    int Count() const { return int(_items.size()); }
    /// Throws for an index that it does not have.
    const ItemToUnlockData& operator[](int index) const { return _items.at(std::size_t(index)); }

private:
    std::vector<ItemToUnlockData> _items;
};

}  // namespace Game
