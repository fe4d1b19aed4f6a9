/*
 * Binds nearly everything that units are made of: the services that follow them, the repositories
 * of their configs, and the factories and services for victims and hunters. Describe takes three
 * config collections from the content, and InstallBindings builds one repository over each. Most
 * of the services are eager because they react to units being created, while the repositories and
 * factories are left to be made on demand.
 */
#include "app/installers/unit_installer.h"

#include "flow/audio/audio_controller.h"
#include "foundation/assets/resources_service.h"
#include "foundation/logging/log_service.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/ticks/updater.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/attack/unit_tongue_service.h"
#include "units/configs/unit_config.h"
#include "units/configs/unit_config_repository.h"
#include "units/core/unit_registries.h"
#include "units/footprints/footprint_fader.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/health/unit_health_service.h"
#include "units/health/victim_effect_service.h"
#include "units/movement/unit_animation_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/names/names_service.h"
#include "units/names/unit_name_service.h"
#include "units/reactions/unit_reaction_service.h"
#include "units/repair/unit_repair_service.h"
#include "units/sight/unit_field_of_view_service.h"
#include "units/skins/unit_skin_config.h"
#include "units/skins/unit_skin_service.h"
#include "units/sounds/unit_sound_config.h"
#include "units/sounds/unit_sound_service.h"
#include "units/status/unit_freeze_service.h"
#include "units/status/unit_invisible_service.h"
#include "units/status/unit_key_service.h"

namespace Game {

void UnitInstaller::Describe(Engine::Fields& fields) {
    fields.Required("unitConfigCollection", _unitConfigCollection);
    fields.Required("skinConfigCollection", _skinConfigCollection);
    fields.Required("soundConfigCollection", _soundConfigCollection);
}

void UnitInstaller::InstallBindings(Engine::Container& container) {
    // Bound by its class alone and without Eager, as are FootprintFader and the two unit factories
    // further down.
    container.Bind<UnitIdService>();

    // The eager ones learn of units only as these are created, so they must be there first.
    container.Bind<UnitFreezeService>().As<IUnitFreezeService>().Eager();
    container.Bind<UnitRepairService>().As<IUnitRepairService>().Eager();
    container.Bind<UnitNameService>().As<IUnitNameService>().Eager();
    container.Bind<UnitFootprintService>().As<IUnitFootprintService>().Eager();
    // This one is not eager, though it stands among services that are.
    container.Bind<FootprintFader>();
    container.Bind<UnitReactionService>().As<IUnitReactionService>().Eager();
    container.Bind<UnitFieldOfViewService>().As<IUnitFieldOfViewService>().Eager();
    container.Bind<UnitAnimationService>().As<IUnitAnimationService>().Eager();
    container.Bind<UnitKeyService>().As<IUnitKeyService>().Eager();
    container.Bind<UnitAttackService>().As<IUnitAttackService>().Eager();
    container.Bind<UnitHealthService>().As<IUnitHealthService>().Eager();
    container.Bind<UnitInvisibleService>().As<IUnitInvisibleService>().Eager();
    container.Bind<UnitSoundService>().As<IUnitSoundService>().Eager();
    container.Bind<UnitNavigationService>().As<IUnitNavigationService>().Eager();
    container.Bind<UnitRotationService>().As<IUnitRotationService>().Eager();
    // This service and the next have no interface here, so Eager is what brings them into being
    // even when no other class requests them.
    container.Bind<VictimEffectService>().Eager();
    container.Bind<UnitTongueService>().Eager();

    // Each repository gets its collection as a constructor argument, and the rest of the code
    // reaches the configs through the repository's interface.
    container.Bind<UnitConfigRepository>(_unitConfigCollection).As<IUnitConfigRepository>();
    container.Bind<UnitSkinConfigRepository>(_skinConfigCollection).As<IUnitSkinConfigRepository>();
    container.Bind<UnitSoundConfigRepository>(_soundConfigCollection)
        .As<IUnitSoundConfigRepository>();
    // Victims and hunters have separate factories and services, so a new kind of unit would need
    // its own pair here.
    container.Bind<VictimFactory>();
    container.Bind<HunterFactory>();
    container.Bind<VictimService>().As<IVictimService>();
    container.Bind<HunterService>().As<IHunterService>();
    // A single binding serves skins, ragdolls and outlines, so all three interfaces lead to the
    // same class. It is eager for the same reason as the services above, and must stay so even
    // though it is bound after the factories.
    container.Bind<UnitSkinService>()
        .As<IUnitSkinService, IUnitRagdollService, IUnitOutlineService>()
        .Eager();
}

}  // namespace Game
