#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"
#include "units/footprints/footprint_fader.h"

namespace Engine {
class Renderer;
}

namespace Game {

/// A pooled mark on the floor. It shows for half of its life, and fades over the other half.
class Footprint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("hideDelay", _hideDelay); }
    void Construct(FootprintFader& fader) { _fader = &fader; }

    /// Starts its life afresh.
    void Initialize(Rgba32 color);
    /// Stops the fade where it is.
    void Dispose() { _stage = Stage::Idle; }

    Engine::Signal<> OnHidden;

private:
    friend class FootprintFader;

    enum class Stage : std::uint8_t { Idle, Showing, Fading };

    /// Takes its life one frame further: the game time `now` and `deltaTime` are the frame's.
    /// False once it has nothing more to do.
    bool Step(std::int64_t frame, double now, float deltaTime);
    void SetColor(Color color);

    float _hideDelay = 0.0f;  ///< Its whole life, in seconds.
    Engine::Handle<Engine::Renderer> _renderer;
    FootprintFader* _fader = nullptr;
    Color _color;
    Stage _stage = Stage::Idle;
    bool _isFading = false;        ///< In the fader's care.
    std::int64_t _shownFrame = 0;  ///< The frame in which it was put down.
    double _fadeFrom = 0.0;        ///< Game time from which it fades, a little early for rounding.
    float _left = 0.0f;            ///< Seconds of the fade still to run.
};

}  // namespace Game
