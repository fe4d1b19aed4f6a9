/*
 * Adds the `Animator` component to the type table it is handed.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_table.h"

namespace Engine {

void RegisterAnimationTypes(TypeTable& types) {
    types.Add<Animator>();
}

}  // namespace Engine
