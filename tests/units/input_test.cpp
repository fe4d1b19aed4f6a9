/*
 * Feeds simulated fingers and keys through the HUD controls and checks the movement and look that
 * come out for the player. The fixture spawns a small HUD, adds a running victim, installs the
 * controls in the input handler and enables input. Press and Release then act as finger 0 on the
 * stick, each followed by a frame so that the change is processed. Expected velocities are in
 * world space and follow from the run speed of 3.
 */
#include "engine/input/input.h"

#include "engine/canvas/controls/joystick.h"
#include "ui/settings/settings_controller.h"
#include "units/input/input_service.h"
#include "units/input/rotation_input_view.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_input_service.h"
#include "units/skins/skin_services.h"
#include "units/units_test.h"

namespace Game {
namespace {

using Engine::Input;
using Engine::Key;
using testing::ElementsAre;
using Testing::IsNear;

// Being an Owner ties its subscription to its lifetime, which lets a test destroy one without
// unsubscribing it.
struct MoveRecorder final : IMoveListener, Engine::Owner {
    void OnMove(Vec2 direction) override { moves.push_back(direction); }

    std::vector<Vec2> moves;
};

/// The player is a victim that runs at 3 m/s, with the HUD's controls installed.
class PlayerInputTest : public Testing::UnitsTest {
protected:
    PlayerInputTest() {
        Get<IUnitNavigationService>().SwitchToRunSpeed(player);
        // Called from the constructor body, when the HUD, stick and handler members below are
        // already initialized; their order of declaration matters.
        Install();
        Get<IInputService>().Enable();
        RunFrames();
    }

    void Install() {
        handler.Install(stick, hud.Find("Spare")->RequireComponent<Engine::Joystick>(),
                        *hud.GetComponentInChildren<RotationInputView>());
    }

    void Press(Vec2 axes) {
        Input::Get().PointerDown(0, stick.ScreenPointOf(axes));
        RunFrames();
    }

    void Release() {
        // The finger is lifted at the centre of the stick, whatever the tilt was.
        Input::Get().PointerUp(0, stick.ScreenPointOf({}));
        RunFrames();
    }

    Engine::SceneObject& hud = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Look", "components": {"Image": {}, "RotationInputView": {}}},
        {"name": "Stick", "components": {"RectTransform": {"size": [200, 200]}, "Image": {},
                                         "Joystick": {"base": "Base"}},
         "children": [{"name": "Base", "components": {"RectTransform": {}}}]},
        {"name": "Spare", "active": false, "components": {"Joystick": {"base": "Base"}},
         "children": [{"name": "Base", "components": {"RectTransform": {}}}]}]})");
    Engine::Joystick& stick = hud.Find("Stick")->RequireComponent<Engine::Joystick>();
    InputHandler& handler = Get<InputHandler>();
    const UnitId player = AddPlayer(GameMode::Victim);
    IPlayerInputService& input = Get<IPlayerInputService>();
};

TEST_F(PlayerInputTest, TheStickIsEasedBoostedAtTheRimAndTurnedWithTheUnit) {
    // A half tilt is eased to 3 * (1 - cos 45°) = 0.879. At 0.9 the eased 2.531 is boosted by 1.25
    // to 3.163, and at the rim the full 3 becomes 4.5. In the last case a yaw of 90 degrees turns
    // forward into +x.
    const struct {
        Vec2 axes;
        float yaw;
        Vec3 move;
    } cases[] = {
        {{1, 0}, 0, {4.5f, 0, 0}},
        {{0.5f, 0}, 0, {0.879f, 0, 0}},
        {{0, -0.9f}, 0, {0, 0, -3.163f}},
        {{0, 1}, 90, {4.5f, 0, 0}},
    };
    for (const auto& [axes, yaw, move] : cases) {
        Get<IUnitRotationService>().SetRotation(player, Quat::Euler(0, yaw, 0));
        Press(axes);
        EXPECT_THAT(input.MoveDirection(), IsNear(move, 0.01f));
        // The ratio is measured against 4.5, the boosted speed at the rim, so a full tilt gives 1.
        EXPECT_NEAR(Get<ISpeedRatio>().Ratio(), move.Length() / 4.5f, 0.01f);
        Release();
        EXPECT_EQ(Get<ISpeedRatio>().Ratio(), 0.0f);
    }
}

