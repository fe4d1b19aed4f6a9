/*
 * Plays a unit's sounds through audio sources that content assigns. Except for the frozen sound,
 * the caller brings the clip and the volume, and these classes choose the source and the delay.
 * Reactions and dealt blows go out as one-shots, while damage, falls and breaths first load their
 * clip into the source.
 */
#include "units/views/unit_sound_components.h"

namespace Game {
namespace {

// Clip and volume are set before the start, so those of the source's last use do not carry over.
void Play(Engine::AudioSource& source, UnitSoundComponent::Clip clip, float volume, float delay) {
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    source.PlayDelayed(delay);
}

}  // namespace

void UnitSoundComponent::Describe(Engine::Fields& fields) {
    fields("walkStepSound", WalkStepSound);
    fields("runStepSound", RunStepSound);
    fields("walkWaterStepSound", WalkWaterStepSound);
    fields("runWaterStepSound", RunWaterStepSound);
    fields("reactionSource", _reactionSource);
    fields("reactionInfos", ReactionSoundMap);
    fields("frozenSource", _frozenSource);
}

void UnitSoundComponent::PlayFrozenSound() {
    if (_frozenSource) {
        _frozenSource->Play();
    }
}

void UnitSoundComponent::StopFrozenSound() {
    if (_frozenSource) {
        _frozenSource->Stop();
    }
}

void UnitSoundComponent::PlayReactionSound(Clip clip, float volume) {
    if (_reactionSource) {
        _reactionSource->PlayOneShot(std::move(clip), volume);
    }
}

void HunterSoundComponent::Describe(Engine::Fields& fields) {
    // Without this call the step, reaction and frozen sound fields would not be described for a
    // hunter.
    UnitSoundComponent::Describe(fields);
    fields("dealDamageSource", _dealDamageSource);
    fields("damageAudio", DamageAudio);
}

void HunterSoundComponent::PlayDealDamageSound(Clip clip, float volume) {
    if (_dealDamageSource) {
        _dealDamageSource->PlayOneShot(std::move(clip), volume);
    }
}

void VictimSoundComponent::Describe(Engine::Fields& fields) {
    UnitSoundComponent::Describe(fields);
    fields("bodyFallSource", _bodyFallSource);
    fields("damageSource", _damageSource);
    fields("breathingSource", _breathingSource);
    fields("bodyFallDelay", _bodyFallDelay);
    fields("frozenDelay", _frozenDelay);
    fields("bodyFallSound", BodyFallSound);
    fields("takeDamageSound", TakeDamageSound);
}

void VictimSoundComponent::PlayDamageSound(Clip clip, float volume, bool isFrozen) {
    if (_damageSource) {
        // With the default delay, a blow on ice sounds after 0.25 s and any other at once.
        Play(*_damageSource, std::move(clip), volume, isFrozen ? _frozenDelay : 0.0f);
    }
}

void VictimSoundComponent::PlayBodyFallSound(Clip clip, float volume) {
    if (_bodyFallSource) {
        // A looping source would repeat the fall, so looping is turned off first.
        _bodyFallSource->SetLoop(false);
        Play(*_bodyFallSource, std::move(clip), volume, _bodyFallDelay);
    }
}

bool VictimSoundComponent::TryPlayBreathSound(Clip clip, float volume) {
    // Callers may ask on every tick: a new breath waits until the source is silent, so the one
    // sounding is not cut short.
    if (!_breathingSource || _breathingSource->IsPlaying()) {
        return false;
    }
    Play(*_breathingSource, std::move(clip), volume, 0.0f);
    return true;
}

void VictimSoundComponent::StopBreathSound() {
    if (_breathingSource) {
        _breathingSource->Stop();
    }
}

}  // namespace Game
