/*
 * Builds a match without the lobby, the game's states or its result screens, so that units can be
 * tested by themselves. The constructor loads a main scene whose installer binds the services,
 * then a level or a bare hall is loaded beside it and units are added. Loading a scene and adding
 * a unit both run the game until they are done, so the next call can rely on them. Scenes written
 * here as text are first put into the content under a path and then loaded like the shipped ones.
 */
#include "behaviours/match_fixture.h"

#include "app/game_types.h"
#include "app/installers/enemy_installer.h"
#include "app/installers/navigation_installer.h"
#include "app/installers/player_installer.h"
#include "app/installers/pool_installer.h"
#include "engine/canvas/controls/joystick.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "flow/audio/audio_controller.h"
#include "flow/audio/audio_mixer_controller.h"
#include "flow/cameras/cameras_holder.h"
#include "flow/cameras/cameras_switcher.h"
#include "flow/haptics/vibrations_service.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/shop/shop_config.h"
#include "flow/shop/shop_data_storage.h"
#include "foundation/logging/log_service.h"
#include "foundation/ticks/update_service.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/repair/repair_item.h"
#include "gameplay/repair/repair_item_service.h"
#include "gameplay/repair/repair_items_holder.h"
#include "ui/settings/settings_controller.h"
#include "units/enemies/enemy_service.h"
#include "units/health/unit_health_service.h"
#include "units/input/input_handler.h"
#include "units/input/input_service.h"
#include "units/input/rotation_input_view.h"
#include "units/movement/unit_navigation_service.h"
#include "units/names/names_service.h"
#include "units/player/player_behaviour_service.h"
#include "units/player/player_service.h"
#include "units/sight/field_of_view_service.h"
#include "units/skins/skin_services.h"

namespace Game {
namespace {

// Lies within the floating joystick's area, which is the left 40 percent of the screen: 512 of the
// 1280 pixels set in EnableControls.
constexpr Vec2 StickCentre{200.0f, 200.0f};

/// What units need of the rest of the game.
class MatchInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        // The cameras are looked up among the children, so this installer has to sit on the object
        // that the camera template is under, as it does in MatchScene.
        container.BindInstance(Engine::Handle(GetComponentInChildren<CamerasHolder>()));
        container.BindInstance(Engine::Handle(GetComponentInChildren<CamerasSwitcher>()));
        // One component serves both interfaces, so normal and fixed updates come from the same
        // object.
        Engine::BindNewComponent<UpdateService>(container).As<IUpdater, IFixedUpdater>();
        container.Bind<EngineLogService>().As<ILogService>();
        container.Bind<VibrationsService>().As<IVibrationsService>();
        container.Bind<SettingsController>();
        container.Bind<ShopDataStorage>(
            Engine::LoadAsset<ShopConfig>("configs/shop/shop_config.json"));
        container.Bind<NamesService>(Engine::LoadAsset<NameCollection>("configs/units/names.json"))
            .As<INamesService>();
        container.Bind<GameplayEvents>();
        // Holds the role, which AddPlayer sets before it creates the player.
        container.Bind<GameModProvider>().As<IGameModProvider>();
        container.Bind<RepairItemService>().As<IRepairItemService>();
        container.Bind<FieldOfViewService>().As<IFieldOfViewService>();
        PoolInstaller::InstallBindings(container);
        PlayerInstaller::InstallBindings(container);
        EnemyInstaller::InstallBindings(container);
        NavigationInstaller::InstallBindings(container);
    }
};

constexpr const char* MatchScene = R"({
  "components": {
    "MatchInstaller": {}, "PoolManager": {},
    "ResourceInstaller": {"preloadConfig": "configs/preload_resources_config.json"}
  },
  "children": [
    {"template": "templates/main/audio.json"},
    {"template": "templates/main/cameras.json"},
    {"template": "templates/main/post_processing.json"},
    {"template": "templates/main/units.json"}
  ]
})";

// The ground's top is at height 0, as its box is 1 high and centred at -0.5. The walls are 1 thick
// and centred 15.5 from the middle, which leaves a free floor from -15 to 15 both ways.
constexpr const char* Hall = R"({
  "components": {"NavMeshSurface": {"ground": ["Ground"], "obstacles": ["Default"]}},
  "children": [
    {"layer": "Ground", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [32, 1, 32]}}},
    {"position": [15.5, 1.5, 0], "components": {"BoxCollider": {"size": [1, 3, 32]}}},
    {"position": [-15.5, 1.5, 0], "components": {"BoxCollider": {"size": [1, 3, 32]}}},
    {"position": [0, 1.5, 15.5], "components": {"BoxCollider": {"size": [32, 3, 1]}}},
    {"position": [0, 1.5, -15.5], "components": {"BoxCollider": {"size": [32, 3, 1]}}}
  ]
})";

// The order of the joysticks matters: EnableControls takes the floating one as the first and the
// inactive one as the second.
constexpr const char* Controls = R"({
  "template": "templates/ui/kit/screen.json",
  "children": [
    {"template": "templates/ui/kit/element.json", "$anchor": "stretch",
     "components": {"TouchArea": {}, "RotationInputView": {}}},
    {"template": "templates/ui/kit/joystick.json", "$floating": true, "$anchor": [0, 0, 0.4, 1]},
    {"template": "templates/ui/kit/joystick.json", "active": false}
  ]
})";

}  // namespace