TEST_F(PlayerInputTest, ASwingCapsTheSpeed) {
    Get<IUnitNavigationService>().ModifySpeed(player, 2.0f);
    // Doubled to 6 and boosted at the rim, the speed would be 9; slow motion holds it at 4.5.
    Get<IUnitNavigationService>().SetSlowMotion(player, true);
    Press({0, 1});
    EXPECT_THAT(input.MoveDirection(), IsNear(Vec3{0, 0, 4.5f}, 0.01f));
}

TEST_F(PlayerInputTest, AFingerOnTheCentreStandsStill) {
    // A full tilt comes first, so that a direction left over from it would show in the second
    // press.
    Press({0, 1});
    Release();
    Press({0, 0});
    EXPECT_TRUE(handler.IsDown());
    EXPECT_EQ(input.MoveDirection(), Vec3::Zero);
}

TEST_F(PlayerInputTest, UninstallingLetsGoAndDeadListenersAreSkipped) {
    auto gone = std::make_unique<MoveRecorder>();
    MoveRecorder listener;
    Get<IInputService>().Subscribe(*gone, false);
    Get<IInputService>().Subscribe(listener, true);
    // Destroyed while still subscribed: the press that follows must pass it over and still reach
    // the other listener.
    gone.reset();
    Press({0, 1});
    handler.Uninstall();
    RunFrames(3);
    EXPECT_FALSE(handler.IsDown());
    // The last zero comes from Uninstall, as the finger is never lifted, and the extra frames add
    // no more moves.
    EXPECT_THAT(listener.moves, ElementsAre(Vec2::Zero, IsNear(Vec2::Up, 0.01f), Vec2::Zero));
}

TEST_F(PlayerInputTest, KeysMoveWhileADragLooksAndTheStickStillWorks) {
    std::vector<Vec2> looks;
    input.OnLookInputChanged.Subscribe(this, [&](Vec2 look) { looks.push_back(look); });
    Get<SettingsController>().UpdateSensitivity(0.5f);
    Input::Get().KeyDown(Key::A);
    // A second finger, away from the stick, does the looking. Its move from (1000, 400) to (1010,
    // 396) arrives as (10, -4) at this sensitivity.
    Input::Get().PointerDown(1, {1000, 400});
    Input::Get().PointerMove(1, {1010, 396});
    RunFrames();
    EXPECT_THAT(input.MoveDirection(), IsNear(Vec3{-4.5f, 0, 0}, 0.01f));
    EXPECT_THAT(looks, ElementsAre(Vec2{10, -4}));

    Press({0, 1});
    // The stick is already held when the key goes up, so letting go of the key must not stop the
    // movement but hand it to the stick.
    Input::Get().KeyUp(Key::A);
    RunFrames();
    EXPECT_TRUE(handler.IsDown());
    EXPECT_THAT(input.MoveDirection(), IsNear(Vec3{0, 0, 4.5f}, 0.01f));
    Release();
    EXPECT_FALSE(handler.IsDown());

    Get<IInputService>().Disable();
    // Calling the handler directly skips the pointer, so it is the disabled service that keeps the
    // look from being announced.
    handler.Rotate({5, 5});
    EXPECT_EQ(looks.size(), 1u);
}

TEST_F(PlayerInputTest, LookingTurnsTheBodyAndPitchesTheHeadWithinLimits) {
    auto& rotation = Get<IUnitRotationService>();
    auto& skins = Get<IUnitSkinService>();
    rotation.RotateTo(player, {30, 100});
    // 330 degrees is -30: the 100 asked for stops at 30 upwards. The opposite way it stops at 40.
    EXPECT_NEAR(skins.GetCameraFollow(player).LocalEulerAngles().x, 330.0f, 0.01f);
    rotation.RotateTo(player, {30, -100});
    EXPECT_NEAR(skins.GetCameraFollow(player).LocalEulerAngles().x, 40.0f, 0.01f);

    // Without a skin the body must still turn: three turns of 30 degrees make 90, so forward
    // becomes right.
    skins.SwitchSkinType(player, SkinType::None);
    rotation.RotateTo(player, {30, 20});
    EXPECT_THAT(rotation.GetRotation(player) * Vec3::Forward, IsNear(Vec3::Right, 0.01f));
}

}  // namespace
}  // namespace Game
