// The searches' own index over the colliders of a real level, with its units walking about in it,
// against Bullet's walk over its trees: both must find the same colliders, and put them at the
// same distances to the bit, since the hits are worked out from those.
#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "behaviours/match_fixture.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/runtime.h"

namespace Game {
namespace {

using Found = std::tuple<std::uint64_t, float, float>;  // Serial, entry, exit.

/// What the queries asked of Bullet's trees before they had an index of their own.
class BulletSearch final : public btBroadphaseRayCallback {
public:
    explicit BulletSearch(const Engine::ColliderIndex::Sweep& sweep) : _sweep(sweep) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = sweep.inverse[axis];
            m_signs[axis] = sweep.inverse[axis] < 0.0f;
        }
        m_lambda_max = sweep.distance;
    }

    bool process(const btBroadphaseProxy* entry) override {
        if (entry->m_collisionFilterGroup != Engine::Proxy::ColliderGroup) {
            return true;
        }
        const auto* object = static_cast<const btCollisionObject*>(entry->m_clientObject);
        const auto& proxy = static_cast<const Engine::ColliderProxy&>(
            *static_cast<Engine::Proxy*>(object->getUserPointer()));
        float low[3];
        float high[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float toLow =
                (entry->m_aabbMin[axis] - _sweep.extents[axis] - _sweep.origin[axis]) *
                _sweep.inverse[axis];
            const float toHigh =
                (entry->m_aabbMax[axis] + _sweep.extents[axis] - _sweep.origin[axis]) *
                _sweep.inverse[axis];
            low[axis] = m_signs[axis] ? toHigh : toLow;
            high[axis] = m_signs[axis] ? toLow : toHigh;
        }
        float entryAt = 0.0f;
        float exitAt = _sweep.distance;
        for (int axis = 0; axis < 3; ++axis) {
            entryAt = std::max(entryAt, low[axis]);
            exitAt = std::min(exitAt, high[axis]);
        }
        if (entryAt <= exitAt) {
            found.emplace_back(proxy.Serial(), entryAt, exitAt);
        }
        return true;
    }

    std::vector<Found> found;

private:
    const Engine::ColliderIndex::Sweep& _sweep;
};

class ColliderSearch : public MatchFixture {};

TEST_F(ColliderSearch, FindsWhatBulletsTreesFindInARealLevelAsUnitsMove) {
    LoadLevel("levels/water_park_1.json");
    AddHunter({0, 0, 0});
    AddVictim({3, 0, 2});
    const std::vector<Engine::Collider*> colliders = Engine::FindObjectsOfType<Engine::Collider>();
    ASSERT_GT(colliders.size(), 100u);
    Engine::PhysicsWorld& world = Engine::PhysicsWorld::Get();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-30.0f, 30.0f);
    std::uniform_real_distribution<float> height(-0.5f, 3.5f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> size(0.0f, 0.6f);
    int found = 0;
    for (int round = 0; round < 20; ++round) {
        // Colliders that move leave the tree for the short list beside it: the units', and now and
        // then a piece of scenery.
        for (int i = 0; i < 3; ++i) {
            Engine::Transform& moved =
                colliders[std::size_t(random()) % colliders.size()]->GetTransform();
            moved.SetPosition(moved.Position() + Engine::Vec3{unit(random), 0.0f, unit(random)});
        }
        GetRuntime().Step(0.1);
        for (int i = 0; i < 500; ++i) {
            const Engine::Vec3 origin{across(random), height(random), across(random)};
            Engine::Vec3 direction{unit(random), unit(random) * 0.3f, unit(random)};
            // Some go straight along an axis, where one over a part of the direction is huge.
            if (i % 5 == 0) {
                direction = {float(i % 3 == 0), 0.0f, float(i % 3 != 0)};
            }
            const Engine::Vec3 extents =
                i % 2 == 0 ? Engine::Vec3::Zero
                           : Engine::Vec3{size(random), size(random), size(random)};
            const Engine::ColliderIndex::Sweep sweep(origin, direction.Normalized(), extents,
                                                     i % 3 == 0 ? 10'000.0f : 40.0f * size(random));
            std::vector<Found> indexed;
            world.Find(sweep, [&](const Engine::ColliderProxy& proxy, float entry, float exit) {
                indexed.emplace_back(proxy.Serial(), entry, exit);
            });
            BulletSearch bullet(sweep);
            const Engine::Vec3 to = origin + direction.Normalized() * sweep.distance;
            world.RayTest(btVector3(origin.x, origin.y, origin.z), btVector3(to.x, to.y, to.z),
                          bullet, btVector3(-extents.x, -extents.y, -extents.z),
                          btVector3(extents.x, extents.y, extents.z));
            std::sort(indexed.begin(), indexed.end());
            std::sort(bullet.found.begin(), bullet.found.end());
            ASSERT_EQ(indexed, bullet.found) << "round " << round << ", ray " << i;
            found += int(indexed.size());
        }
    }
    EXPECT_GT(found, 20 * 250);  // The rays cross a good many colliders.
}

}  // namespace
}  // namespace Game
