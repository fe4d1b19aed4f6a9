#include "engine/render/shader_warm_up.h"

#include "engine/render/render_world.h"

namespace Engine {

void ShaderVariantCollection::WarmUp() const {
    RenderWorld::Get().pendingWarmUp.insert(_families.begin(), _families.end());
}

}  // namespace Engine
