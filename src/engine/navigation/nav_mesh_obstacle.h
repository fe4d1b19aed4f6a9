#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Something that moves by other means, such as the player, and that agents step round.
class NavMeshObstacle final : public Component {
public:
    void Describe(Fields& fields) override { fields("radius", _radius); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    float _radius = 0.35f;
    std::optional<int> _slot;  ///< Its place in the crowd.
};

}  // namespace Engine
