#pragma once

#include <string>

#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/text/text.h"

namespace Game {

/// A provider's own dialog: a text and a button that destroys it.
class NoticeView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("text", _text);
        fields.Required("closeButton", _closeButton);
    }

    void Awake() override {
        _closeButton->OnClick.Subscribe(this, [this] { GetObject().Destroy(); });
    }

    void SetText(std::string text) { _text->SetText(std::move(text)); }

private:
    Engine::Handle<Engine::Text> _text;
    Engine::Handle<Engine::PlainButton> _closeButton;
};

}  // namespace Game
