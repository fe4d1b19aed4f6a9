/*
 * Gives a unit health and the sounds and effects of being hurt. Health starts from the config and
 * changes only through ApplyDamage, which plays nothing itself: callers ask for sounds, blood and
 * the collider change separately.
 */
#include "units/presenters/victim_presenter.h"

#include <algorithm>

#include "foundation/extensions/collection_extensions.h"
#include "foundation/pools/game_object_pools_service.h"
#include "units/configs/unit_config.h"
#include "units/views/unit_effect_component.h"
#include "units/views/unit_sound_components.h"

namespace Game {
namespace {

constexpr float MAX_BREATH_VOLUME = 0.5f;

}  // namespace

VictimPresenter::VictimPresenter(UnitId id, const UnitConfig& config,
                                 IGameObjectPoolsService& poolsService,
                                 IFieldOfViewService& fieldOfViewService,
                                 AudioController& audioController)
    : UnitPresenter(id, config, poolsService, fieldOfViewService, audioController),
      _health(config.StatConfig->Health) {}

UnitView& VictimPresenter::CreateView(IGameObjectPoolsService& poolsService) {
    VictimView& view = poolsService.Get<VictimView>(*Config().ViewConfig);
    // A pooled view may come back with the collider its last unit switched off, so it is switched
    // on for each new one.
    view.SetColliderActive(true);
    return view;
}

void VictimPresenter::ApplyDamage(int damage) {
    // Stops at zero: 30 health and 50 damage give -20, which max turns into 0.
    _health = std::max(0, _health - damage);
}

void VictimPresenter::PlayBodyFallSound() {
    auto* sound = Find<VictimSoundComponent>();
    if (const AudioSourceUnit* setting = sound ? GetSound(sound->BodyFallSound) : nullptr) {
        sound->PlayBodyFallSound(setting->RandomClip(), setting->Volume);
    }
}

void VictimPresenter::TryPlayBreathSound(float ratio) {
    auto* sound = Find<VictimSoundComponent>();
    if (const AudioSourceUnit* setting = sound ? GetSound(AudioType::Breath) : nullptr) {
        // Passes over the last clip, which is updated only when the component accepts the new one,
        // so a refused attempt does not count. A ratio of 0.6 gives volume 0.3; a ratio of 2 is
        // clamped to 1 and gives 0.5.
        const auto clip = ArrayExtension::RandomExcept(setting->Clip, _lastBreathClip);
        if (sound->TryPlayBreathSound(clip, MAX_BREATH_VOLUME * Engine::Clamp01(ratio))) {
            _lastBreathClip = clip;
        }
    }
}

void VictimPresenter::StopBreathSound() {
    if (auto* sound = Find<VictimSoundComponent>()) {
        sound->StopBreathSound();
    }
}

void VictimPresenter::PlayTakeDamageSound(bool isFrozen) {
    auto* sound = Find<VictimSoundComponent>();
    if (const AudioSourceUnit* setting = sound ? GetSound(sound->TakeDamageSound) : nullptr) {
        sound->PlayDamageSound(setting->RandomClip(), setting->Volume, isFrozen);
    }
}

void VictimPresenter::CreateBloodEffect() {
    if (const auto* effect = Find<UnitEffectComponent>()) {
        effect->DeathEffect->Execute(GetPosition().WithY(effect->DeathEffectYOffset));
    }
}

void VictimPresenter::SetColliderActive(bool isActive) {
    // The cast holds because CreateView takes a VictimView from the pool.
    static_cast<VictimView&>(View()).SetColliderActive(isActive);
}

}  // namespace Game
