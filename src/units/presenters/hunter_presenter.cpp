/*
 * Gives a hunter its view, its attack figures and control of its tongue. Damage and speed come
 * from the config, while the attack mode is held by the view's attack component, which has to be
 * present. Sound and skin components are optional, and calls that need them do nothing without
 * them.
 */
#include "units/presenters/hunter_presenter.h"

#include <stdexcept>

#include "foundation/pools/game_object_pools_service.h"
#include "units/configs/unit_config.h"
#include "units/skins/unit_skin_component.h"
#include "units/views/unit_attack_component.h"
#include "units/views/unit_sound_components.h"

namespace Game {

UnitView& HunterPresenter::CreateView(IGameObjectPoolsService& poolsService) {
    return poolsService.Get<HunterView>(*Config().ViewConfig);
}

int HunterPresenter::Damage() const {
    // Drawn anew at each call, so two reads for the same blow may differ.
    return Config().StatConfig->Damage.Random();
}

bool HunterPresenter::IsMelee() const {
    return GetAttack().IsMelee;
}

const AttackInfo& HunterPresenter::GetAttackInfo() const {
    return GetAttack().GetAttackInfo();
}

float HunterPresenter::GetAttackSpeed() const {
    return Config().StatConfig->AttackSpeed;
}

void HunterPresenter::PlayDealDamageSound() {
    auto* sound = Find<HunterSoundComponent>();
    // Stays null without a sound component too, so this one test covers both pointers used below.
    if (const AudioSourceUnit* setting = sound ? GetSound(sound->DamageAudio) : nullptr) {
        sound->PlayDealDamageSound(setting->RandomClip(), setting->Volume);
    }
}

void HunterPresenter::SwitchToRangeAttack() {
    SetMelee(false);
}

void HunterPresenter::SwitchToMeleeAttack() {
    SetMelee(true);
}

void HunterPresenter::RotateTongueTo(Vec3 target) {
    if (auto* skin = Find<UnitSkinComponent>()) {
        skin->RotateTongueTo(target);
    }
}

void HunterPresenter::RotateTongueBack() {
    if (auto* skin = Find<UnitSkinComponent>()) {
        skin->RotateTongueBack();
    }
}

UnitAttackComponent& HunterPresenter::GetAttack() const {
    auto* attack = Find<UnitAttackComponent>();
    if (!attack) {
        throw std::runtime_error("Can't get attack component from view");
    }
    return *attack;
}

void HunterPresenter::SetMelee(bool isMelee) {
    // Comes first because it throws without an attack component, which leaves the tongue as it
    // was. The tongue is active in range mode only.
    GetAttack().IsMelee = isMelee;
    if (auto* skin = Find<UnitSkinComponent>()) {
        skin->SetTongueActive(!isMelee);
    }
}

}  // namespace Game
