#pragma once

#include <array>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"

namespace Game {

/// A trial: marks a target that is in view, and points to one that is not. It destroys itself once
/// the target is gone.
class QuestPointer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Update() override;

private:
    void ShowIcons(bool showsArrow, bool showsMarker);

    Engine::Handle<Engine::Transform> _targetPosition;
    Engine::Handle<Engine::RectTransform> _pointerRectTransform;  ///< Anchored at the middle.
    float _borderSize = 0.0f;                                     ///< Pixels.
    std::array<Engine::Handle<Engine::Image>, 2> _icons;          ///< The arrow, then the marker.
    float _scaleFactor = 1.0f;
    bool _isVisible = false;    ///< Whether the marker is shown.
    bool _isDublicate = false;  ///< Shows nothing at all.
};

}  // namespace Game
