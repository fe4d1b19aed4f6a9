#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {
class Renderer;
}

namespace Game {

/// A pooled mark on the floor. It shows for half of its life, and fades over the other half.
class Footprint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("hideDelay", _hideDelay); }

    /// Starts its life afresh.
    void Initialize(Rgba32 color);
    /// Stops the fade where it is.
    void Dispose() { _fade.Cancel(); }

    Engine::Signal<> OnHidden;

private:
    Engine::Task Fade(Color color);
    void SetColor(Color color);

    float _hideDelay = 0.0f;  ///< Its whole life, in seconds.
    Engine::Handle<Engine::Renderer> _renderer;
    Engine::Task _fade;
};

}  // namespace Game
