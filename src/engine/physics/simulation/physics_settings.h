/*
 * Keeps the configured values and works out from them which layers a layer collides with and
 * whether a query sees triggers.
 */
#pragma once

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/asset.h"

namespace Engine {

/// configs/physics.json: gravity and the collision matrix.
class PhysicsSettings final : public Config {
public:
    void Describe(Fields& fields) override;

    Vec3 Gravity() const { return _gravity; }
    // The stored masks hold the exceptions: with bit 3 alone set, the result is every layer but 3.
    LayerMask CollisionMask(LayerId layer) const { return ~_passedLayers[layer.index]; }
    bool SeesTriggers(TriggerInteraction triggers) const {
        return triggers == TriggerInteraction::UseGlobal ? _queriesHitTriggers
                                                         : triggers == TriggerInteraction::Collide;
    }

private:
    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    std::array<LayerMask, 32> _passedLayers;
};

}  // namespace Engine
