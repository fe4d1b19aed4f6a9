/*
 * Switches between virtual cameras by name and checks which camera rigs are active afterwards. A
 * holder lists two cameras, Menu and Game, while Finish is a valid name without a camera and
 * serves as the missing case.
 */
#include "flow/cameras/cameras_switcher.h"

#include "flow/flow_types.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CamerasSwitcherTest : public Testing::EngineTest {
protected:
    CamerasSwitcherTest() {
        RegisterFlowTypes(Engine::TypeTable::Get());
        _root = Spawn(R"({
            "components": {"CamerasHolder": {"cameras": ["Menu", "Game"]}},
            "children": [
                {"name": "Menu", "components": {"CameraRig": {}, "VirtualCamera": {"name": "Menu"}}},
                {"name": "Game", "components": {"CameraRig": {}, "VirtualCamera": {"name": "Game"}}}
            ]})");
        // Bound before the switcher is spawned, so the holder is available when the switcher is
        // built.
        Services().BindReference(_root->RequireComponent<CamerasHolder>());
        _switcher = Spawn(R"({"components": {"CamerasSwitcher": {"deactivateAllOnStart": true}}})")
                        .RequireComponent<CamerasSwitcher>();
        _switcher->Initialize();
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The search leaves out rigs on inactive objects, so the names are those of the cameras
        // being shown.
        for (const auto* rig : _root->GetComponentsInChildren<Engine::CameraRig>()) {
            names.push_back(rig->GetObject().Name());
        }
        return names;
    }

    Engine::Handle<Engine::SceneObject> _root;
    Engine::Handle<CamerasSwitcher> _switcher;
};

TEST_F(CamerasSwitcherTest, ShowsOneCameraAtATime) {
    EXPECT_THAT(Shown(), IsEmpty());
    _switcher->Switch(CameraName::Menu);
    _switcher->Switch(CameraName::Game);
    EXPECT_THAT(Shown(), ElementsAre("Game"));
    EXPECT_EQ(_switcher->GetCamera(CameraName::Menu).GetObject().Name(), "Menu");

    // Switching to a name without a camera hides the current one and does not fail; asking for
    // that camera does, with its name in the message.
    _switcher->Switch(CameraName::Finish);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Testing::ErrorOf([&] { _switcher->GetCamera(CameraName::Finish); }),
                testing::HasSubstr("Finish"));
}

TEST_F(CamerasSwitcherTest, HidingOtherCamerasKeepsTheCurrentOne) {
    _switcher->Switch(CameraName::Game);
    // Finish has no camera here, and hiding it must do no harm.
    _switcher->HideCameras({CameraName::Menu, CameraName::Finish});
    EXPECT_THAT(Shown(), ElementsAre("Game"));
    // A camera hidden before can be shown again.
    _switcher->Switch(CameraName::Menu);
    EXPECT_THAT(Shown(), ElementsAre("Menu"));
    // Hiding the current camera puts no other in its place.
    _switcher->HideCameras({CameraName::Menu});
    EXPECT_THAT(Shown(), IsEmpty());
}

}  // namespace
}  // namespace Game
