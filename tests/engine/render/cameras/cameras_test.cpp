/*
 * Checks how camera rigs drive the real camera: which rig is live, how it follows and aims, how
 * views blend, and how noise is added. The fixture spawns one camera with a brain, and a target to
 * follow. Tests add rigs, run frames and read the camera's transform, which the brain moves. The
 * last test covers the spline follower, which moves an object by itself.
 */
#include "engine/render/camera.h"
#include "engine/render/cameras/camera_director.h"
#include "engine/render/cameras/camera_noise.h"
#include "engine/render/cameras/spline_follower.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class CamerasTest : public Testing::EngineTest {
public:
    static CameraRig& SpawnRig(const std::string& fields) {
        // `fields` is pasted between the rig's braces, so it must be bare JSON members without
        // braces of their own; an empty string gives the defaults.
        return Spawn(R"({"components": {"CameraNoise": {}, "CameraRig": {)" + fields + "}}}")
            .RequireComponent<CameraRig>();
    }

    // Members are initialised in the order they are declared, so the camera must stay above `view`
    // and `brain`, which refer into it.
    SceneObject& camera = Spawn(R"({"components": {"Camera": {}, "CameraBrain": {}}})");
    Transform& view = camera.GetTransform();
    CameraBrain& brain = camera.RequireComponent<CameraBrain>();
    Transform& target =
        Spawn(R"({"position": [1, 1.5, 0], "rotation": [20, 90, 0]})").GetTransform();
};

TEST_F(CamerasTest, TheHighestPriorityIsLiveAndAmongEqualsTheLatest) {
    CameraRig& high = SpawnRig(R"("priority": 20)");
    CameraRig& first = SpawnRig("");
    CameraRig& second = SpawnRig("");
    RunFrames();
    EXPECT_EQ(brain.LiveRig(), &high);
    high.GetObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(brain.LiveRig(), &second);
    // Switching it off and on makes the first rig the latest to become active, so the order of
    // activation counts and not that of creation.
    first.GetObject().SetActive(false);
    first.GetObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(brain.LiveRig(), &first);
}

TEST_F(CamerasTest, FirstPersonIsInPlaceByTheTimeOfTheUpdatedEvent) {
    CameraRig& rig = SpawnRig(R"("aim": "WithTarget", "fieldOfView": 70)");
    rig.SetFollow(&target);
    rig.SetLookAt(&target);
    std::vector<Vec3> seen;
    // The handler notes the position at the moment of the event, so a camera that moved later in
    // the frame would show the old place here.
    CameraDirector::Get().OnCameraUpdated.Subscribe(
        this, [&](CameraBrain& updated) { seen.push_back(updated.GetTransform().Position()); });
    RunFrames();
    target.SetPosition({4, 1.5f, 0});
    RunFrames();
    // The second position is the target's new one in the very frame after its move, with no lag.
    EXPECT_THAT(seen, testing::ElementsAre(Vec3{1, 1.5f, 0}, Vec3{4, 1.5f, 0}));
    EXPECT_THAT(view.Forward(), IsNear(target.Forward(), 1e-5f));
    EXPECT_EQ(camera.RequireComponent<Camera>().FieldOfView(), 70.0f);
}

TEST_F(CamerasTest, ThirdPersonLagsLooksAtItsTargetAndStaysInFrontOfWalls) {
    CameraRig& rig = SpawnRig(
        R"("offset": [0, 0, -3], "binding": "Yaw", "damping": 1, "obstacles": ["Default"])");
    rig.SetFollow(&target);
    rig.SetLookAt(&target);
    RunFrames();
    // The target faces +x, so 3 behind it is 1 - 3 = -2. The binding takes the yaw alone; with the
    // target's pitch of 20 degrees the camera would not stay at height 1.5.
    EXPECT_THAT(view.Position(), IsNear(Vec3{-2, 1.5f, 0}, 1e-4f));
    target.SetPosition({1, 1.5f, 1});
    RunSeconds(0.5);
    // Half a second into a damping of 1 the camera has covered 0.9 of the target's step of 1.
    EXPECT_NEAR(view.Position().z, 0.9f, 0.01f);
    // The aim is not damped here: the camera looks straight at the target even while its position
    // trails.
    EXPECT_LT(Angle(view.Forward(), target.Position() - view.Position()), 0.1f);
    Spawn(R"({"position": [-1, 0, 0], "components": {"BoxCollider": {"size": [1, 9, 9]}}})");
    RunFrames();
    // The wall's near face is at -1 + 0.5 = -0.5, and the camera stops 0.2 in front of it.
    EXPECT_NEAR(view.Position().x, -0.3f, 0.01f);
}

