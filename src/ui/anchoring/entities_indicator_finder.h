#pragma once

#include <vector>

#include "foundation/utilities/ranges.h"
#include "ui/anchoring/anchored_position_clamp.h"

namespace Game {

/// Shows an indicator towards an object whenever that leaves a region of the view. It has one
/// indicator, which all its objects share.
class EntitiesIndicatorFinder final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Throws if it is tracked already.
    void AddEntity(Engine::Transform& entity);
    /// Destroys the indicator if that was the last one.
    void RemoveEntity(Engine::Transform& entity);
    void UpdateIndicators();
    void UpdatePosition(const Engine::Transform& entity, Engine::RectTransform& view);

    void Awake() override;
    void LateUpdate() override { UpdateIndicators(); }

private:
    Vector2Range _entityVisibilityCheckBounds{Vec2::Zero, Vec2::One};  ///< Viewport points.
    Engine::Handle<Engine::RectTransform> _view;
    Engine::Handle<AnchoredPositionClamp> _clamp;
    Engine::Handle<Engine::Transform> _toAdd;  ///< Tracked from the start.
    std::vector<Engine::Handle<Engine::Transform>> _entities;
};

}  // namespace Game
