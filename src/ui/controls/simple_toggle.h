#pragma once

#include <functional>
#include <utility>

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/scene/scene_object.h"

namespace Game {

class ToggleBase : public Engine::Component {
public:
    virtual void Toggle() {}
    virtual void SetState(bool isOn) = 0;
};

/// Shows one of two objects. A click only tells its owner, who decides on the new state.
class SimpleToggle final : public ToggleBase, public Engine::IPointerClickHandler {
public:
    void Describe(Engine::Fields& fields) override;

    void SetState(bool isOn) override;
    void SetClickHandler(std::function<void()> clickHandler) {
        _clickHandler = std::move(clickHandler);
    }

    void OnPointerClick(const Engine::PointerEvent&) override;

private:
    Engine::Handle<Engine::SceneObject> _on;
    Engine::Handle<Engine::SceneObject> _off;
    std::function<void()> _clickHandler;
};

}  // namespace Game
