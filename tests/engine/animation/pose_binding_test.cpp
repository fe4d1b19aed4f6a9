#include "engine/animation/pose_binding.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

class PoseBindingTest : public Testing::EngineTest {};

AnimationTrack Track(std::string target, AnimatedProperty property,
                     std::vector<AnimationTrack::Key> keys) {
    AnimationTrack track;
    track.target = std::move(target);
    track.property = property;
    track.keys = std::move(keys);
    track.FindStillness();
    return track;
}

std::vector<Asset<AnimationClip>> Clips() {
    using enum AnimatedProperty;
    auto wave = std::make_shared<AnimationClip>();
    wave->tracks = {
        Track("Arm", Rotation, {{0.0f, {0, 0, 0}}, {0.5f, {0, 40, 10}}, {1.0f, {20, 0, 0}}}),
        Track("Arm", Position, {{0.0f, {0, 1, 0}}, {1.0f, {0, 1, 0}}}),
        // One search of these keys' times serves the track before too.
        Track("Arm/Hand", Scale,
              {{0.0f, {1, 1, 1}}, {0.5f, {2, 1, 1}, Ease::OutBack}, {1.0f, {1, 2, 1}}}),
        // Two tracks of one slot: the later one wins, though the earlier one moves.
        Track("Lamp", Position, {{0.0f, {0, 0, 0}}, {1.0f, {3, 0, 0}}}),
        Track("Lamp", Position, {{0.0f, {5, 5, 5}}}),
        Track("Arm/Hand", Offset, {{0.0f, {0, 0, 0}}, {0.8f, {0, 2, 0}}}),
    };
    auto reach = std::make_shared<AnimationClip>();
    reach->tracks = {Track("Arm/Hand", Rotation, {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}})};
    return {wave, reach, nullptr};
}

struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;

    bool operator==(const Pose&) const = default;
};

std::vector<Pose> PoseOf(const SceneObject& root) {
    std::vector<Pose> pose;
    for (const char* path : {"Arm", "Arm/Hand", "Lamp"}) {
        const Transform& transform = root.Find(path)->GetTransform();
        pose.push_back(
            {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()});
    }
    return pose;
}

constexpr const char* Rig = R"({"children": [
    {"name": "Arm", "children": [{"name": "Hand", "position": [0, 0.5, 0]}]},
    {"name": "Lamp", "position": [1, 2, 3]}]})";

TEST_F(PoseBindingTest, APoseMovedOnInPartIsThePoseWrittenWhole) {
    SceneObject& shown = Spawn(Rig);
    SceneObject& written = Spawn(Rig);
    const std::vector<Asset<AnimationClip>> clips = Clips();
    PoseBinding partly(shown, clips);
    PoseBinding wholly(written, clips);
    struct Frame {
        int clip;
        float time;
        float weight;
        bool beginsBlend = false;
    };
    const std::vector<Frame> frames = {
        // It plays, stands still, reaches its end and goes on past it.
        {0, 0.0f, 1.0f},
        {0, 0.2f, 1.0f},
        {0, 0.2f, 1.0f},
        {0, 0.6f, 1.0f},
        {0, 1.0f, 1.0f},
        {0, 1.4f, 1.0f},
        {0, 2.0f, 1.0f},
        // Blends into another clip and back.
        {1, 0.0f, 0.0f, true},
        {1, 0.1f, 0.4f},
        {1, 0.3f, 1.0f},
        {1, 0.5f, 1.0f},
        {0, 0.3f, 0.5f, true},
        {0, 0.5f, 1.0f},
        {0, 0.9f, 1.0f},
        // A state without a clip, then the first clip again at once.
        {2, 0.0f, 1.0f, true},
        {2, 0.5f, 1.0f},
        {0, 0.0f, 1.0f, true},
        {0, 0.1f, 1.0f},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        if (frame.beginsBlend) {
            partly.BeginBlend();
            wholly.BeginBlend();
        }
        partly.Show(frame.clip, frame.time, frame.weight);
        wholly.Invalidate();
        wholly.Show(frame.clip, frame.time, frame.weight);
        ASSERT_EQ(PoseOf(shown), PoseOf(written)) << "frame " << i;
    }

    // What the clip holds still may be moved by something else; what it moves is taken back.
    Transform& arm = shown.Find("Arm")->GetTransform();
    Transform& hand = shown.Find("Arm/Hand")->GetTransform();
    arm.SetLocalPosition({4, 4, 4});
    hand.SetLocalScale({7, 7, 7});
    partly.Show(0, 0.3f, 1.0f);
    EXPECT_EQ(arm.LocalPosition(), Vec3(4, 4, 4));
    EXPECT_NE(hand.LocalScale(), Vec3(7, 7, 7));
}

}  // namespace
}  // namespace Engine
