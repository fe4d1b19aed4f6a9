/*
 * Hands the caller's type table to seven registration functions in turn, one for each area of the
 * engine; a further area needs its header included and its call added here.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/canvas/canvas_types.h"
#include "engine/level/level_types.h"
#include "engine/navigation/navigation_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"

namespace Engine {

void RegisterEngineTypes(TypeTable& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterCanvasTypes(types);
    RegisterLevelTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRenderTypes(types);
}

}  // namespace Engine
