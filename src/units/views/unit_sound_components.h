#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "flow/audio/audio_type.h"
#include "units/reactions/reaction_type.h"
#include "units/views/unit_component.h"

namespace Game {

/// A unit's sounds and the sources that they come from. A sound without a source is not played.
class UnitSoundComponent : public UnitComponent {
public:
    using Clip = Engine::Asset<Engine::AudioClip>;

    void Describe(Engine::Fields& fields) override;

    /// The frozen source brings its own clip.
    void PlayFrozenSound();
    void StopFrozenSound();
    void PlayReactionSound(Clip clip, float volume);

    AudioType WalkStepSound = AudioType::Steps1;
    AudioType RunStepSound = AudioType::StepsRun1;
    AudioType WalkWaterStepSound = AudioType::StepsWater2;
    AudioType RunWaterStepSound = AudioType::StepsRunWater2;
    std::map<ReactionType, AudioType> ReactionSoundMap;

private:
    Engine::Handle<Engine::AudioSource> _reactionSource;
    Engine::Handle<Engine::AudioSource> _frozenSource;
};

class HunterSoundComponent final : public UnitSoundComponent {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayDealDamageSound(Clip clip, float volume);

    AudioType DamageAudio = AudioType::AttackHunter;

private:
    Engine::Handle<Engine::AudioSource> _dealDamageSource;
};

class VictimSoundComponent final : public UnitSoundComponent {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayDamageSound(Clip clip, float volume, bool isFrozen);
    void PlayBodyFallSound(Clip clip, float volume);
    /// False while the last breath is still sounding.
    bool TryPlayBreathSound(Clip clip, float volume);
    void StopBreathSound();

    AudioType BodyFallSound = AudioType::HitVictim;
    AudioType TakeDamageSound = AudioType::FrozenPunch;

private:
    Engine::Handle<Engine::AudioSource> _bodyFallSource;
    Engine::Handle<Engine::AudioSource> _damageSource;
    Engine::Handle<Engine::AudioSource> _breathingSource;
    float _bodyFallDelay = 0.25f;  ///< Seconds.
    float _frozenDelay = 0.25f;    ///< Seconds by which a blow on ice is heard late.
};

}  // namespace Game
