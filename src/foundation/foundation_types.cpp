#include "foundation/foundation_types.h"

#include "engine/scene/type_table.h"
#include "foundation/loading/additive_game_loader.h"
#include "foundation/loading/game_loader.h"
#include "foundation/loading/shader_variant_preloader.h"

namespace Game {

void RegisterFoundationTypes(Engine::TypeTable& types) {
    types.Add<Loading::GameLoader, ShaderVariantPreloader>();
    types.AddAs<GameLoader>("AdditiveGameLoader");
}

}  // namespace Game
