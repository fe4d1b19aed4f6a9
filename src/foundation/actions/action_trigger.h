#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/controls/plain_button.h"
#include "foundation/actions/content_action.h"

namespace Game {

/// Runs actions when the button on its object is clicked, or its animator raises an event.
class ActionTrigger final : public Engine::Component, public Engine::IAnimationEventListener {
public:
    void Describe(Engine::Fields& fields) override {
        fields("onClick", _onClick);
        fields("onAnimationEvent", _onAnimationEvent);
    }

    void Awake() override {
        if (auto* button = GetComponent<Engine::PlainButton>()) {
            button->OnClick.Subscribe(this, [this] { _onClick.Invoke(); });
        }
    }

    void OnAnimationEvent(const std::string& name) override {
        if (const auto found = _onAnimationEvent.find(name); found != _onAnimationEvent.end()) {
            found->second.Invoke();
        }
    }

private:
    ContentAction _onClick;
    std::map<std::string, ContentAction> _onAnimationEvent;  ///< By the event's name.
};

}  // namespace Game
