/*
 * Enters the foundation's components and configs in the engine's type table. Two of the classes
 * are called GameLoader, in different namespaces, and both are entered here. A type that is
 * missing from these lists is not registered by this function.
 */
#include "foundation/foundation_types.h"

#include "engine/scene/type_table.h"
#include "foundation/actions/action_trigger.h"
#include "foundation/animation/animator_event_receiver.h"
#include "foundation/animation/hide_after_animation.h"
#include "foundation/assets/asset_group_collection.h"
#include "foundation/assets/preload_resources_config.h"
#include "foundation/loading/additive_game_loader.h"
#include "foundation/loading/game_loader.h"
#include "foundation/loading/shader_variant_preloader.h"
#include "foundation/pools/game_object_pool_config.h"
#include "foundation/scene_pool/pool_animation.h"
#include "foundation/scene_pool/pool_effect.h"
#include "foundation/scene_pool/pool_manager.h"
#include "foundation/scenes/scene_collection.h"
#include "foundation/utilities/distance_to_object.h"
#include "foundation/utilities/empty_marker.h"

namespace Game {

void RegisterFoundationTypes(Engine::TypeTable& types) {
    types.Add<Loading::GameLoader, ShaderVariantPreloader>();
    // Inside this namespace the unqualified name means the additive loader, not
    // Loading::GameLoader. It gets an explicit name to tell the two apart, and content refers to
    // it by that string.
    types.AddAs<GameLoader>("AdditiveGameLoader");
    types.Add<AnimatorEventReceiver, HideAfterAnimation, DistanceToObject, EmptyMarker>();
    types.Add<PoolManager, PoolObject, PoolEffect, PoolAnimation>();
    types.Add<AssetGroupCollection, PreloadResourcesConfig, SceneCollection,
              ScriptableGameObjectPoolConfig>();
    types.Add<ActionTrigger>();
}

}  // namespace Game
