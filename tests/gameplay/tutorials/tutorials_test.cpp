/*
 * Drives the in-match tutorials by calling them directly and checks what they show, when they stop
 * the clock and what counts as completion. BoosterTutorialTest subscribes to the tutorial's step
 * signal and collects the step numbers in `shown`, while TapAndWait pushes both the tutorial and
 * the clock on. The remaining tests use the plain match fixture and work on services or on small
 * scenes spawned from JSON.
 */
#include "flow/chapters/chapter_service.h"
#include "flow/wallet/player_data_storage.h"
#include "foundation/saves/data_saver.h"
#include "gameplay/portals/portal_fixture.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/repair/items/exit_doors.h"
#include "gameplay/tutorials/power_ups_tutorial.h"
#include "gameplay/tutorials/tutorial_controller.h"
#include "gameplay/tutorials/tutorial_panels.h"
#include "gameplay/tutorials/tutorial_victim.h"
#include "gameplay/tutorials/unlock_new_chapter_tutorial.h"
#include "ui/framework/screens_service.h"
#include "ui/screens/tutorial/tutorial_screen_data.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoosterTutorialTest : public PortalTest {
protected:
    static constexpr double StepTime = 8.0;

    void SetUp() override {
        // The subscription is in place before a test body makes its first tap, so `shown` holds
        // the steps of the whole test.
        PortalTest::SetUp();
        Tutorial().OnStepActivated.Subscribe(
            this, [this](int index, const std::string&) { shown.push_back(index); });
    }

    static PowerUpsTutorial& Tutorial() { return Get<PowerUpsTutorial>(); }
    // A clock that is merely slowed does not count as paused: the scale has to be exactly 0.
    static bool IsPaused() { return Engine::Time::Scale() == 0.0f; }

    // NextStep stands in for the player's tap. The wait runs 0.3 seconds past StepTime, so a step
    // due 8 seconds after the tap is already up on return.
    void TapAndWait() {
        Tutorial().NextStep();
        RunSeconds(StepTime + 0.3);
    }

    std::vector<int> shown;
};

TEST_F(BoosterTutorialTest, EachStepHoldsTimeUntilItsTap) {
    // The first tap brings up step 1 and the second step 2, each with time stopped. The third tap,
    // after the loop, finds no step left, so time runs on and the tutorial is complete.
    for (int step = 1; step <= 2; ++step) {
        TapAndWait();
        EXPECT_TRUE(IsPaused());
        EXPECT_FALSE(Tutorial().IsCompleted());
    }
    TapAndWait();
    EXPECT_THAT(shown, ElementsAre(1, 2));
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(DataSaver::GetIntProperty("Victim_PowerUpsTutorial_Completed"), 1);
    // Completion belongs to the game mode. It was saved under a key for Victim, so the same
    // tutorial reads as not completed once the mode is Hunter.
    Get<IGameModProvider>().SetMode(GameMode::Hunter);
    EXPECT_FALSE(Tutorial().IsCompleted());
    Get<IGameModProvider>().SetMode(GameMode::Victim);
}

TEST_F(BoosterTutorialTest, AStepWithoutStockIsSkipped) {
    // One use empties the Speed stock, which takes step 1 out, so the first tap leads straight to
    // step 2.
    Get<PowerUpsDataStorage>().TryUsePowerUp(PowerUpType::Speed);
    TapAndWait();
    EXPECT_THAT(shown, ElementsAre(2));
}

TEST_F(BoosterTutorialTest, WithoutAnyStockItIsOver) {
    // Taking one from every booster leaves nothing to teach: the first tap completes the tutorial
    // without stopping the clock.
    Get<PowerUpsDataStorage>().AddAll(-1);
    TapAndWait();
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(Tutorial().IsCompleted());
}

TEST_F(BoosterTutorialTest, AStepWaitsForATransitToEnd) {
    Tutorial().NextStep();
    // The portal is entered 7.5 seconds after the tap. At 8.5 seconds the step is overdue but held
    // back by the transit; by 9.5 seconds the transit is over and the step has paused the game.
    RunSeconds(StepTime - 0.5);
    EnterPortal();
    RunSeconds(1.0);
    EXPECT_THAT(shown, IsEmpty());
    RunSeconds(1.0);
    EXPECT_TRUE(IsPaused());
    EXPECT_FALSE(IsInTransit());
}

TEST_F(BoosterTutorialTest, ALossDropsTheComingStep) {
    Tutorial().NextStep();
    Kill(Player());
    RunSeconds(StepTime + 1.0);
    EXPECT_THAT(shown, IsEmpty());
    // Neither may hold: a loss cancels the pending step, but it does not count as having finished
    // the tutorial.
    EXPECT_FALSE(IsPaused() || Tutorial().IsCompleted());
}

using TutorialsTest = MatchTest;

