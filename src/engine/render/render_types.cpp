#include "engine/render/render_types.h"

#include "engine/scene/type_table.h"

namespace Engine {

void RegisterRenderTypes(TypeTable& types) {
    types.Add<>();
}

}  // namespace Engine