MatchFixture::MatchFixture() {
    // The types have to be known before the scene is loaded, since it names its components as
    // text. MatchInstaller exists only in this file and is therefore added separately.
    RegisterGameTypes(Engine::TypeTable::Get());
    Engine::TypeTable::Get().Add<MatchInstaller>();
    Engine::Content::Get().Add("scenes/match.json", MatchScene);
    LoadScene("scenes/match.json", true);
}

// Loads an edited copy of the level, stored under the same path, so a later load of that path gets
// the edited one too. The returned reference is valid for as long as the scene stays loaded.
GameplayLevelInfo& MatchFixture::LoadLevel(const std::string& path) {
    // Pickups, portals and posters would need the wallet, the flow and the adverts.
    Engine::Json document = *Engine::Content::Get().Document(path);
    for (Engine::Json& group : document["children"].AsArray()) {
        if (group["name"] == Engine::Json("Moving") ||
            group["name"] == Engine::Json("GroundKeys")) {
            // Empties the group but keeps its object, so that references to it in the level still
            // lead somewhere.
            group.Erase("children");
        }
    }
    Engine::Content::Get().Add(path, document.Dump());
    LoadScene(path, false);

    GameplayLevelInfo& level = *Engine::Handle(Engine::FindObjectOfType<GameplayLevelInfo>());
    // The items must be loaded before they can be listed and registered. The door is not among
    // them and is registered on its own below.
    level.RepairItemsHolder().LoadItems(0);
    for (const auto& item : level.RepairItemsHolder().ItemsToRepair()) {
        Get<IRepairItemService>().Register(*item);
    }
    Get<IRepairItemService>().Register(level.Door());
    return level;
}

void MatchFixture::LoadHall() {
    Engine::Content::Get().Add("levels/hall.json", Hall);
    LoadScene("levels/hall.json", false);
}

UnitId MatchFixture::AddVictim(Vec3 position, float yaw) {
    return AwaitSkin(Get<IEnemyService>().CreateVictim(position, Quat::Euler(0, yaw, 0)));
}

UnitId MatchFixture::AddHunter(Vec3 position, float yaw, const std::string& id) {
    return AwaitSkin(Get<IEnemyService>().CreateHunter(id, position, Quat::Euler(0, yaw, 0)));
}

UnitId MatchFixture::AddPlayer(GameMode role, Vec3 position, float yaw) {
    // The role has to be set first, because the player is created without being told it.
    Get<IGameModProvider>().SetMode(role);
    Get<IPlayerService>().Create(position, Quat::Euler(0, yaw, 0));
    return AwaitSkin(Get<IPlayerService>().PlayerId());
}

void MatchFixture::EnableControls() {
    // Fixes the size before the controls are made, as their anchors and StickCentre both depend on
    // it.
    Engine::Screen::Get().Resize(1280, 720);
    Engine::SceneObject& controls = Spawn(Controls);
    // The second joystick is inactive. A plain search would pass over it, and sticks[1] would be
    // out of range.
    const auto sticks =
        controls.GetComponentsInChildren<Engine::Joystick>(Engine::Search::IncludeInactive);
    Get<InputHandler>().Install(*sticks[0], *sticks[1],
                                *controls.GetComponentInChildren<RotationInputView>());
    Get<IInputService>().Enable();
    Get<IPlayerBehaviourService>().Enable();
}

// Presses at the centre and lets the game see that before moving, so that the floating stick
// settles there and the move counts as a deflection. Axes of (0, 1) move the pointer from (200,
// 200) to (200, 380). The move takes effect when the test runs on.
void MatchFixture::HoldStick(Vec2 axes) {
    Engine::Input::Get().PointerDown(0, StickCentre);
    RunFrames();
    Engine::Input::Get().PointerMove(0, StickCentre + axes * 180.0f);
}

void MatchFixture::ReleaseStick() {
    Engine::Input::Get().PointerUp(0, StickCentre);
}

Vec3 MatchFixture::PositionOf(UnitId unitId) {
    return Get<IUnitNavigationService>().GetPosition(unitId);
}

// Gives the name of the state's actual type, or an empty string if the unit has no state.
std::string MatchFixture::StateOf(UnitId unitId) {
    const UnitState* state = Get<IUnitBehaviourService>().CurrentState(unitId);
    return state ? Engine::Type::Of(*state).Name() : std::string();
}

void MatchFixture::LoadScene(const std::string& path, bool isMain) {
    const auto load =
        Engine::Scenes::Load(path, isMain ? Engine::LoadMode::Single : Engine::LoadMode::Additive);
    // Throws both on a time-out and on a reported error. The constructor comes through here, where
    // a fatal assertion cannot be used.
    if (!RunUntil([&] { return load->IsDone(); }) || !load->Error().empty()) {
        throw std::runtime_error("Cannot load " + path + ": " + load->Error());
    }
}

UnitId MatchFixture::AwaitSkin(UnitId unitId) {
    // A skin that is not there in time fails the test without ending it, and the caller still gets
    // its unit. A fatal assertion is not possible in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return Get<IUnitSkinService>().AnySkinSelected(unitId); }, 1.0));
    return unitId;
}

}  // namespace Game
