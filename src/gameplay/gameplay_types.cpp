/*
 * Enters the gameplay components and configs into the engine's type table, grouped roughly by
 * feature. The list holds types alone, as their fields are named in their own Describe methods.
 * GameplayEvents is neither a component nor a config, and so has no entry.
 */
#include "gameplay/gameplay_types.h"

#include "engine/scene/type_table.h"
#include "flow/audio/audio_controller.h"
#include "flow/haptics/vibrations_service.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/scene_pool/pool_manager.h"
#include "gameplay/consumables/consumable.h"
#include "gameplay/effects/explosion.h"
#include "gameplay/effects/manual_explosion.h"
#include "gameplay/effects/slow_motion.h"
#include "gameplay/feedback/camera_shake.h"
#include "gameplay/feedback/effect.h"
#include "gameplay/feedback/effect_feedback.h"
#include "gameplay/feedback/enemies_counter_view.h"
#include "gameplay/feedback/motion_components.h"
#include "gameplay/feedback/scanner.h"
#include "gameplay/feedback/show_with_animation.h"
#include "gameplay/feedback/snap_point.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/keys/level_keys.h"
#include "gameplay/level/exit_room.h"
#include "gameplay/level/player_triggers.h"
#include "gameplay/level/points_array.h"
#include "gameplay/level/spawn_points.h"
#include "gameplay/portals/portal_path_preview.h"
#include "gameplay/portals/portal_service.h"
#include "gameplay/power_ups/hunter_power_ups.h"
#include "gameplay/power_ups/victim_power_ups.h"
#include "gameplay/repair/repair_types.h"
#include "gameplay/tutorials/tutorial_controller.h"
#include "gameplay/tutorials/tutorial_panels.h"
#include "gameplay/tutorials/tutorial_victim.h"
#include "units/attack/unit_attack_service.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"
#include "units/sounds/unit_sound_service.h"
#include "units/status/unit_freeze_service.h"
#include "units/status/unit_invisible_service.h"

namespace Game {

void RegisterGameplayTypes(Engine::TypeTable& types) {
    types.Add<ExitRoom, SpawnPoints, StartPoint>();
    types.Add<FinishTrigger, WaterTrigger, PointsArray>();
    // PoolEffect, which the two feedback components refer to, belongs to the scene pool and is not
    // entered here.
    types.Add<Effect, CompleteEffect, EffectFeedback, EffectFeedbackWithDelay, ScaleFeedback>();
    // The header of CameraShake only forward-declares the two services that its Construct takes;
    // the includes above make them complete types here.
    types.Add<CameraShake, ConstantRotator, LookAtCamera, MoveFollower, ShowWithAnimation>();
    // SnapPoint is abstract, so its two concrete kinds stand here in its place.
    types.Add<EnemiesCounterView, Scanner, SnapPointUI, SnapPointWorldToUI>();
    // The repair types have a function of their own, so a new one belongs there.
    RegisterRepairTypes(types);
    types.Add<KeyItem, MoneyItem, KeysHolder>();
    types.Add<SpeedPowerUp, AstralStepPowerUp, InvisibilityPowerUp, XRayPowerUp, RangeAttackPowerUp,
              FreezingPowerUp, PowerUpPoint>();
    types.Add<Portal, PortalCamera, PortalPathPreview>();
    types.Add<TutorialController, TutorialPanel, TutorialVictim, UnlockNewChapterTutorialPanel>();
    types
        .Add<Shatter, ShattersCreator, Explosion, ExplosionController, AreaPicker, ShatterPicker>();
    // ManualExplosion is a config among components: ShatterExplosion holds it as an asset, while
    // ShatterManualExplosion carries its impulse itself.
    types.Add<ManualExplosion, ShatterManualExplosion, ShatterExplosion, TestExplosion>();
    // The first is a config too, which the controller holds twice, for entering and for leaving
    // slow motion.
    types.Add<SlowMotionAnimation, SlowMotionController>();
}

}  // namespace Game
