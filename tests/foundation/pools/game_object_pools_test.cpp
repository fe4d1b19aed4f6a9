/*
 * Exercises two kinds of pool over the same Ball component: a service that keeps pools by name and
 * builds them from configs, and a component pool that sits in the scene. The fixture registers the
 * types and the ball prefab, then reads the shared config, because both pools create their objects
 * from that content. Tests take objects out, change or destroy them, give them back and check what
 * the pool restores or refuses.
 */
#include "foundation/pools/game_object_pools_service.h"
#include "foundation/pools/objects_pool.h"
#include "foundation/pools/pool_factory.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Testing::ErrorOf;
using testing::HasSubstr;
using testing::StartsWith;

// Carries out the pool's requests on its own scene object, so tests can read their effect from the
// object. It also counts Initialize calls to show that each ball is set up once.
class Ball final : public Engine::Component,
                   public IInitialize,
                   public IActivable,
                   public ITransformable {
public:
    void Initialize() override { ++initializations; }
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }
    void Parent(Engine::Transform* parent) override { GetTransform().SetParent(parent); }
    void SetPosition(Vec3 position) override { GetTransform().SetPosition(position); }
    void SetLocalPosition(Vec3 position) override { GetTransform().SetLocalPosition(position); }

    int initializations = 0;
};

struct GameObjectPoolsTest : Testing::EngineTest {
    using Config = ScriptableComponentObjectPoolConfig<Ball>;

    GameObjectPoolsTest() {
        Engine::TypeTable::Get().Add<Ball>();
        // Gives this template instance a name that the JSON of a test can use as a component.
        Engine::TypeTable::Get().AddAs<ObjectsPool<Ball>>("BallPool");
        Engine::Content::Get().Add("ball.json", R"({"components": {"Ball": {}}})");
        balls = Read(R"({"poolName": "Balls", "prefab": "ball.json"})");
    }

    static Config Read(std::string_view json) {
        return *Engine::ConfigReader::Read<Config>(Engine::Json::Parse(json));
    }

    DiPoolFactory factory;
    // Declared after the factory, since it is constructed from it and must be destroyed before it.
    GameObjectPoolsService pools{factory};
    Config balls;
};

TEST_F(GameObjectPoolsTest, AnObjectComesBackActiveAtTheOrigin) {
    Engine::SceneObject& ball = pools.Get<Ball>(balls).GetObject();
    // A foreign parent and a changed pose give the release and the next Get something to undo.
    ball.GetTransform().SetParent(&Spawn("{}").GetTransform());
    ball.GetTransform().SetPose({1, 2, 3}, Quat::Euler(0, 90, 0));
    EXPECT_FALSE(pools.HasFreeObject("Balls"));
    EXPECT_FALSE(pools.IsFree(ball));

    pools.Release(ball);
    EXPECT_FALSE(ball.IsActiveSelf());
    EXPECT_EQ(ball.Path(), "DIGameObjectsPoolParent/ball");
    EXPECT_TRUE(pools.IsFree(ball));
    // The stranger bears the right pool name and is inactive, yet it is not free: those two marks
    // do not make an object a member of the pool.
    Engine::SceneObject& stranger = Spawn("{}");
    stranger.AddComponent<GameObjectPools::PoolObject>().PoolName = "Balls";
    stranger.SetActive(false);
    EXPECT_FALSE(pools.IsFree(stranger));

    // The pool hands back the very same object, with its pose reset to the origin and no inactive
    // parent above it.
    EXPECT_EQ(&pools.Get(balls), &ball);
    EXPECT_FALSE(pools.IsFree(ball));
    EXPECT_TRUE(ball.IsActiveInHierarchy());
    EXPECT_EQ(ball.GetTransform().Position(), Vec3::Zero);
    EXPECT_EQ(ball.GetTransform().Rotation(), Quat::Identity);
    EXPECT_EQ(balls.GenericPrefab().Path(), "ball.json");
}

