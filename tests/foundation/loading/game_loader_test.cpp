/*
 * Runs the loading scene through simulated frames and checks when Main appears relative to the
 * bar, the wait operations and the loader's finished flag. The fixture registers the foundation
 * types and an empty Main scene first, since the scenes loaded by the tests are built from them.
 * Each test then advances time in steps and looks at the state between them, so the durations are
 * tied to the loader's timing.
 */
#include "foundation/loading/game_loader.h"

#include "engine/scene/scene.h"
#include "foundation/foundation_types.h"
#include "foundation/loading/additive_game_loader.h"
#include "support/engine_test.h"

namespace Game {
namespace {

namespace Scenes = Engine::Scenes;

// Stays unfinished until a test calls Finish, which is made public here, and counts how often the
// loader activates it.
class Gate final : public Loading::WaitOperation {
public:
    void Activate() override { ++activations; }
    using WaitOperation::Finish;

    int activations = 0;
};

class GameLoaderTest : public Testing::EngineTest {
public:
    GameLoaderTest() {
        RegisterFoundationTypes(Engine::TypeTable::Get());
        Engine::TypeTable::Get().Add<Gate>();
        Engine::Content::Get().Add("scenes/main.json", "{}");
    }
};

TEST_F(GameLoaderTest, TheLoadingSceneFillsItsBarAndGivesWayToMain) {
    Scenes::Load(0);
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("LoadGame"); }));
    const auto& fill = Scenes::Find("LoadGame")
                           ->Roots()[0]
                           ->GetObject()
                           .Find("Fill")
                           ->RequireComponent<Engine::Image>();

    ASSERT_TRUE(RunUntil([&] { return fill.FillAmount() > 0.4f; }));
    // Catching the bar between 0.4 and 0.5 shows that it grows in small steps instead of jumping
    // to full.
    EXPECT_LT(fill.FillAmount(), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return fill.FillAmount() == 1.0f; }));
    EXPECT_EQ(Scenes::Find("Main"), nullptr);

    // Main is still absent on the frame the bar fills; the switch takes a few more frames.
    RunFrames(3);
    EXPECT_NE(Scenes::Find("Main"), nullptr);
    EXPECT_EQ(Scenes::Find("LoadGame"), nullptr);
}

TEST_F(GameLoaderTest, WaitOperationsHoldTheNextSceneBack) {
    Gate& gate = Spawn(R"({"components": {"Image": {}, "Gate": {},
        "GameLoader": {"minLoadingTime": 3, "fill": ".", "waitOperations": ["."]}}})")
                     .RequireComponent<Gate>();
    RunSeconds(1.5);
    // Half of the minimum time of 3 seconds has passed, so the bar stands at 1.5 / 3 = 0.5.
    EXPECT_NEAR(gate.GetComponent<Engine::Image>()->FillAmount(), 0.5f, 0.02f);
    // At 6.5 seconds the minimum time is long over, so the unfinished gate alone keeps Main away.
    // It must have been activated once, not once per frame.
    RunSeconds(5);
    EXPECT_EQ(gate.activations, 1);
    EXPECT_EQ(Scenes::Find("Main"), nullptr);

    gate.Finish();
    RunFrames(2);
    EXPECT_NE(Scenes::Find("Main"), nullptr);
}

TEST_F(GameLoaderTest, TheAdditiveLoaderLeavesItsOwnSceneLoaded) {
    Engine::Content::Get().Add("scenes/load_game.json",
                               R"({"components": {"AdditiveGameLoader": {}}})");
    Scenes::Load(0);
    RunSeconds(1);
    EXPECT_NE(Scenes::Find("Main"), nullptr);
    const GameLoader* loader = Engine::FindObjectOfType<GameLoader>();
    ASSERT_NE(loader, nullptr);
    // Main is already present after one second, while the loader lives on and reports that it is
    // finished only later.
    EXPECT_FALSE(loader->IsFinished());

    RunSeconds(1.2);
    EXPECT_TRUE(loader->IsFinished());
}

}  // namespace
}  // namespace Game
