#include "engine/navigation/navigation_types.h"

#include "engine/scene/type_table.h"

namespace Engine {

void RegisterNavigationTypes(TypeTable& types) {
    types.Add<>();
}

}  // namespace Engine
