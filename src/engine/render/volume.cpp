/*
 * Lets enabled volumes register in the render world, and lets a profile write its effects over a
 * given set. An effect is replaced whole, without blending, so of several profiles applied in turn
 * the last one wins.
 */
#include "engine/render/volume.h"

#include "engine/render/render_world.h"

namespace Engine {

void VolumeProfile::Describe(Fields& fields) {
    // The names bind by position and must follow the order of the tuple in the header.
    auto& [vignette, colorAdjustments, lensDistortion] = _effects;
    fields("vignette", vignette);
    fields("colorAdjustments", colorAdjustments);
    fields("lensDistortion", lensDistortion);
}

void VolumeProfile::ApplyTo(PostEffects& effects) const {
    const auto apply = [this]<class T>(T& target) {
        // An effect that is absent or inactive leaves the target as it was.
        if (const auto& effect = std::get<std::optional<T>>(_effects); effect && effect->active) {
            target = *effect;
        }
    };
    apply(effects.vignette);
    apply(effects.colorAdjustments);
    apply(effects.lensDistortion);
}

void Volume::OnEnable() {
    RenderWorld::Get().volumes.push_back(this);
}

void Volume::OnDisable() {
    std::erase(RenderWorld::Get().volumes, this);
}

}  // namespace Engine
