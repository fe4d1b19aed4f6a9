/*
 * Checks the loading, sharing and releasing of assets that are looked up by group and id. A
 * request goes through the repository, which maps the id to a reference, and is answered on a
 * later frame by callback or through a task. The tests run frames by hand to separate the moment
 * of asking from the moment of the answer.
 */
#include "foundation/assets/resources_service.h"

#include "foundation/assets/asset_group_repository.h"
#include "foundation/assets/preload_resources_config.h"
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/pools/pool_factory.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::Asset;
using testing::ElementsAre;
using Testing::ErrorOf;
using testing::HasSubstr;

struct Paint : Engine::Config {};

struct ResourcesServiceTest : Testing::EngineTest {
    // The member services already exist when this body runs, so the content is added here and a
    // frame passes before a test asks for anything. Blue is listed without a file behind it, which
    // makes its load fail. Both entries for the Material group are used.
    ResourcesServiceTest() {
        Engine::Content::Get().Add("red.json", "{}");
        Engine::Content::Get().Add("configs/asset_group_collection.json", R"({"groups": [
            {"group": "Material", "infos": [{"id": "red", "reference": "red.json"}]},
            {"group": "Material", "infos": [{"id": "blue", "reference": "blue.json"}]}]})");
        RunFrames();
    }

    const AssetId red{AssetGroup::Material, "red"};
    const AssetId blue{AssetGroup::Material, "blue"};
    // The order matters: each service is constructed from members declared above it.
    PreloadResourcesConfig config;
    DiPoolFactory factory;
    GameObjectPoolsService pools{factory};
    AddressablesService addressables;
    AssetGroupRepository repository{addressables};
    ResourcesService resources{config, pools, addressables, repository};
};

TEST_F(ResourcesServiceTest, RequestsShareALoadThatFinishesOnALaterFrame) {
    std::vector<Asset<Paint>> answers;
    const auto keep = [&answers](Asset<Paint> paint) { answers.push_back(paint); };
    resources.LoadAsset<Paint>(this, red, keep);
    {
        // This owner is gone before the load finishes, so its callback is dropped. That leaves two
        // answers below: the first request and the one made after the load.
        Engine::Owner shortLived;
        resources.LoadAsset<Paint>(&shortLived, red, keep);
    }
    const auto task = resources.LoadAssetAsync<Paint>(red);
    EXPECT_TRUE(answers.empty());

    RunFrames();
    // The asset is loaded by now, so the callback runs within the call and no further frame is
    // needed.
    resources.LoadAsset<Paint>(this, red, keep);
    EXPECT_EQ(task.Result()->Name(), "red");
    EXPECT_THAT(answers, ElementsAre(task.Result(), task.Result()));
    // While red is held as a Paint, asking for it as another type is an error. Once released, it
    // can be loaded as a Template.
    EXPECT_ANY_THROW(resources.LoadAsset<Engine::Template>(this, red, {}));

    resources.ReleaseAsset(red);
    const auto asTemplate = resources.LoadAssetAsync<Engine::Template>(red);
    RunFrames();
    EXPECT_EQ(asTemplate.Result()->Name(), "red");
}

TEST_F(ResourcesServiceTest, AFailedLoadReachesEveryCallerAndIsTriedAgain) {
    resources.LoadAsset<Paint>(this, blue, {});
    resources.LoadAsset<Paint>(this, blue, {});
    const auto failed = resources.LoadAssetAsync<Paint>(blue);
    RunFrames();
    // The load itself fails once and is reported with its path, then each callback request adds
    // its own message. The task reports nothing and yields null. Empty callbacks are accepted.
    const std::string failure = "Failed to load resource. Type: Paint Message: LoadAsset";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("blue.json"), failure, failure));
    EXPECT_EQ(failed.Result(), nullptr);

    // The failure is not remembered, so a new request succeeds as soon as the file exists.
    Engine::Content::Get().Add("blue.json", "{}");
    const auto retried = resources.LoadAssetAsync<Paint>(blue);
    RunFrames();
    EXPECT_NE(retried.Result(), nullptr);
}

TEST_F(ResourcesServiceTest, AnIdOfAnotherGroupIsUnknown) {
    // The id red exists, but under Material, so the group is part of the lookup.
    EXPECT_EQ(
        ErrorOf([&] { resources.LoadAssetAsync<Paint>({AssetGroup::Texture, "red"}).Result(); }),
        "Failed to load asset. Asset [Group: Texture ID: red]");
    // A default id prints as group UI with an empty name, and releasing it is an error too.
    EXPECT_EQ(ErrorOf([&] { resources.ReleaseAsset({}); }),
              "Failed to release asset. Asset [Group: UI ID: ]");
}

}  // namespace
}  // namespace Game
