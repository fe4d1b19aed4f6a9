/*
 * Loads the main scene additively and reports completion no sooner than the minimum time.
 */
#include "foundation/loading/additive_game_loader.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace Game {

Engine::Task GameLoader::Load() {
    const float earliestEnd = Engine::Time::Now() + MIN_LOADING_TIME;
    const auto load = Engine::Scenes::Load(INITIAL_SCENE, Engine::LoadMode::Additive);
    co_await Engine::WaitUntil(
        [&] { return load->IsDone() && Engine::Time::Now() >= earliestEnd; });
    // A load that ends with an error leaves the flag false, and nothing here retries it.
    _isFinished = load->Error().empty();
}

}  // namespace Game
