// All of the engine's senses at work in one scene.
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/canvas/controls/plain_button.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

// Magenta: strong red and blue with hardly any green.
MATCHER(IsOutline, "") {
    return arg.r > 200 && arg.g < 80 && arg.b > 200;
}

MATCHER(IsSpark, "") {
    return arg.g > arg.r + 80 && arg.g > arg.b + 80;
}

// Puts the whole scene on a screen of 640 by 360 pixels, with a loopback device whose sound the
// tests can read back. One frame has already run when a test begins.
class EngineRoomTest : public Testing::PictureTest {
public:
    EngineRoomTest() {
        Screen::Get().Resize(640, 360);
        auto device = AudioDevice::OpenLoopback();
        // The audio system takes ownership in the next line, so the plain pointer has to be
        // fetched first.
        _device = device.get();
        AudioSystem::Get().SetDevice(std::move(device));
        _room = Template("scenes/engine_room.json").Instantiate();
        RunFrames();
    }

    // The path must name an object in the room, as the result is dereferenced without a check
    // here.
    SceneObject& Object(std::string_view path) const { return *Handle(_room->Find(path)); }
    Vec3 PlaceOf(std::string_view path) const { return Object(path).GetTransform().Position(); }

    /// The energy in the right ear over that in the left.
    double Balance() {
        double left = 0.0;
        double right = 0.0;
        _device->Render(AudioDevice::LoopbackSampleRate /
                        10);  // The mixer glides to the new place.
        // Squares are summed, so a ratio above 1 means the right ear is louder. Silence in both
        // ears gives 0 / 0, which fails every comparison made with it.
        for (const auto& sample : _device->Render(AudioDevice::LoopbackSampleRate / 4)) {
            left += sample.left * sample.left;
            right += sample.right * sample.right;
        }
        return right / left;
    }

private:
    AudioDevice* _device = nullptr;
    Handle<SceneObject> _room;
};

TEST_F(EngineRoomTest, TheFigureIsSeenAndHeardWalkingRoundTheWall) {
    // The mean column of the outline's pixels, where 320 is the middle of the screen. With no
    // outline in sight it is not a number, so the checks on it fail rather than pass by chance.
    const auto outlineMiddle = [&] {
        Draw();
        double sum = 0.0;
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 640; ++x) {
                sum += testing::Value(PixelAt(x, y), IsOutline()) ? x : 0;
            }
        }
        return sum / CountPixels(IsOutline());
    };
    EXPECT_LT(outlineMiddle(), 260);
    EXPECT_LT(Balance(), 0.7);

    const Transform& walker = Object("Walker").GetTransform();
    const Vec3 goal = PlaceOf("Goal");
    walker.GetObject().RequireComponent<NavMeshAgent>().SetDestination(goal);
    float longestStride = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // While the figure is within 0.3 of x = 5.5, where the wall stands, its z must be below
        // 7.4.
        if (const Vec3 place = walker.Position(); std::abs(place.x - 5.5f) < 0.3f) {
            ASSERT_LT(place.z, 7.4f) << "It walks through the wall";
        }
        const Vec3 stride = PlaceOf("Walker/LeftLowerLeg") - PlaceOf("Walker/RightLowerLeg");
        // Only the part along the walking direction counts, so it is the legs' swing and not the
        // gap between them that is measured.
        longestStride = std::max(longestStride, Dot(stride, walker.Forward()));
    }
    EXPECT_THAT(walker.Position(), IsNear(goal, 0.25f));
    EXPECT_GT(longestStride, 0.1f);
    EXPECT_GT(outlineMiddle(), 380);
    EXPECT_GT(Balance(), 1.4);
}

TEST_F(EngineRoomTest, TheDollFallsToTheFloorAndStaysInOnePiece) {
    const float back = Distance(PlaceOf("Doll/Head"), PlaceOf("Doll/Hips"));
    // Until now the bones' colliders are switched on here and the bodies handed over to the
    // simulation, which lets the doll fall.
    for (Rigidbody* bone : Object("Doll").GetComponentsInChildren<Rigidbody>()) {
        bone->GetComponent<Collider>()->SetEnabled(true);
        bone->SetKinematic(false);
    }
    RunSeconds(4.0);
    EXPECT_NEAR(PlaceOf("Doll/Head").y, 0.25f, 0.25f);
    // The distance from before the fall still holds if the joints kept the body together.
    EXPECT_NEAR(Distance(PlaceOf("Doll/Head"), PlaceOf("Doll/Hips")), back, 0.1f);
}

TEST_F(EngineRoomTest, LampSparksAndCanvasShowInOnePicture) {
    RunSeconds(1.0);
    Draw();
    // The wall stands between the lamp and the second spot.
    EXPECT_GT(PixelOn({4.2f, 0.0f, 9.0f}).r, 1.5 * PixelOn({6.8f, 0.0f, 9.0f}).r);
    EXPECT_GT(CountPixels(IsSpark()), 50);

    const Vec2 button = PlaceOf("Button").XY();
    // The button's position serves directly as a pixel position; this looks 40 pixels to its left.
    const Rgba32 amber = PixelAt(int(button.x) - 40, int(button.y));
    EXPECT_GT(amber.r, amber.b + 100);

    int clicks = 0;
    Object("Button").RequireComponent<PlainButton>().OnClick.Subscribe(this, [&] { ++clicks; });
    // Press and release each get a frame of their own, and together they must count as one click.
    Input::Get().PointerDown(0, button);
    RunFrames();
    Input::Get().PointerUp(0, button);
    RunFrames();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Engine
