/*
 * Exercises the small components of a character one at a time, in a scene loaded from JSON:
 * painting, named points, the attack hand, level progress and stick movement. The fixture
 * registers the unit types, and each test loads its own objects, fetches the components and calls
 * them directly. Results are read from renderers and transforms after running frames where time
 * matters.
 */
#include "foundation/ticks/updater.h"
#include "support/one_scene_test.h"
#include "units/characters/character_parts.h"
#include "units/characters/character_points.h"
#include "units/characters/joystick_movement_control.h"
#include "units/characters/painter.h"
#include "units/unit_types.h"

namespace Game {
namespace {

using Testing::IsNear;

struct CharactersTest : Testing::OneSceneTest {
    CharactersTest() { RegisterUnitTypes(Engine::TypeTable::Get()); }
};

TEST_F(CharactersTest, APainterReachesTheDeadColourAndRestoresTheFirst) {
    Load(R"({"components": {
        "MeshRenderer": {"mesh": "cube", "material": {"properties": {"_BaseColor": "#ff0000"}}},
        "Painter": {"smoothPaintDuration": 0.5, "pickDefaultColorFromRenderer": true,
                    "deadColor": "#0000ff", "pairs": [{"renderer": "."}]}}})");
    auto& painter = Get<Painter>();
    painter.Initialize();
    const auto color = [this] { return Get<Engine::Renderer>().ColorOf(0); };
    RunFrames();
    // Both ways of painting must pass the same checks. Reset at the end of the pass gives the
    // second one the red start again.
    for (const auto paint : {&Painter::PaintSmooth, &Painter::PaintSmoothTween}) {
        (painter.*paint)();
        RunSeconds(0.25);
        // Halfway through the 0.5 s, blue may lie between 0.4 and 0.8, which leaves room for
        // easing.
        EXPECT_NEAR(color().b, 0.6f, 0.2f);
        RunSeconds(0.3);
        EXPECT_EQ(color(), (Color{0, 0, 1, 1}));
        painter.Reset();
    }
    painter.SetOpacity(0.25f);
    EXPECT_EQ(color(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(CharactersTest, TheSmallPartsFindTheirPlaces) {
    Load(R"({"position": [1, 0, 0], "children": [{"name": "Paw"}], "components": {
        "CharacterPoints": {"points": [{"name": "LeftHand", "transform": "Paw"}]},
        "AttackHand": {"hand": "Paw", "container": "."}, "Hands": {"glow": ["Paw"]},
        "HunterLevelProgression": {}, "PowerUpsController": {}}})");
    auto& points = Get<CharacterPoints>();
    points.Initialize();
    Get<AttackHand>().SetPosition({3, 1, 0});
    // The container stands at x = 1, so the world position (3, 1, 0) becomes (2, 1, 0) locally.
    EXPECT_EQ(points[CharacterPointName::LeftHand]->LocalPosition(), (Vec3{2, 1, 0}));
    EXPECT_EQ(points[CharacterPointName::Head], nullptr);

    auto& progression = Get<HunterLevelProgression>();
    progression.SetVictimsCount(5);
    progression.LevelUp();
    progression.LevelUp();
    // Two level-ups with a count of five give 0.5, not 2/5 = 0.4.
    EXPECT_EQ(progression.Ratio(), 0.5f);
}

TEST_F(CharactersTest, TheStickMoverTurnsAndWalksOnlyOnDrags) {
    struct : IUpdater {
    } updater;
    InputHandler input(updater);
    Services().BindReference(input);
    // The view has to be registered before Load meets its name in the JSON.
    Engine::TypeTable::Get().Add<JoystickView>();
    Load(R"({"children": [{"name": "Knob"}], "components": {
        "CharacterController": {}, "CameraNoise": {}, "JoystickView": {"moveCircle": "Knob"},
        "JoystickMovementControl": {"moveSpeed": 180, "rotationSpeed": 600, "camera": ".", "joystickView": "."}}})");
    RunFrames();
    input.OnDrag({.MovementDirection = {0.5f, 0}});
    EXPECT_EQ(Get<Engine::CameraNoise>().AmplitudeGain(), 1.0f);
    // Half a tilt moves the knob 40 units.
    EXPECT_EQ(At("Knob").LocalPosition().x, 40.0f);
    input.OnUp({});
    EXPECT_EQ(Get<Engine::CameraNoise>().AmplitudeGain(), 0.5f);

    Get<JoystickMovementControl>().SetEnabled(false);
    input.OnDrag({.MovementDirection = {0, 1}});
    RunFrames(10);
    // The 0.05 along x comes from the first drag alone: the upward drag after disabling adds
    // nothing along z, and neither do the ten frames. Height is left out of the comparison.
    EXPECT_THAT(At(".").Position().XZ(), IsNear(Vec2{0.05f, 0}, 0.001f));
}

}  // namespace
}  // namespace Game
