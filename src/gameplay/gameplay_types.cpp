#include "gameplay/gameplay_types.h"

#include "engine/scene/type_table.h"
#include "gameplay/feedback/camera_shake.h"
#include "gameplay/feedback/effect.h"
#include "gameplay/feedback/effect_feedback.h"
#include "gameplay/feedback/enemies_counter_view.h"
#include "gameplay/feedback/motion_components.h"
#include "gameplay/feedback/scanner.h"
#include "gameplay/feedback/show_with_animation.h"
#include "gameplay/feedback/snap_point.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/level/exit_room.h"
#include "gameplay/level/player_triggers.h"
#include "gameplay/level/points_array.h"
#include "gameplay/level/spawn_points.h"
#include "units/attack/unit_attack_service.h"
#include "units/player/player_service.h"
#include "units/sounds/unit_sound_service.h"

namespace Game {

void RegisterGameplayTypes(Engine::TypeTable& types) {
    types.Add<ExitRoom, SpawnPoints, StartPoint>();
    types.Add<FinishTrigger, WaterTrigger, PointsArray>();
    types.Add<Effect, CompleteEffect, EffectFeedback, EffectFeedbackWithDelay, ScaleFeedback>();
    types.Add<CameraShake, ConstantRotator, LookAtCamera, MoveFollower, ShowWithAnimation>();
    types.Add<EnemiesCounterView, Scanner, SnapPointUI, SnapPointWorldToUI>();
}

}  // namespace Game
