#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// One fader, shared by the sources that are routed to it.
class AudioMixerGroup final : public Config {
public:
    /// At this volume and below, nothing is heard.
    static constexpr float SilentDecibels = -80.0f;

    void Describe(Fields& fields) override;

    /// The volume as a factor.
    float Gain() const;

private:
    friend class AudioMixer;

    float _volume = 0.0f;          ///< Decibels.
    std::string _volumeParameter;  ///< The name under which the mixer exposes the volume.
};

/// `{"groups": [{"name": "Master", "volumeParameter": "Volume"}]}`
class AudioMixer final : public Config {
public:
    void Describe(Fields& fields) override;

    const std::vector<Asset<AudioMixerGroup>>& Groups() const { return _groups; }

    /// An exposed volume, in decibels. Both throw for a parameter that no group exposes.
    float GetFloat(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float decibels);

private:
    AudioMixerGroup& GroupExposing(std::string_view parameter) const;

    std::vector<Asset<AudioMixerGroup>> _groups;
};

}  // namespace Engine
