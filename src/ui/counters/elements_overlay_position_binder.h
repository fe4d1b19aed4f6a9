#pragma once

#include <vector>

#include "engine/render/camera.h"

namespace Game {

/// Keeps elements of the canvas over points of the world, as the main camera sees them.
class ElementsOverlayPositionBinder {
public:
    /// An element that is bound already keeps its point.
    void AddElement(Engine::Transform& element, Engine::Transform& bindPoint);
    void RemoveElement(const Engine::Transform& element);
    void Clear() { _boundElements.clear(); }
    /// Skips a pair of which either is gone.
    void UpdatePositions() const;

private:
    struct Binding {
        Engine::Handle<Engine::Transform> element;
        Engine::Handle<Engine::Transform> bindPoint;
    };

    Engine::Handle<Engine::Camera> _camera = Engine::Camera::Main();
    std::vector<Binding> _boundElements;
};

}  // namespace Game
