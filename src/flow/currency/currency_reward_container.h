#pragma once

#include "engine/canvas/rect_transform.h"

namespace Game {

/// The parent of flying reward icons. It belongs to no screen, so a flight outlasts any of them.
class CurrencyRewardContainer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("rectTransform", _rectTransform);
    }

    Engine::Transform& RectTransform() const { return _rectTransform->GetTransform(); }
    void SetAsLastSibling() { GetTransform().SetAsLastSibling(); }

private:
    Engine::Handle<Engine::RectTransform> _rectTransform;
};

}  // namespace Game
