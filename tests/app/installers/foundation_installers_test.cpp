/*
 * Loads a scene that holds just two installers, pointed at the shipped configs, and checks that
 * their services can be resolved and that no errors were logged.
 */
#include "app/game_types.h"
#include "app/installers/pool_installer.h"
#include "engine/scene/installer.h"
#include "foundation/assets/resources_service.h"
#include "foundation/scenes/scene_service.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using FoundationInstallersTest = Testing::EngineTest;

TEST_F(FoundationInstallersTest, StartWithTheShippedConfigs) {
    // Must precede the load: the scene names its components as text, which is looked up among the
    // registered types.
    RegisterGameTypes(Engine::TypeTable::Get());
    PoolInstaller::InstallBindings(Services());
    Engine::Content::Get().Add("scene.json", R"({"components": {
        "ResourceInstaller": {"preloadConfig": "configs/preload_resources_config.json"},
        "SceneServiceInstaller": {"collection": "configs/scene_collection.json"}}})");
    Engine::Scenes::Load("scene.json");
    RunFrames(5);

    EXPECT_TRUE(Engine::Services().TryResolve<IResourcesService>());
    EXPECT_TRUE(Engine::Services().TryResolve<ISceneService>());
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace Game
