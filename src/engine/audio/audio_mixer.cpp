/*
 * Turns fader volumes in decibels into factors, and lets a mixer's callers reach a group's volume
 * by its parameter name.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

void AudioMixerGroup::Describe(Fields& fields) {
    fields("volume", _volume);
    fields("volumeParameter", _volumeParameter);
}

float AudioMixerGroup::Gain() const {
    // -20 dB gives 0.1 and 0 dB gives 1. The power alone would never reach zero, hence the
    // cut-off.
    return _volume > SilentDecibels ? std::pow(10.0f, _volume / 20.0f) : 0.0f;
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", _groups);
    // GroupExposing dereferences each entry unchecked, so nulls must go.
    std::erase(_groups, nullptr);
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    return GroupExposing(parameter)._volume;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    GroupExposing(parameter)._volume = decibels;
}

AudioMixerGroup& AudioMixer::GroupExposing(std::string_view parameter) const {
    for (const Asset<AudioMixerGroup>& group : _groups) {
        // If two groups share a name, the first one answers.
        if (group->_volumeParameter == parameter) {
            return *group;
        }
    }
    throw std::invalid_argument(Format("The mixer {0} has no parameter {1}", Name(), parameter));
}

}  // namespace Engine
