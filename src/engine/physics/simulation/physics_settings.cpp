/*
 * Reads the settings and turns the named pairs of layers that pass through each other into one bit
 * mask per layer.
 */
#include "engine/physics/simulation/physics_settings.h"

namespace Engine {

void PhysicsSettings::Describe(Fields& fields) {
    std::map<std::string, std::vector<LayerId>> passThrough;
    fields("gravity", _gravity);
    fields("queriesHitTriggers", _queriesHitTriggers);
    fields("passThrough", passThrough);
    for (const auto& [name, others] : passThrough) {
        const LayerId layer = LayerId::Of(name);
        for (const LayerId other : others) {
            // Set both ways, so a pair need be named under one side only.
            _passedLayers[layer.index].bits |= LayerMask::Of(other).bits;
            _passedLayers[other.index].bits |= LayerMask::Of(layer).bits;
        }
    }
}

}  // namespace Engine
