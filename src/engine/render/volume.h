#pragma once

#include <optional>
#include <tuple>

#include "engine/render/post_effects.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A set of post effects. It is shared: what is written into it stays for the rest of the run.
class VolumeProfile final : public Config {
public:
    void Describe(Fields& fields) override;

    /// `T` is `Vignette`, `ColorAdjustments` or `LensDistortion`. Null if the profile has none.
    template <class T>
    T* TryGet() {
        std::optional<T>& effect = std::get<std::optional<T>>(_effects);
        return effect ? &*effect : nullptr;
    }

    /// Replaces those of `effects` that this profile holds and has active.
    void ApplyTo(PostEffects& effects) const;

private:
    std::tuple<std::optional<Vignette>, std::optional<ColorAdjustments>,
               std::optional<LensDistortion>>
        _effects;
};

/// While enabled, puts its profile's effects on the 3-D picture; the canvas stays as it is.
class Volume final : public Component {
public:
    void Describe(Fields& fields) override { fields("profile", _profile); }
    void OnEnable() override;
    void OnDisable() override;

    const Asset<VolumeProfile>& Profile() const { return _profile; }
    void SetProfile(Asset<VolumeProfile> profile) { _profile = std::move(profile); }

private:
    Asset<VolumeProfile> _profile;
};

}  // namespace Engine
