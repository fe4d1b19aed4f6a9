/*
 * Builds the world that the unit tests share and offers short ways to put units into it. The
 * constructor registers types and content, binds services, lets the scene's installers add theirs
 * and then starts the container. The helpers go through the same services that the tests resolve,
 * so units made here and there are alike.
 */
#include "units/units_test.h"

#include "app/game_types.h"
#include "app/installers/pool_installer.h"
#include "engine/scene/installer.h"
#include "flow/audio/audio_controller.h"
#include "flow/haptics/vibrations_service.h"
#include "flow/shop/shop_data_storage.h"
#include "foundation/logging/log_service.h"
#include "foundation/ticks/update_service.h"
#include "ui/settings/settings_controller.h"
#include "units/input/input_handler.h"
#include "units/input/input_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/names/names_service.h"
#include "units/player/player_input_service.h"
#include "units/sight/field_of_view_service.h"

namespace Testing {

using namespace Game;

UnitsTest::UnitsTest() {
    RegisterGameTypes(Engine::TypeTable::Get());
    Engine::Content& content = Engine::Content::Get();
    // Content is added before anything below loads it: names.json is read while the services are
    // being bound.
    content.Add("paint.json", R"({"name": "TestPaint"})");
    content.Add("configs/asset_group_collection.json", R"({"groups": [
        {"group": "Material", "infos": [{"id": "paint", "reference": "paint.json"}]}]})");
    content.Add("names.json", R"({"names": ["Ada", "Bo", "Ada", "Cy"]})");

    Engine::Container& services = Services();
    PoolInstaller::InstallBindings(services);
    Engine::BindNewComponent<UpdateService>(services).As<IUpdater, IFixedUpdater>();
    services.Bind<EngineLogService>().As<ILogService>();
    services.Bind<VibrationsService>().As<IVibrationsService>();
    services.Bind<SettingsController>();
    services.Bind<GameModProvider>().As<IGameModProvider>();
    services.Bind<FieldOfViewService>().As<IFieldOfViewService>();
    services.Bind<NamesService>(Engine::LoadAsset<NameCollection>("names.json"))
        .As<INamesService>();
    services.Bind<ShopDataStorage>(Engine::LoadAsset<ShopConfig>("unit_fixtures/shop.json"));
    // Bound by reference, so a test can fill the lists after the services have started. The
    // destructor calls Quit before the members go, which keeps the items alive for as long as the
    // services run.
    services.BindReference<IRepairItemService>(repairItems);
    services.Bind<PlayerService>().As<IPlayerService>();
    services.Bind<PlayerInputService>().As<IPlayerInputService, ISpeedRatio>();

    // The distances of 2 and 10 m set here are what the vignette test relies on.
    const Engine::SceneObject& installers = Spawn(R"({
        "components": {
            "ResourceInstaller": {"preloadConfig": {}},
            "PostProcessorInstaller": {
                "config": "configs/post_processing/post_processing_config.json",
                "processingUpdateConfig": {"activationDistanceToPlayer": {"min": 2, "max": 10}}}},
        "children": [{"template": "templates/main/audio.json"},
                     {"template": "unit_fixtures/installer.json"}]})");
    // Covers the installers on the root as well as those the child templates bring. All of them
    // must have bound their services before Start.
    for (Engine::Installer* installer : installers.GetComponentsInChildren<Engine::Installer>()) {
        installer->InstallBindings(services);
    }
    services.Start();
    RunFrames(2);
}

UnitId UnitsTest::AddVictim(Vec3 position, const std::string& config) {
    return Get<IVictimService>().Create(config, position, Quat::Identity);
}

UnitId UnitsTest::AddHunter(Vec3 position) {
    return Get<IHunterService>().Create("hunter", position, Quat::Identity);
}

UnitId UnitsTest::AddPlayer(GameMode role, Vec3 position) {
    // The mode goes first because Create takes no role of its own.
    Get<IGameModProvider>().SetMode(role);
    Get<IPlayerService>().Create(position, Quat::Identity);
    return Get<IPlayerService>().PlayerId();
}

Engine::SceneObject& UnitsTest::ViewOf(UnitId unitId) {
    // The search passes over inactive views, so one that was released is not found.
    for (const UnitView* view : Engine::FindObjectsOfType<UnitView>()) {
        if (view->Id() == unitId) {
            return view->GetObject();
        }
    }
    throw std::runtime_error("No active view has the id " + unitId.ToString());
}

}  // namespace Testing

// GoogleTest finds this through the namespace of UnitId and prints the number in failure messages.
// It has to stay in Game for that.
void Game::PrintTo(UnitId unitId, std::ostream* stream) {
    *stream << "unit " << unitId.value;
}