TEST_F(GameObjectPoolsTest, SurvivesObjectsThatDieWithTheirLevel) {
    Engine::SceneObject& level = Spawn("{}");
    // As a child of the level the ball is destroyed along with it, while the pool still counts it
    // as handed out. ReleaseAllActive must get past such a dead entry.
    pools.Get(balls).GetTransform().SetParent(&level.GetTransform());
    level.Destroy();
    RunFrames();

    pools.ReleaseAllActive();
    // The handle turns false once its object is destroyed, which makes the end of this test
    // observable.
    const Engine::Handle fresh = &pools.Get(balls);
    pools.Dispose();
    pools.Release(*fresh);  // As a service does that is disposed later.
    RunFrames();
    EXPECT_FALSE(fresh);
}

TEST_F(GameObjectPoolsTest, ConfigsWithoutANameDoNotShareAPool) {
    Engine::Content::Get().Add("bat.json", "{}");
    // Without a poolName the two configs must still lead to separate pools. Were both filed under
    // one empty name, the second Get would return a ball instead of a bat.
    EXPECT_EQ(pools.Get(Read(R"({"prefab": "ball.json"})")).Name(), "ball");
    EXPECT_EQ(pools.Get(Read(R"({"prefab": "bat.json"})")).Name(), "bat");
}

TEST_F(GameObjectPoolsTest, MisuseIsNamed) {
    Engine::SceneObject& ball = pools.Get(balls);
    // The Get above has already prepared the pool for this config, so preparing it again is an
    // error.
    EXPECT_THAT(ErrorOf([&] { pools.PrepareConfig(balls); }), HasSubstr("already been prepared"));
    EXPECT_THAT(ErrorOf([&] { pools.Release(Spawn("{}")); }), HasSubstr("contain PoolObject"));
    EXPECT_THAT(ErrorOf([&] { pools.Get(Read(R"({"poolName": "X"})")); }),
                StartsWith("Prefab is null"));
    EXPECT_THAT(
        ErrorOf([&] {
            pools.Get(Read(R"({"poolName": "X", "prefab": "ball.json", "maxCapacity": 0})"));
        }),
        StartsWith("PoolSettings exception in pool: X. Exception: Max capacity"));
    // The rejected settings must not leave a half-built pool registered under the name.
    EXPECT_FALSE(pools.HasPool("X"));

    // The ball outlives the pool as an object here, and its release is refused with the name of
    // the missing pool.
    pools.DestroyPool("Balls");
    EXPECT_EQ(ErrorOf([&] { pools.Release(ball); }),
              "There is no pool with that name, PoolName: Balls");
}

TEST_F(GameObjectPoolsTest, AComponentPoolIsFirstInFirstOutAndGrows) {
    auto& pool = Spawn(R"({"position": [0, 4, 0], "components":
        {"BallPool": {"capacity": 2, "objectPrefab": ["ball.json"]}}})")
                     .RequireComponent<ObjectsPool<Ball>>();
    // The first ball goes under another parent and is then moved, so Push has both to undo. It
    // returns to the pool's own position, (0, 4, 0).
    Ball& first = pool.Pop(&Spawn("{}").GetTransform());
    Ball& second = pool.Pop();
    first.SetPosition({9, 9, 9});
    pool.Push(first);
    pool.Push(second);
    EXPECT_FALSE(first.GetObject().IsActiveSelf());
    EXPECT_EQ(first.GetTransform().Position(), (Vec3{0, 4, 0}));

    // The ball pushed first comes out first; a stack would return the second one here.
    EXPECT_EQ(&pool.Pop(), &first);
    EXPECT_EQ(&pool.Pop(), &second);
    // Both original balls are out, so this third Pop makes the pool grow from 2 to 4. The new ball
    // is initialized once, like the others.
    EXPECT_EQ(pool.Pop().initializations, 1);
    EXPECT_EQ(pool.GetTransform().Children().size(), 4u);
}

}  // namespace
}  // namespace Game
