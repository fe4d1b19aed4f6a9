/*
 * Tests pooled scene objects that return themselves: an effect after its particle duration and a
 * label after its animation. The fixture registers the types and templates before it spawns the
 * manager, because the manager preloads the puff on creation. A counter on the push event shows
 * how often an object really went back, which the active flag alone would not tell.
 */
#include "foundation/scene_pool/pool_manager.h"

#include "foundation/foundation_types.h"
#include "foundation/scene_pool/pool_animation.h"
#include "foundation/scene_pool/pool_effect.h"
#include "support/engine_test.h"

namespace Game {
namespace {

struct PoolManagerTest : Testing::EngineTest {
    PoolManagerTest() {
        RegisterFoundationTypes(Engine::TypeTable::Get());
        Engine::Content::Get().Add(
            "puff.json",
            R"({"components": {"ParticleSystem": {"duration": 1}, "PoolEffect": {}}})");
        Engine::Content::Get().Add("label.json", R"({"components": {
            "Animator": {"controller": {"states": {"Show": {"length": 0.5}}}},
            "PoolAnimation": {"animator": "."}}})");
        Spawn(R"({"components": {"PoolManager": {"preloadObjects": ["puff.json"]}}})");
        PoolObject::OnPushed().Subscribe(this, [this] { ++pushes; });
    }

    // Takes a puff from the pool or creates one if none is waiting, at a fixed pose the tests can
    // check.
    PoolEffect& PopPuff() {
        return PoolManager::Instance()->PopOrCreate(puff, {1, 2, 3}, Quat::Identity);
    }

    Engine::TemplateOf<PoolEffect> puff{"puff.json"};
    int pushes = 0;
};

TEST_F(PoolManagerTest, HandsOutThePreloadedObjectAndTakesItBackOnce) {
    // The search must include inactive objects, since an object waiting in the pool is inactive.
    const auto* preloaded = Engine::FindObjectOfType<PoolEffect>(Engine::Search::IncludeInactive);
    PoolEffect& effect = PopPuff();
    EXPECT_EQ(&effect, preloaded);
    EXPECT_EQ(effect.Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(effect.GetTransform().Parent(), nullptr);

    // The list holds the effect twice and a null between. The null is skipped and the repeated
    // entry ignored, so there is one push.
    std::vector<Engine::Handle<PoolEffect>> list{effect, nullptr, effect};
    PoolManager::ClearList(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(effect.GetTransform().Parent(), &PoolManager::Instance()->FreeContainer());

    // The effect dies while it waits in the pool. The next pop must pass over the dead entry and
    // deliver a live object.
    effect.GetObject().Destroy();
    RunFrames();
    EXPECT_TRUE(PopPuff().GetObject().IsActiveSelf());
}

TEST_F(PoolManagerTest, ShowingAnEffectAgainRestartsItsWait) {
    PoolEffect& effect = PopPuff();
    RunSeconds(0.8);
    // The effect lasts 1 second and is shown again at 0.8. The first wait would have ended at 1.0,
    // but at 1.6 nothing is pushed; the new wait ends at 1.8, before the check at 1.9.
    effect.Show();
    RunSeconds(0.8);
    EXPECT_EQ(pushes, 0);
    RunSeconds(0.3);
    EXPECT_FALSE(effect.GetObject().IsActiveSelf());
    EXPECT_EQ(pushes, 1);
}

TEST_F(PoolManagerTest, AnEffectShownFromThePoolLeavesItAndHidesAgain) {
    PoolEffect& effect = PopPuff();
    effect.Hide();
    // Show is called on an object that lies in the pool. It must leave the pool, or the next pop
    // would hand out an effect that is already in use.
    effect.Show();
    EXPECT_NE(&PopPuff(), &effect);
    RunSeconds(1.1);
    EXPECT_FALSE(effect.GetObject().IsActiveSelf());
}

TEST_F(PoolManagerTest, ALabelHidesEachTimeItHasPlayed) {
    PoolAnimation& label = Engine::TemplateOf<PoolAnimation>("label.json").Instantiate();
    // The animation lasts 0.5 seconds, so the label is visible at 0.45 and hidden at 0.55. The
    // second round shows that the wait starts afresh.
    for (int round = 0; round < 2; ++round) {
        label.Show();
        RunSeconds(0.45);
        EXPECT_TRUE(label.GetObject().IsActiveSelf());
        RunSeconds(0.1);
        EXPECT_FALSE(label.GetObject().IsActiveSelf());
    }
    // Hiding twice must not store the label twice. Pop, unlike PopOrCreate, returns null when
    // nothing is left.
    EXPECT_EQ(PoolManager::Instance()->Pop<PoolAnimation>("label"), &label);
    EXPECT_EQ(PoolManager::Instance()->Pop<PoolAnimation>("label"), nullptr);
}

}  // namespace
}  // namespace Game
