#pragma once

#include <vector>

#include "engine/canvas/canvas.h"

namespace Game {

class SoundClickView;

class IScreenView {
public:
    virtual ~IScreenView() = default;
    virtual Engine::Canvas& Canvas() const = 0;
};

/// The root component of a screen's template. A derived `Describe` calls this one first.
class ScreenView : public Engine::Component, public IScreenView {
public:
    void Describe(Engine::Fields& fields) override;

    /// Unless content names another, the canvas on its own object.
    Engine::Canvas& Canvas() const override;
    /// The controls that click while the screen is open.
    const std::vector<Engine::Handle<SoundClickView>>& SoundClicks() const { return _soundClicks; }

private:
    Engine::Handle<Engine::Canvas> _canvas;
    std::vector<Engine::Handle<SoundClickView>> _soundClicks;
};

class IScreenContextView {
public:
    virtual ~IScreenContextView() = default;
    /// The parent of every open screen.
    virtual Engine::Transform& Container() const = 0;
};

class ScreenContextView final : public Engine::Component, public IScreenContextView {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("container", _container); }
    Engine::Transform& Container() const override { return *_container; }

private:
    Engine::Handle<Engine::Transform> _container;
};

}  // namespace Game
