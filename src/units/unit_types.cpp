/*
 * Makes the unit classes known to the type table, so that content can name them: views, their
 * components, skins, finders and more. A new class of this kind needs its header above and its
 * name in one of the calls below before content can use it.
 */
#include "units/unit_types.h"

#include "engine/scene/type_table.h"
#include "gameplay/post_processing/post_processor_service.h"
#include "units/attack/unit_attack_service.h"
#include "units/characters/character_parts.h"
#include "units/characters/character_points.h"
#include "units/characters/joystick_movement_control.h"
#include "units/characters/painter.h"
#include "units/finders/cast_finders.h"
#include "units/finders/in_view_finder.h"
#include "units/finders/overlap_finders.h"
#include "units/footprints/footprint.h"
#include "units/input/rotation_input_view.h"
#include "units/movement/ai_navigation_component.h"
#include "units/movement/character_navigation_component.h"
#include "units/movement/physic_navigation_component.h"
#include "units/player/camera_kill_animation.h"
#include "units/player/player_service.h"
#include "units/ragdoll/ragdoll_controller.h"
#include "units/skins/ragdoll_view.h"
#include "units/skins/tongue.h"
#include "units/skins/unit_skin_component.h"
#include "units/views/field_of_view_component.h"
#include "units/views/unit_attack_component.h"
#include "units/views/unit_effect_component.h"
#include "units/views/unit_footprint_component.h"
#include "units/views/unit_name_component.h"
#include "units/views/unit_reaction_component.h"
#include "units/views/unit_sound_components.h"
#include "units/views/unit_view.h"

namespace Game {

void RegisterUnitTypes(Engine::TypeTable& types) {
    // The two final views are listed, not their base `UnitView`, so content has to say whether a
    // unit is a hunter or a victim.
    types.Add<HunterView, VictimView>();
    types.Add<AINavigationComponent, CharacterNavigationComponent, PhysicNavigationComponent>();
    types.Add<FieldOfViewComponent, UnitAttackComponent, UnitEffectComponent,
              UnitFootprintComponent, UnitNameComponent, UnitReactionComponent>();
    // `UnitSoundComponent` is the base of the other two and is listed as well, so content can name
    // it on its own. The common base `UnitComponent` is not in the list.
    types.Add<UnitSoundComponent, HunterSoundComponent, VictimSoundComponent>();
    types.Add<UnitSkinComponent, SkinView, RagdollView, Tongue>();
    types.Add<CameraKillAnimation, Footprint, RagdollController, RotationInputView>();
    types.Add<Painter, CharacterPoints, AttackHand, Hands, HunterLevelProgression,
              PowerUpsController, JoystickMovementControl>();
    types.Add<InRadiusFinder, InViewFinder, RaycastFinder, SphereCastFinder, BoxCastFinder,
              BoxOverlapFinder, SphereOverlapFinder>();
}

}  // namespace Game
