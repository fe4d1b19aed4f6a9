/*
 * Checks that the scene service loads by id, keeps track of the order and reports each finished
 * change once. The fixture records load events as "+id" and unload events as "-id" in one list, so
 * their order can be compared directly. Most requests take effect only while frames run, so the
 * tests queue several calls first and then advance the engine.
 */
#include "foundation/scenes/scene_service.h"

#include "foundation/scenes/scene_collection_service.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::ErrorOf;
using testing::HasSubstr;

struct SceneServiceTest : Testing::EngineTest {
    SceneServiceTest() {
        Engine::Content::Get().Add("a.json", "{}");
        Engine::Content::Get().Add("b.json", "{}");
        scenes.OnSceneLoaded.Subscribe(
            this, [this](const std::string& id) { events.push_back("+" + id); });
        scenes.OnSceneUnloaded.Subscribe(
            this, [this](const std::string& id) { events.push_back("-" + id); });
    }

    // Broken has a reference whose content does not exist, and Blank has no reference at all, so
    // they fail at different stages. The collection comes before the service that is constructed
    // from it.
    SceneCollectionService collection{
        *Engine::ConfigReader::Read<SceneCollection>(Engine::Json::Parse(R"({"infos": [
            {"id": "A", "sceneReference": "a.json"}, {"id": "B", "sceneReference": "b.json"},
            {"id": "Broken", "sceneReference": "missing.json"}, {"id": "Blank"}]})"))};
    SceneService scenes{collection};
    std::vector<std::string> events;
};

TEST_F(SceneServiceTest, LoadsEachSceneOnceAndUnloadsTheLatestFirst) {
    scenes.LoadAsync("A");
    // A is still loading at this point. The second request causes no second load, and its task is
    // done once the scene is there.
    const Engine::Task again = scenes.LoadAsync("A");
    scenes.LoadAsync("B");
    RunFrames(10);
    EXPECT_TRUE(again.IsDone());
    EXPECT_TRUE(scenes.LoadAsync("B").IsDone());
    ASSERT_TRUE(Engine::Scenes::Find("a"));

    // There are two scenes for three requests, so the last finds nothing to unload and must do no
    // harm. No unload is reported until frames have run.
    for (int i = 0; i < 3; ++i) {
        scenes.UnloadCurrentScene();
    }
    EXPECT_THAT(events, ElementsAre("+A", "+B"));
    RunFrames(10);
    EXPECT_THAT(events, ElementsAre("+A", "+B", "-B", "-A"));
    EXPECT_FALSE(Engine::Scenes::Find("a"));
}

TEST_F(SceneServiceTest, ACancelledLoadIsUndoneSilentlyAndSparesALaterOne) {
    Engine::CancellationSource source;
    scenes.LoadAsync("A", source.Token());
    scenes.LoadAsync("B", source.Token());
    source.Cancel();
    // This request for B comes after the cancellation and carries no token, so undoing the
    // cancelled load must not take B away from it. A leaves no event, neither "+A" nor "-A".
    scenes.LoadAsync("B");
    RunFrames(20);

    EXPECT_THAT(events, ElementsAre("+B"));
    EXPECT_FALSE(Engine::Scenes::Find("a"));
    EXPECT_TRUE(Engine::Scenes::Find("b"));
}

TEST_F(SceneServiceTest, AFailedLoadFailsItsTaskAndIsNotRecorded) {
    // An unknown id and an empty reference fail at once, without a frame being run.
    EXPECT_EQ(ErrorOf([&] { scenes.LoadAsync("C").Result(); }), "Scene C not found!");
    EXPECT_EQ(ErrorOf([&] { scenes.LoadAsync("Blank").Result(); }),
              "AssetReference Runtime Key Is Invalid");

    // The reference itself is valid here, so the failure shows only when the load runs. Unloading
    // the scene afterwards must produce no event, as it was never recorded as loaded.
    const Engine::Task load = scenes.LoadAsync("Broken");
    RunFrames(5);
    scenes.Unload("Broken");
    RunFrames(5);
    EXPECT_THAT(ErrorOf([&] { load.Result(); }), HasSubstr("missing.json"));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("missing.json")));
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Game