TEST_F(TutorialsTest, TheChapterTutorialNeedsFiveKeysAndEndsWithTheUnlock) {
    auto& tutorial = Get<UnlockNewChapterTutorial>();
    auto& chapters = Get<ChaptersLevelsDataHolder>();
    // Completes the five levels of chapter 0. The position is set first because SaveCompletedLevel
    // takes no level of its own.
    for (int level = 0; level < 5; ++level) {
        chapters.UpdateCurrentLevelsPosition(0, level);
        chapters.SaveCompletedLevel();
    }
    // Keys come in one at a time with an attempt after each, so attempts 1 to 4 must leave the
    // screen shut and the fifth must open it.
    for (int keys = 1; keys <= 5; ++keys) {
        Get<PlayerDataStorage>().AddConsumable(PlayerDataStorage::GetKeysUpdateData(1), false);
        tutorial.TryActivate();
        EXPECT_EQ(Get<IScreensService>().IsOpened<TutorialScreenData>(), keys == 5);
    }
    // Opening the screen is not completion. The tutorial only stops offering itself, and the
    // unlock below is what completes it.
    EXPECT_FALSE(tutorial.CanShow() || tutorial.IsCompleted());

    Get<IChapterService>().NextChapter();
    ASSERT_TRUE(Get<IChapterService>().TryUnlockNextChapter());
    EXPECT_TRUE(tutorial.IsCompleted());
}

TEST_F(TutorialsTest, TheFirstLevelTutorialGoesThroughItsStepsAndNoFurther) {
    // Both hints start inactive, so a hint found active was switched on by the tutorial.
    Engine::SceneObject& panel = Spawn(R"({
        "components": {"TutorialPanel": {"rotateCameraView": "Turn", "movementView": "Move"}},
        "children": [{"name": "Turn", "active": false}, {"name": "Move", "active": false}]})");
    const auto shownHints = [&] {
        return std::pair(panel.Find("Turn")->IsActiveSelf(), panel.Find("Move")->IsActiveSelf());
    };
    int activations = 0;
    auto& controller = Get<TutorialController>();
    controller.Setup(panel.RequireComponent<TutorialPanel>(), [&] { ++activations; });

    controller.EnterStep();
    EXPECT_EQ(shownHints(), std::pair(true, false));
    // Step 1 swaps the turn hint for the movement hint, and steps 2 to 4 show neither. The
    // callback given to Setup still runs just once over all of them.
    for (int step = 1; step <= 4; ++step) {
        controller.NextStep();
        RunSeconds(0.6);
        EXPECT_EQ(shownHints(), std::pair(false, step == 1));
    }
    EXPECT_EQ(activations, 1);
    controller.Complete();
    // A storage object made on the spot is asked, so the end of the tutorial has to be visible
    // outside the controller.
    EXPECT_EQ(TutorialInfoDataStorage().CurrentPartInfo(), nullptr);
}

TEST_F(TutorialsTest, TheTutorialVictimRunsAndIsThrownAndTheDoorShuts) {
    Engine::SceneObject& stage = Spawn(R"({"position": [200, 0, 0], "children": [
        {"name": "Goal", "position": [3, 0, 0]},
        {"name": "Blow", "active": false},
        {"template": "templates/repair/exit_door.json", "position": [0, 0, -5]},
        {"template": "templates/ragdolls/victim.json", "name": "Actor", "components": {
            "Animator": {"controller": "animators/units/body.json",
                         "model": "models/characters/janitor.glb"},
            "RagdollController": {"root": "Hips", "animator": ".", "chest": "Chest"},
            "TutorialVictim": {"targetMovePoint": "Goal", "takeDamageEffect": "Blow",
                               "door": "ExitDoor"}}}]})");
    // The door's angle is measured from its unrotated pose: about 110 degrees is open and 0 is
    // shut.
    const Engine::Transform& leaf = stage.Find("door")->GetTransform();
    const Engine::Transform& chest = stage.Find("Chest")->GetTransform();
    stage.GetComponentInChildren<DoorRepairItem>()->Open();
    RunSeconds(2.1);
    // The goal lies at 200 + 3 = 203 on the x axis, and the victim has 2.1 seconds to run there.
    EXPECT_NEAR(chest.Position().x, Yard.x + 3.0f, 0.3f);
    EXPECT_NEAR(Angle(leaf.LocalRotation(), Quat::Identity), 110.0f, 1.0f);

    // The blow is the only trigger here. It must throw the body forward along z, leave the chest
    // near the ground and also shut the door that was opened above.
    stage.GetComponentInChildren<TutorialVictim>()->TakeDamage(Vec3::Forward);
    RunSeconds(2.0);
    EXPECT_GT(chest.Position().z, 1.0f);
    EXPECT_LT(chest.Position().y, 0.5f);
    EXPECT_NEAR(Angle(leaf.LocalRotation(), Quat::Identity), 0.0f, 1.0f);
}

}  // namespace
}  // namespace Game
