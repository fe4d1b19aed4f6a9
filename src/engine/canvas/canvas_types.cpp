#include "engine/canvas/canvas_types.h"

#include "engine/scene/type_table.h"

namespace Engine {

void RegisterCanvasTypes(TypeTable& types) {
    types.Add<>();
}

}  // namespace Engine
