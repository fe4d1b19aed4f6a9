/*
 * Switches a portrait between its plain look and its caught one. Enable, Disable and Reset all end
 * in SetCaught, which sets the grey and the cross together so that the two cannot disagree.
 */
#pragma once

#include <utility>

#include "engine/canvas/image.h"

namespace Game {

/// One portrait of the victims counter.
class PlayerCountItem final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("playerIcon", _playerIcon);
        fields.Required("crossImage", _crossImage);
    }

    void Enable() { SetCaught(false); }
    /// Greys it and crosses it out.
    void Disable() { SetCaught(true); }
    void Reset() { Enable(); }
    // Does not go through SetCaught, so the caught look has to be reset separately.
    void SetIcon(Engine::Asset<Engine::Sprite> icon) { _playerIcon->SetSprite(std::move(icon)); }

private:
    void SetCaught(bool isCaught) {
        _playerIcon->SetGrey(isCaught);
        _crossImage->SetActive(isCaught);
    }

    Engine::Handle<Engine::Image> _playerIcon;
    Engine::Handle<Engine::SceneObject> _crossImage;
};

}  // namespace Game
