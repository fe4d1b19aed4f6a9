/*
 * Reads sound units and music tracks from content, and gives an audio source one of a unit's
 * clips, drawn at random.
 */
#include "flow/audio/audio_settings.h"

#include "engine/core/random.h"

namespace Game {
namespace {

struct ClipDice {
    Engine::RandomGenerator generator;
};

}  // namespace

void AudioSourceUnit::Describe(Engine::Fields& fields) {
    fields.Required("Type", Type);
    fields("Clip", Clip);
    fields("Volume", Volume);
}

Engine::Asset<Engine::AudioClip> AudioSourceUnit::RandomClip() const {
    if (Clip.empty()) {
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: three clips must give 0, 1 or 2.
    return Clip[std::size_t(Engine::Use<ClipDice>().generator.Range(0, int(Clip.size())))];
}

void AudioSourceUnit::ApplyTo(Engine::AudioSource& source) const {
    source.SetClip(RandomClip());
    source.SetVolume(Volume);
}

void AudioClipInfo::Describe(Engine::Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
}

}  // namespace Game
