/*
 * Throws a jointed victim about the room and checks that it stays whole, comes to rest and falls
 * alike each time. Strike spawns the victim, hands it over to the simulation and gives the chest a
 * velocity; the tests then run frames and compare the bones with the local positions they had at
 * the start.
 */
#include "engine/physics/ragdoll_bone.h"
#include "engine/physics/room_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class RagdollTest : public Testing::RoomTest {
public:
    /// A victim who has just been struck in the chest.
    static SceneObject& Strike(Vec3 velocity) {
        // The bodies are set free before the blow, since a kinematic body does not take up a
        // force. The blow is a change of velocity, so it does not depend on the mass of the chest.
        SceneObject& victim = Spawn(R"({"template": "templates/ragdolls/victim.json",
            "$model": "models/characters/guard.glb"})");
        for (Rigidbody* body : victim.GetComponentsInChildren<Rigidbody>()) {
            body->SetKinematic(false);
        }
        for (Collider* collider : victim.GetComponentsInChildren<Collider>()) {
            collider->SetEnabled(true);
        }
        victim.Find("Chest")->RequireComponent<Rigidbody>().AddForce(velocity,
                                                                     ForceMode::VelocityChange);
        return victim;
    }
};

TEST_F(RagdollTest, FallsInOnePieceWithinItsLimitsAndSoonSleeps) {
    // The wall's near face is at z = -1.4, in the path of the blow of -30, which must not drive a
    // bone through it.
    AddBox({0, 1.5f, -1.5f}, {20, 3, 0.2f});
    const std::vector<Vec3> blows{Vec3::Zero, {0, 0, 8}, {6, 2, 0}, {0, 0, -30}, {20, 3, 20}};
    double sleepTimes = 0.0;
    for (const Vec3 blow : blows) {
        SCOPED_TRACE(testing::PrintToString(blow));
        SceneObject& victim = Strike(blow);
        const auto bones = victim.GetComponentsInChildren<RagdollBone>();
        // A bone's local position is where its joint holds it, so its drift from the value taken
        // here shows how far the joint gives.
        std::vector<Vec3> sockets;
        for (const RagdollBone* bone : bones) {
            sockets.push_back(bone->GetTransform().LocalPosition());
        }
        // Once it lies still, its limbs no longer crawl on the floor and keep it awake. How long
        // it takes differs between processors, as its fall does.
        bool hasMoved = false;
        double sleepsAt = 0.0;
        for (int frame = 0; frame < 420; ++frame) {
            RunFrames();
            if (frame == 90) {
                EXPECT_LT(victim.Find("Head")->GetTransform().Position().y, 0.8f);
            }
            // The first bone is left out and may move against its parent as the victim falls. The
            // others must stay within 0.1 of their sockets in each frame.
            for (std::size_t i = 1; i < bones.size(); ++i) {
                ASSERT_THAT(bones[i]->GetTransform().LocalPosition(), IsNear(sockets[i], 0.1f))
                    << bones[i]->GetObject().Name() << " in frame " << frame;
            }
            // Asleep means that each bone's velocity is exactly zero, not merely small.
            const bool isAsleep = std::all_of(bones.begin(), bones.end(), [](const auto* bone) {
                return bone->Velocity() == Vec3::Zero;
            });
            // A victim that has not begun to fall also has no velocity, so stillness counts only
            // after some movement.
            hasMoved = hasMoved || !isAsleep;
            if (hasMoved && isAsleep && sleepsAt == 0.0) {
                // This frame has already run, hence the + 1. Only the first time is kept, and it
                // stays 0 if the victim never sleeps, which fails the check below.
                sleepsAt = (frame + 1) * FrameTime;
            }
        }
        EXPECT_GT(sleepsAt, 0.0);
        EXPECT_LT(sleepsAt, 4.0);
        sleepTimes += sleepsAt;
        for (const RagdollBone* bone : bones) {
            SCOPED_TRACE(bone->GetObject().Name());
            EXPECT_GT(bone->Position().y, 0.0f);
            EXPECT_LT(bone->Position().y, 0.75f);
            EXPECT_GT(bone->Position().z, -1.5f);
            // Still zero after the last frame, so nothing has woken the victim for good since it
            // first slept.
            EXPECT_EQ(bone->Velocity(), Vec3::Zero);
        }
        // A knee bends backward only, an elbow forward only.
        const auto bend = [&](const char* name) {
            // The angle is measured about the local right axis, from the parent's up to the bone's
            // own. A knee's is positive and an elbow's negative, with 5 degrees allowed the wrong
            // way.
            const Quat rotation = victim.Find(name)->GetTransform().LocalRotation();
            return SignedAngle(Vec3::Up, rotation * Vec3::Up, Vec3::Right);
        };
        EXPECT_GT(bend("LeftLowerLeg"), -5.0f);
        EXPECT_LT(bend("RightLowerArm"), 5.0f);
        victim.Destroy();
        // A frame passes before the next victim is spawned in the same place.
        RunFrames();
    }
    // A single fall may take up to 4 seconds, but the five together must stay under 15.
    EXPECT_LT(sleepTimes / double(blows.size()), 3.0);
}

