#include "engine/animation/animation_types.h"

#include "engine/scene/type_table.h"

namespace Engine {

void RegisterAnimationTypes(TypeTable& types) {
    types.Add<>();
}

}  // namespace Engine
