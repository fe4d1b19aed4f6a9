/*
 * Checks the camera's projection, the choice of the main and the drawing camera, and the tests for
 * what is in view. Objects are spawned from JSON and questioned directly, without a frame being
 * run. The last test builds a View by itself and tries boxes against its edges.
 */
#include "engine/render/camera.h"

#include "engine/canvas/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::IsNear;
using CameraTest = Testing::EngineTest;

TEST_F(CameraTest, ProjectsWithSignedDepthAndCastsRaysBack) {
    Screen::Get().Resize(800, 400);
    const Camera& camera = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0],
        "components": {"Camera": {"fieldOfView": 90}}})")
                               .RequireComponent<Camera>();
    // Yaw 90 looks along +x, with -z to the right. At 90 degrees and 4 ahead the picture reaches 4
    // up and, at 800 by 400, 8 sideways.
    const Vec3 point{5, 4, -1};  // 4 ahead, 4 to the right and 2 up.

    // x is 0.5 + 4 / 16 and y is 0.5 + 2 / 8, so both are 0.75; the third number is the depth.
    EXPECT_THAT(camera.WorldToViewportPoint(point), IsNear(Vec3{0.75f, 0.75f, 4}, 1e-4f));
    EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear(Vec3{600, 300, 4}, 0.01f));
    // A point behind has negative depth, and dividing by it mirrors both offsets: 0.5 - 0.25 =
    // 0.25.
    EXPECT_THAT(camera.WorldToViewportPoint({-3, 4, -1}), IsNear(Vec3{0.25f, 0.25f, -4}, 1e-4f));
    // The camera's own position has depth 0, and the division must still give a finite number.
    EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint({1, 2, 3}).x));
    const Ray ray = camera.ScreenPointToRay({600, 300});
    // Going the point's distance along the ray must end at the point, wherever on that line the
    // ray begins.
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point, 1e-4f));
}

struct CameraSeeker : Component {
    // Looks the camera up while the scene is still waking; this object is the parent of the
    // cameras and comes before them in the JSON.
    void Awake() override { found = Camera::Main(); }
    Camera* found = nullptr;
};

TEST_F(CameraTest, TheMainCameraIsKnownOnWakingAndAStageCameraOnlyTakesOverTheDrawing) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // The type has to be in the table before the JSON below names it.
    TypeTable::Get().Add<CameraSeeker>();
    SceneObject& scene = Spawn(R"({"components": {"CameraSeeker": {}}, "children": [
        {"name": "Stage", "components": {"Camera": {"isMain": false, "priority": 1}}},
        {"name": "Eye", "components": {"Camera": {}}}]})");
    Camera* eye = scene.Find("Eye")->GetComponent<Camera>();
    EXPECT_EQ(scene.RequireComponent<CameraSeeker>().found, eye);
    EXPECT_EQ(Camera::Drawing(), scene.Find("Stage")->GetComponent<Camera>());
    // With the stage camera off, drawing falls back to the main one despite its lower priority.
    scene.Find("Stage")->SetActive(false);
    EXPECT_EQ(Camera::Drawing(), eye);
}

TEST_F(CameraTest, KnowsWhatIsInViewWithoutDrawing) {
    Spawn(R"({"components": {"Camera": {"farClip": 50}}})");
    Renderer& sprite =
        Spawn(R"({"components": {"SpriteRenderer": {"size": 2}}})").RequireComponent<Renderer>();
    // The sprite reaches 1 to each side, so at 5.9 and 6.3 its near edge is at 4.9 and 5.3, on
    // either side of the picture's edge. The point at 60 lies past the far clip of 50.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 5}, true},    {{0, 0, -5}, false},   {{0, 0, 60}, false},
        {{5.9f, 0, 5}, true}, {{6.3f, 0, 5}, false}, {{0, -4, 5}, false},
    };
    for (const auto& [position, isInView] : cases) {
        sprite.GetTransform().SetPosition(position);
        EXPECT_EQ(sprite.IsInView(), isInView) << testing::PrintToString(position);
    }
    // Back in full view, so that the disabled renderer is the one reason for the answer.
    sprite.GetTransform().SetPosition({0, 0, 5});
    sprite.SetEnabled(false);
    EXPECT_FALSE(sprite.IsInView());
}

TEST(ViewTest, SeesWhatIsPartlyInThePictureAndEnclosesOnlyWhatIsWhollyIn) {
    // Encloses must not say yes wrongly: at depth 4 the top is at 4, and a box up to 3.9995 is
    // seen but too close to it to count as enclosed.
    const View view(Vec3::Zero, Quat::Identity, 90.0f, 1.0f, 0.1f, 10.0f);  // 5 each way at 5 m.
    const struct {
        Bounds bounds;
        bool isSeen;
        bool isEnclosed;
    } cases[] = {
        {{{-1, -1, 4}, {1, 1, 6}}, true, true},
        {{{4, -1, 4}, {6, 1, 6}}, true, false},           // Across the right edge.
        {{{-1, -1, 9}, {1, 1, 11}}, true, false},         // Past the far end.
        {{{-1, -1, 0}, {1, 1, 1}}, true, false},          // Round the eye.
        {{{-1, 3.9f, 4}, {1, 3.9995f, 4}}, true, false},  // Within rounding of the top.
        {{{-1, -1, -3}, {1, 1, -2}}, false, false},       // Behind.
        {{{7, -1, 4}, {9, 1, 6}}, false, false},
    };
    for (const auto& [bounds, isSeen, isEnclosed] : cases) {
        EXPECT_EQ(view.Sees(bounds), isSeen) << testing::PrintToString(bounds.Center());
        EXPECT_EQ(view.Encloses(bounds), isEnclosed) << testing::PrintToString(bounds.Center());
    }
}

}  // namespace
}  // namespace Engine