TEST_F(RagdollTest, StruckAgainAsItSettlesItsJointsHoldAsTightly) {
    const Vec3 blow{20, 3, 20};
    SceneObject& victim = Strike(blow);
    const auto bones = victim.GetComponentsInChildren<RagdollBone>();
    std::vector<Vec3> sockets;
    for (const RagdollBone* bone : bones) {
        // Taken before the first blow, so that any drift from the first fall counts against the
        // tight limit below too.
        sockets.push_back(bone->GetTransform().LocalPosition());
    }
    RunSeconds(1.5);  // Lying still by now, though not yet asleep: stepped more coarsely.
    Rigidbody& chest = victim.Find("Chest")->RequireComponent<Rigidbody>();
    // A victim already asleep would not put the second blow to the case meant here, so the test
    // stops if the chest is at rest.
    ASSERT_NE(chest.Velocity(), Vec3::Zero);
    chest.AddForce(blow, ForceMode::VelocityChange);
    // With the finest steps a joint gives less than a centimetre; with longer ones, more.
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        for (std::size_t i = 1; i < bones.size(); ++i) {
            ASSERT_THAT(bones[i]->GetTransform().LocalPosition(), IsNear(sockets[i], 0.012f))
                << bones[i]->GetObject().Name() << " in frame " << frame;
        }
    }
}

TEST_F(RagdollTest, FallsTheSameWayInEveryRun) {
    const auto fall = [&] {
        // The box lies in the path of the blow, so that the fall includes a collision with an
        // edge.
        AddBox({0.3f, 0.3f, 1}, {1, 0.6f, 0.5f});
        const SceneObject& victim = Strike({1, 0, 9});
        RunSeconds(2);
        return victim.Find("Head")->GetTransform().Position();
    };
    const Vec3 first = fall();
    // The fixture builds the room in its constructor, so it must be built again after a restart.
    // The fall adds its own box each time.
    Restart();
    BuildRoom();
    // Compared exactly: the smallest difference in the order or rounding of the work would grow
    // during two seconds of tumbling.
    EXPECT_EQ(fall(), first);
}

TEST_F(RagdollTest, MadeKinematicAgainItKeepsThePoseThatItIsGiven) {
    SceneObject& victim = Strike({0, 0, 8});
    RunSeconds(0.3);
    for (Rigidbody* body : victim.GetComponentsInChildren<Rigidbody>()) {
        body->SetKinematic(true);
    }
    // The pose is set after all bodies are kinematic, and must then be kept exactly, without
    // gravity or joints pulling at it.
    Transform& hips = victim.Find("Hips")->GetTransform();
    hips.SetLocalPosition({0, 0.64f, 0});
    RunSeconds(0.3);
    EXPECT_EQ(hips.LocalPosition(), (Vec3{0, 0.64f, 0}));
}

}  // namespace
}  // namespace Engine