TEST_F(CamerasTest, ARigThatSeeksRoomGoesRoundItsTargetAndKeepsItsDistance) {
    // The wall fills x from -1 to 0, and the plain offset would put the camera at -2, behind it.
    Spawn(R"({"position": [-0.5, 0, 0], "components": {"BoxCollider": {"size": [1, 9, 9]}}})");
    CameraRig& rig = SpawnRig(
        R"("offset": [0, 0, -3], "binding": "Yaw", "obstacles": ["Default"], "seeksRoom": true)");
    rig.SetFollow(&target);
    RunFrames();
    EXPECT_GT(view.Position().x, 0.0f);
    // Pulling the camera closer would also clear the wall, but a rig that seeks room has to keep
    // its full 3.
    EXPECT_NEAR(Distance(view.Position(), target.Position()), 3.0f, 0.01f);
}

TEST_F(CamerasTest, BlendsFromWhereTheViewWasEvenIfThatRigIsGone) {
    CameraRig& from = SpawnRig(R"("blendTime": 1)");
    RunFrames();
    EXPECT_FALSE(brain.IsBlending());
    // The old rig goes before the new one exists, so the blend must start from the view's last
    // pose and cannot ask the rig for it.
    from.GetObject().SetActive(false);
    SpawnRig(R"("blendTime": 1)").GetTransform().SetPose({8, 0, 0}, Quat::Euler(0, -90, 0));
    RunFrames(30);
    // Thirty frames are half of the blend: half of 8 is 4, and halfway from yaw 0 to -90 is -45,
    // which reads as 315.
    EXPECT_THAT(view.Position(), IsNear(Vec3{4, 0, 0}, 0.01f));
    EXPECT_NEAR(view.EulerAngles().y, 315.0f, 0.1f);
    RunFrames(31);
    // Once the blend is over the pose is the rig's own, so the comparison can be exact.
    EXPECT_EQ(view.Position(), (Vec3{8, 0, 0}));
}

TEST_F(CamerasTest, NoiseShakesTheViewAndLeavesNoTrace) {
    CameraNoise& noise = *SpawnRig("").GetComponent<CameraNoise>();
    noise.SetAmplitudeGain(3);
    noise.SetFrequencyGain(5);
    float widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        // The largest swing is kept, because noise may pass close to rest in a given frame.
        widest = std::max(widest, Angle(view.Rotation(), Quat::Identity));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(1.5f), testing::Lt(4.5f)));
    noise.SetAmplitudeGain(0);
    noise.SetFrequencyGain(0);
    RunSeconds(0.5);
    // Noise must be laid over the rig's pose and not added into it, or some of the turn would
    // remain.
    EXPECT_THAT(view.Forward(), IsNear(Vec3::Forward, 1e-4f));
}

TEST_F(CamerasTest, AFollowerCoversASplineAtAnEvenPaceFacingAlongIt) {
    // The points are unevenly spaced, so a follower that went by the curve's own parameter would
    // speed up and slow down.
    SceneObject& path = Spawn(R"({"position": [0, 1, 0], "rotation": [0, 90, 0],
        "components": {"Spline": {"points": [[0, 0, 0], [0, 0, 1], [2, 1, 6], [6, 0, 6]]}},
        "children": [{"name": "Car", "components": {"SplineFollower": {"spline": ".."}}}]})");
    SplineFollower& follower = path.Find("Car")->RequireComponent<SplineFollower>();
    const Transform& car = follower.GetTransform();
    const float pace = path.RequireComponent<Spline>().Length() / 100.0f;
    for (int step = 1; step <= 100; ++step) {
        const Vec3 before = car.Position();
        follower.SetFraction(float(step) / 100.0f);
        // The straight distance between two stops is a little shorter than the curve, hence the 3
        // percent.
        ASSERT_NEAR(Distance(car.Position(), before), pace, pace * 0.03f);
        ASSERT_LT(Angle(car.Forward(), car.Position() - before), 5.0f);
    }
    follower.SetEnabled(false);
    follower.SetFraction(0.0f);
    // A disabled follower ignores the new fraction and leaves the car at the end. The yaw of 90
    // turns the last point (6, 0, 6) into (6, 0, -6), and the path stands 1 higher.
    EXPECT_THAT(car.Position(), IsNear(Vec3{6, 1, -6}, 1e-4f));
}

}  // namespace
}  // namespace Engine
