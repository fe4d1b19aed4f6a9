/*
 * Compares NearbyColliders, which is kept from one look to the next, with a fresh query to the
 * physics world. One test makes a series of changes to the scene and looks before and after each,
 * so anything remembered wrongly shows up as a difference. The changes build on one another and
 * run in the order listed.
 */
#include "engine/physics/simulation/nearby_colliders.h"

#include <algorithm>
#include <functional>

#include "engine/physics/character_controller.h"
#include "engine/physics/room_test.h"
#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace Engine {
namespace {

class NearbyCollidersTest : public Testing::RoomTest {
public:
    /// What the world finds itself, but for the character's own colliders.
    std::vector<ColliderProxy*> Expected(Vec3 center) {
        std::vector<ColliderProxy*> found = PhysicsWorld::Get().Near(center, Extents, {Layers});
        // The world's query knows nothing of who is asking, so the character's own parts are taken
        // out before comparing.
        std::erase_if(found, [&](const ColliderProxy* proxy) {
            return proxy->GetCollider().GetTransform().IsChildOf(character.GetTransform());
        });
        return found;
    }
    std::vector<ColliderProxy*> Found(Vec3 center) {
        return nearby.Find(center, Extents, Layers, character.GetTransform());
    }

    static constexpr Vec3 Extents{0.5f, 1.0f, 0.5f};
    // Ghost is not among these, so moving a wall to that layer must make it drop out of the
    // results.
    const LayerMask Layers = LayerMask::Of({"Default", "Ground"});

    SceneObject& character = Spawn(R"({"layer": "Player", "position": [0, 0, 0],
        "children": [{"name": "Reach", "position": [0, 1, 0.3],
            "components": {"SphereCollider": {"radius": 0.2, "isTrigger": true}}}],
        "components": {"CharacterController": {"center": [0, 0.8, 0], "radius": 0.3,
            "height": 1.6}}})");
    // Its near face is at x = 0.45, just inside the reach of 0.5, while the other wall at x = 4
    // begins out of reach of every look.
    Collider& wall = AddBox({0.55f, 1, 0}, {0.2f, 2, 2});
    Collider& far = AddBox({4, 1, 0}, {0.2f, 2, 2});
    // One object serves the whole test; a new one for each look would have nothing out of date to
    // get wrong.
    NearbyColliders nearby;
};

TEST_F(NearbyCollidersTest, FindsWhatTheWorldFindsWhateverChangesBetweenTwoLooks) {
    const Vec3 center{0, 0.8f, 0};
    // Set by the change that adds a wall and used by the one that disables it, so these two must
    // keep their order.
    Collider* added = nullptr;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"the character moves a little",
         [&] { character.GetTransform().SetPosition({0.05f, -0.02f, 0}); }},
        {"a wall moves away", [&] { wall.GetTransform().SetPosition({3, 1, 0}); }},
        {"a wall comes near", [&] { far.GetTransform().SetPosition({-0.55f, 1, 0}); }},
        {"a wall is added", [&] { added = &AddBox({0, 1, 0.55f}, {2, 2, 0.2f}); }},
        {"a wall is disabled", [&] { added->SetEnabled(false); }},
        {"a wall changes layer", [&] { far.GetObject().SetLayer(LayerId::Of("Ghost")); }},
        {"it changes layer back", [&] { far.GetObject().SetLayer(LayerId::Of("Default")); }},
        {"a wall is destroyed",
         [&] {
             // This comes last because wall must not be used once its object is gone; the frame
             // lets the removal take effect.
             wall.GetObject().Destroy();
             RunFrames();
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        // This look fills the memory that the change then has to overturn. The lists are compared
        // in order too, not just by content.
        EXPECT_EQ(Found(center), Expected(center));
        make();
        // The second look just below, as after a fall, and one beyond what the first took in.
        EXPECT_EQ(Found(center - Vec3{0, 0.08f, 0}), Expected(center - Vec3{0, 0.08f, 0}));
        EXPECT_EQ(Found(center + Vec3{2, 0, 0}), Expected(center + Vec3{2, 0, 0}));
    }
}

}  // namespace
}  // namespace Engine
