/*
 * Draws small scenes into a picture of 160 by 90 pixels and compares single pixels or counts of a
 * colour. The fixture provides a camera and a black background, and its helpers spawn flat panels
 * or subscribe quads to the overlay, which is drawn over the world. Draw renders a frame, after
 * which PixelAt reads a pixel counted from the bottom left and PixelOn the one where a point of
 * the world appears. The later tests check that warming up shaders leaves the picture alone, and
 * how the program cache hands programs over.
 */
#include <set>
#include <vector>

#include "engine/canvas/screen.h"
#include "engine/render/environment.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/warm_up_frames.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/render_world.h"
#include "engine/render/soft_dot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/volume.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::IsColor;

/// The camera stands at the origin and looks along +z into the black.
class DrawingTest : public Testing::PictureTest {
protected:
    DrawingTest() {
        // With no sky set, the fog colour also fills the background, so black means that nothing
        // was drawn there.
        Spawn(R"({"components": {"Camera": {}, "Environment": {"fogColor": "#000000"}}})");
    }

    /// An unlit square that faces the camera.
    static MeshRenderer& Panel(Color color, Vec3 position, float size = 1.0f,
                               Transform* parent = nullptr) {
        SceneObject& object = Spawn(
            R"({"components": {"MeshRenderer": {"mesh": "quad", "material": {"lit": false}}}})",
            parent);
        // The quad's front looks along its own +z, so it takes half a turn to face a camera that
        // looks along +z.
        object.GetTransform().SetLocalPose(position, Quat::Euler(0, 180, 0), Vec3::One * size);
        MeshRenderer& renderer = object.RequireComponent<MeshRenderer>();
        renderer.Materials().front()->SetMainColor(color);
        return renderer;
    }

    /// Red in its top left quarter, and otherwise blue.
    static Asset<Texture> MarkedPicture() {
        auto picture = std::make_shared<Texture>(8, 8);
        const auto texels = picture->Edit();
        for (std::size_t i = 0; i < 64; ++i) {
            // Texels have four bytes, and rows run from the top. Texel 3 is in the first four
            // columns and sets byte 12, its red; texel 4 is not and sets byte 18, its blue. Both
            // get full alpha.
            texels[i * 4 + (i % 8 < 4 && i / 8 < 4 ? 0 : 2)] = texels[i * 4 + 3] = 255;
        }
        return picture;
    }

    /// A green bar over the top of the screen, as a menu would show, in the overlay's shaders.
    void ShowMenuBar() {
        RenderWorld::Get().OnDrawOverlay.Subscribe(this, [](DrawList& list) {
            const Rgba32 green{0, 255, 0};
            list.AddQuad({}, {{{{0, 0}, {0, 1}, green},
                               {{0, 20}, {0, 0}, green},
                               {{160, 20}, {1, 0}, green},
                               {{160, 0}, {1, 1}, green}}});
        });
    }

    /// Each picture over its rectangle of pixels, in order, on the overlay of every frame drawn
    /// while `quads` lives.
    void ShowOnOverlay(const std::vector<std::pair<Asset<Texture>, Rect>>& quads) {
        // The list is captured by reference, so a test can change it between two draws without
        // subscribing again.
        RenderWorld::Get().OnDrawOverlay.Subscribe(this, [&quads](DrawList& list) {
            for (const auto& [picture, rect] : quads) {
                // Texture rows start at the top, so the bottom edge of the rectangle gets v = 1
                // and the top edge v = 0.
                list.AddQuad({.texture = picture}, {{{{rect.min.x, rect.min.y}, {0, 1}},
                                                     {{rect.min.x, rect.max.y}, {0, 0}},
                                                     {{rect.max.x, rect.max.y}, {1, 0}},
                                                     {{rect.max.x, rect.min.y}, {1, 1}}}});
            }
        });
    }

    static constexpr Color Red{1, 0, 0};
    static constexpr Color Green{0, 1, 0};
    static constexpr Color Blue{0, 0, 1};
};

TEST_F(DrawingTest, NearThingsCoverFarOnesAndBacksAreNotDrawn) {
    Panel(Red, {1, 0.5f, 3});
    // Spawned after the red panel but farther away, so depth has to decide and not the order of
    // drawing.
    Panel(Green, {0, 0, 5}, 20);
    // Turned back to the identity it shows its back, so the green behind it must be seen.
    Panel(Blue, {-1, 0, 3}).GetTransform().SetLocalRotation(Quat::Identity);
    // A negative scale reverses the winding of the triangles, and the choice of which side to
    // leave out has to allow for that.
    Panel(Blue, {0, -1, 3}).GetTransform().SetLocalScale({-1, 1, 1});
    Draw();
    // At depth 3 a unit spans about 26 pixels, so (1, 0.5) lies 26 to the right of and 13 above
    // the centre at (80, 45).
    EXPECT_THAT(PixelAt(106, 58), IsColor(255, 0, 0)) << "right of and above the centre";
    EXPECT_THAT(PixelOn({-1, 0, 3}), IsColor(0, 255, 0));
    EXPECT_THAT(PixelOn({0, -1, 3}), IsColor(0, 0, 255)) << "a mirrored front is still a front";
}

TEST_F(DrawingTest, SharedMaterialsOwnCopiesAndOverridesReachWhomTheyShould) {
    MeshRenderer& shared = Panel(Red, {-1.5f, 0, 3});
    MeshRenderer& copied = Panel(Red, {0, 0, 3});
    MeshRenderer& overridden = Panel(Red, {1.5f, 0, 3});
    // From here on all three panels hold the same material object.
    copied.SetMaterials(shared.Materials());
    overridden.SetMaterials(shared.Materials());

    // OwnMaterial gives this panel a copy of its own, so it has to come before the shared material
    // changes below.
    const Asset<Material> copy = copied.OwnMaterial();
    copy->SetMainColor(Green);
    overridden.Properties().SetColor("_BaseColor", Blue);
    // Yellow goes to the shared material, so it also reaches the overridden panel, where the
    // property set above still wins.
    shared.Materials().front()->SetMainColor({1, 1, 0});
    Draw();
    // Asking again returns the same copy and does not copy the copy.
    EXPECT_EQ(copied.OwnMaterial(), copy);
    EXPECT_THAT(PixelOn({-1.5f, 0, 3}), IsColor(255, 255, 0));
    EXPECT_THAT(PixelOn({0, 0, 3}), IsColor(0, 255, 0));
    EXPECT_THAT(PixelOn({1.5f, 0, 3}), IsColor(0, 0, 255));
}

TEST_F(DrawingTest, SeeThroughMeshesAndSpritesBlendFromBackToFront) {
    // The order of spawning is red, blue, green, which is not the order of depth, so meshes and
    // sprites must be sorted together.
    Panel(Red.WithAlpha(0.5f), {0, 0, 2});
    Panel(Blue.WithAlpha(0.5f), {0, 0, 4});
    Spawn(
        R"({"position": [0, 0, 3], "components": {"SpriteRenderer": {"color": "#00ff0080", "size": 9}}})");
    Draw();
    // From the back at half alpha: blue over black gives (0, 0, 128), green over that (0, 128,
    // 64), and red over that (128, 64, 32).
    EXPECT_THAT(PixelAt(80, 45), IsColor(128, 64, 32));
}

TEST_F(DrawingTest, PicturesStandTheRightWayRoundAndFollowTheirEdits) {
    const Asset<Texture> picture = MarkedPicture();
    Panel(Color::White, {-1.5f, 0, 3}).Materials().front()->SetTexture("_BaseMap", picture);
    Spawn(
        R"({"position": [0, 0, 3], "rotation": [0, 180, 0], "components": {"SpriteRenderer": {}}})")
        .RequireComponent<SpriteRenderer>()
        .SetSprite(picture);
    // Its own rotation would show the sprite edge on, so it is visible just because the billboard
    // turns it to the camera.
    Spawn(
        R"({"position": [1.5, 0, 3], "rotation": [0, 90, 0], "components": {"SpriteRenderer": {"billboard": "Full"}}})")
        .RequireComponent<SpriteRenderer>()
        .SetSprite(picture);
    Draw();
    // The three corners tell mistakes apart: a picture mirrored sideways fails the first two, and
    // one upside down the first and the last.
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        EXPECT_THAT(PixelOn({x - 0.3f, 0.3f, 3}), IsColor(255, 0, 0)) << x;
        EXPECT_THAT(PixelOn({x + 0.3f, 0.3f, 3}), IsColor(0, 0, 255)) << x;
        EXPECT_THAT(PixelOn({x - 0.3f, -0.3f, 3}), IsColor(0, 0, 255)) << x;
    }
    // The texture has already been drawn once, so the new texels show only if the edit makes the
    // renderer upload it again.
    std::ranges::fill(picture->Edit(), 255);
    Draw();
    EXPECT_THAT(PixelOn({0, 0, 3}), IsColor(255, 255, 255));
}

TEST_F(DrawingTest, AFarPictureShowsTheMeanOfItsTexelsAndAnOddOneStaysWhole) {
    // So many repeats that the panel shows the smallest level, of one texel.
    const Asset<Material> marked = Panel(Color::White, {-1, 0, 3}).Materials().front();
    marked->SetTexture("_BaseMap", MarkedPicture());
    marked->SetFloat("_Tiling", 64.0f);
    // Sides of 5 and 3 do not halve evenly. Every texel is green, so anything wrongly mixed in
    // while shrinking would change the colour.
    auto odd = std::make_shared<Texture>(5, 3);
    for (std::size_t texel = 0; texel < 15; ++texel) {
        odd->Edit()[texel * 4 + 1] = odd->Edit()[texel * 4 + 3] = 255;
    }
    const Asset<Material> green = Panel(Color::White, {1, 0, 3}).Materials().front();
    green->SetTexture("_BaseMap", odd);
    green->SetFloat("_Tiling", 64.0f);
    Draw();
    // 16 of the 64 texels are red: 255 * 16 / 64 is about 64, and the other 48 give 191 of blue.
    EXPECT_THAT(PixelOn({-1, 0, 3}), IsColor(64, 0, 191)) << "a quarter red, the rest blue";
    EXPECT_THAT(PixelOn({1, 0, 3}), IsColor(0, 255, 0));
}

TEST_F(DrawingTest, OverlayPicturesShowTheirTexelsEnlargedAndTheirMeanShrunk) {
    // Columns of red and blue in turn.
    const auto stripes = std::make_shared<Texture>(8, 8);
    for (std::size_t i = 0; i < 64; ++i) {
        // Rows are 8 long, so the parity of the index is that of the column: even ones red, odd
        // ones blue.
        stripes->Edit()[i * 4 + (i % 2 == 0 ? 0 : 2)] = stripes->Edit()[i * 4 + 3] = 255;
    }
    const Asset<Texture> marked = MarkedPicture();
    std::vector<std::pair<Asset<Texture>, Rect>> quads;
    // Subscribed once with an empty list; the assignments further down fill it before each draw.
    ShowOnOverlay(quads);
    // Ten pixels to a texel, so the middle of a texel shows its plain colour.
    const Rect enlarged{{0, 0}, {80, 80}};
    const auto enlargedPixels = [&] {
        std::vector<Rgba32> pixels;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                pixels.push_back(PixelAt(x, y));
            }
        }
        return pixels;
    };
    quads = {{marked, enlarged}};
    Draw();
    const std::vector<Rgba32> alone = enlargedPixels();
    // (20, 60) is in column 2 and in row 2 from the top, hence in the red quarter.
    EXPECT_THAT(PixelAt(20, 60), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(60, 20), IsColor(0, 0, 255));

    // A shrunk picture in the same draw puts all of it on the mip levels, where the enlarged one
    // looks just as it did, and the shrunk one shows the mean of its columns.
    quads = {{marked, enlarged}, {stripes, {{100, 10}, {103, 13}}}};
    Draw();
    // Compared exactly, as the choice of mip levels must not change a picture that is enlarged.
    EXPECT_EQ(enlargedPixels(), alone);
    for (int x = 100; x < 103; ++x) {
        EXPECT_THAT(PixelAt(x, 11), IsColor(128, 0, 128)) << x;
    }
    // The shrunk picture must get its mean on its own account and not because another quad shares
    // the draw.
    quads = {{stripes, {{100, 10}, {103, 13}}}};
    Draw();
    for (int x = 100; x < 103; ++x) {
        EXPECT_THAT(PixelAt(x, 11), IsColor(128, 0, 128)) << "alone, " << x;
    }
}

TEST_F(DrawingTest, OverlayDrawsThatOverlapKeepTheirOrderWhereOthersShareACall) {
    const auto plain = [](Rgba32 color) {
        auto picture = std::make_shared<Texture>(2, 2);
        for (std::size_t texel = 0; texel < 4; ++texel) {
            std::ranges::copy(std::array{color.r, color.g, color.b, std::uint8_t(255)},
                              picture->Edit().begin() + std::ptrdiff_t(texel * 4));
        }
        return picture;
    };
    const Asset<Texture> red = plain({255, 0, 0});
    const Asset<Texture> blue = plain({0, 0, 255});
    // Red, blue over its right half, red far off, red over the blue, blue far off, and red over
    // that blue but not over the first red.
    const std::vector<std::pair<Asset<Texture>, Rect>> quads{
        {red, {{10, 10}, {40, 40}}}, {blue, {{30, 10}, {60, 40}}},   {red, {{100, 10}, {130, 40}}},
        {red, {{50, 20}, {70, 30}}}, {blue, {{100, 50}, {150, 80}}}, {red, {{140, 60}, {155, 70}}}};
    ShowOnOverlay(quads);
    Draw();
    // Reds may share a call until one overlaps a blue drawn before it. The red at x 100 can join
    // the first, but the one at x 50 crosses the blue that ends at x 60 and has to come after it.
    EXPECT_THAT(PixelAt(20, 25), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(35, 25), IsColor(0, 0, 255)) << "blue over the first red";
    EXPECT_THAT(PixelAt(55, 25), IsColor(255, 0, 0)) << "the later red over the blue";
    // Inside the blue but above the later red, which ends at y = 30.
    EXPECT_THAT(PixelAt(57, 35), IsColor(0, 0, 255));
    EXPECT_THAT(PixelAt(115, 25), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(145, 65), IsColor(255, 0, 0)) << "the last red over the last blue";
    EXPECT_THAT(PixelAt(120, 65), IsColor(0, 0, 255));
    EXPECT_THAT(PixelAt(80, 25), IsColor(0, 0, 0));
}

TEST_F(DrawingTest, DecalsAndBlobShadowsLieOnTheFloor) {
    // The higher priority takes the drawing over from the fixture's camera; this one looks down at
    // the floor from a height of 2.
    Spawn(
        R"({"position": [0, 2, 0], "rotation": [45, 0, 0], "components": {"Camera": {"priority": 1}}})");
    // Replaces the panel's half turn with one that points its front upwards, which makes it the
    // floor.
    Panel(Color::White, Vec3::Zero, 20).GetTransform().SetLocalEulerAngles({-90, 0, 0});
    // The shadow's object floats 0.3 above the floor, and the check below reads the floor under
    // it.
    Spawn(R"({"position": [-1, 0.3, 2], "components": {"BlobShadow": {}}})");
    Spawn(R"({"position": [1, 0, 2], "components": {"Decal": {"size": 2}}})")
        .RequireComponent<Renderer>()
        .Properties()
        .SetColor("_BaseColor", Red.WithAlpha(0.5f));
    Draw();
    EXPECT_LT(PixelOn({-1, 0, 2}).r, 128);
    // Red at half alpha over white keeps 255 of red and halves the other two.
    EXPECT_THAT(PixelOn({1, 0, 2}), IsColor(255, 128, 128));
    // A spot that neither of them covers must stay plain white.
    EXPECT_THAT(PixelOn({-0.2f, 0, 3}), IsColor(255, 255, 255));
}

TEST_F(DrawingTest, ASoftDotFadesToItsRimAsItsPictureDoes) {
    constexpr int Side = 80;
    RenderWorld::Get().OnDrawOverlay.Subscribe(this, [](DrawList& list) {
        list.AddQuad(
            {.texture = SoftDot()},
            {{{{0, 0}, {0, 1}}, {{0, Side}, {0, 0}}, {{Side, Side}, {1, 0}}, {{Side, 0}, {1, 1}}}});
    });
    Draw();
    // The picture as a filter would read it at a pixel's middle.
    const Texture& dot = *SoftDot();
    // Works out the expected value by blending the four texels round a pixel's middle, first
    // across and then down.
    const auto read = [&](int x, int y) {
        const auto texel = [&](int pixel) {
            // Scales the pixel's middle to the texture and takes off half a texel, so that whole
            // numbers are the middles of texels.
            return (float(pixel) + 0.5f) * float(dot.Width()) / Side - 0.5f;
        };
        const float u = texel(x);
        const float v = texel(Side - 1 - y);        // Its rows run from the top.
        const auto at = [&](int column, int row) {  // Clamped to the edges, as it is drawn.
            // Clamping the column on the right is enough: the points asked for start at the middle
            // and run to x = 79, while y stays at 40.
            column = std::min(column, dot.Width() - 1);
            return float(
                dot.Texels()[std::size_t(row) * std::size_t(dot.Width()) + std::size_t(column)]);
        };
        const int column = int(u);
        const int row = int(v);
        const float across = u - float(column);
        const float down = v - float(row);
        return Lerp(Lerp(at(column, row), at(column + 1, row), across),
                    Lerp(at(column, row + 1), at(column + 1, row + 1), across), down);
    };
    for (const int x : {40, 45, 50, 55, 60, 65, 70, 75, 79}) {
        EXPECT_NEAR(PixelAt(x, 40).r, read(x, 40), 2.0f) << x;
        // The dot is symmetrical, so pixel x must equal its mirror, 79 - x: 40 pairs with 39, and
        // 79 with 0.
        EXPECT_EQ(PixelAt(x, 40), PixelAt(Side - 1 - x, 40)) << x;
    }
}

TEST_F(DrawingTest, FogSwallowsWhatIsFarAndTheSkyLiesBehindAll) {
    // The panel at 3 lies before the fog begins, the one at 8 is (8 - 4) / (10 - 4), two thirds,
    // of the way in, and the one at 11 is past its end.
    Environment::Current() = {.fogColor = Blue, .fogStart = 4, .fogEnd = 10};
    Panel(Red, {-1.5f, 0, 3});
    Panel(Red, {0, 0, 8});
    Panel(Red, {4, 0, 11});
    Draw();
    EXPECT_THAT(PixelOn({-1.5f, 0, 3}), IsColor(255, 0, 0));
    EXPECT_GT(PixelOn({0, 0, 8}).b, PixelOn({0, 0, 8}).r);
    EXPECT_GT(PixelOn({0, 0, 8}).r, 20);
    EXPECT_THAT(PixelOn({4, 0, 11}), IsColor(0, 0, 255));
    // The panel past the end of the fog would look like the background, so it is not drawn at all.
    EXPECT_EQ(Display().MeshDrawCount(), 2u);

    Environment::Current().skybox = std::make_shared<Material>();
    Environment::Current().skybox->SetColor("_TopColor", Green);
    Draw();
    EXPECT_GT(PixelAt(80, 89).g, 230);
    // The sky runs from its top colour down to the fog's, which therefore still fills the bottom
    // row.
    EXPECT_THAT(PixelAt(80, 0), IsColor(0, 0, 255));
    EXPECT_THAT(PixelOn({-1.5f, 0, 3}), IsColor(255, 0, 0));
}

TEST_F(DrawingTest, TheForegroundNeverSinksIntoAWall) {
    Panel(Green, {0, 0, 0.3f}, 5);
    // The green wall is nearer, at 0.3 against 1, so by depth alone it would hide the red square.
    Panel(Red, {0, 0, 1}, 0.2f, &Spawn(R"({"components": {"Foreground": {}}})").GetTransform());
    Draw();
    EXPECT_THAT(PixelAt(80, 45), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(20, 45), IsColor(0, 255, 0));
}

TEST_F(DrawingTest, AnOutlineRingsItsMeshesAndShowsThroughWallsIfAsked) {
    Outline& outline = Spawn(R"({"position": [0, 0, 4],
        "components": {"Outline": {"color": "#ff0000", "width": 24, "throughWalls": false}},
        "children": [{"components": {"MeshRenderer": {"mesh": "cube", "material": {"lit": false}}}}]})")
                           .RequireComponent<Outline>();
    Draw();
    // The first count serves as the measure for the later draws, which saves working out the
    // ring's exact size.
    const int ring = CountPixels(IsColor(255, 0, 0));
    EXPECT_GT(ring, 150);
    EXPECT_THAT(PixelAt(80, 45), IsColor(255, 255, 255));

    // A wall between the camera, at 0, and the cube, at 4.
    Panel(Green, {0, 0, 2}, 20);
    Draw();
    EXPECT_EQ(CountPixels(IsColor(255, 0, 0)), 0);

    outline.throughWalls = true;
    Draw();
    // The same count as in the open: the wall takes nothing from the ring.
    EXPECT_EQ(CountPixels(IsColor(255, 0, 0)), ring);
    // The outline alone shows through; the cube's own middle stays behind the wall.
    EXPECT_THAT(PixelAt(80, 45), IsColor(0, 255, 0));

    outline.SetEnabled(false);
    Draw();
    EXPECT_EQ(CountPixels(IsColor(255, 0, 0)), 0);
}

TEST_F(DrawingTest, AVolumeShadesGreysAndBulgesTheWorldButNotTheOverlay) {
    Panel(Red, {0, 0, 5}, 20);
    Panel(Green, {0, 0, 3});
    RenderWorld::Get().OnDrawOverlay.Subscribe(this, [](DrawList& list) {
        const Rgba32 yellow{255, 255, 0};
        list.AddQuad({}, {{{{0, 0}, {}, yellow},
                           {{0, 9}, {}, yellow},
                           {{9, 9}, {}, yellow},
                           {{9, 0}, {}, yellow}}});
    });
    Volume& volume = Spawn(R"({"components": {"Volume": {"profile": {
        "vignette": {"color": "#0000ff", "intensity": 0.6}, "lensDistortion": {}}}}})")
                         .RequireComponent<Volume>();
    Draw();
    // Counted with the lens distortion at its defaults, to compare with the bulged picture further
    // down.
    const int plainSquare = CountPixels(IsColor(0, 255, 0));
    EXPECT_THAT(PixelAt(80, 45), IsColor(0, 255, 0));
    EXPECT_THAT(PixelAt(159, 89), IsColor(0, 0, 255));
    // The overlay's square sits in a corner that the vignette covers, and it must keep its pure
    // yellow.
    EXPECT_THAT(PixelAt(1, 1), IsColor(255, 255, 0));

    // A faint one leaves the middle alone, and still reaches the corners beside the overlay.
    volume.Profile()->TryGet<Vignette>()->intensity = 0.15f;
    Draw();
    EXPECT_THAT(PixelAt(80, 45), IsColor(0, 255, 0));
    EXPECT_THAT(PixelAt(40, 22), IsColor(255, 0, 0));
    // The bottom left corner is under the overlay's square, which is 9 wide, so the pixel at (12,
    // 1) beside it stands in for that corner.
    for (const auto [x, y] : {std::pair{12, 1}, {159, 0}, {0, 89}, {159, 89}}) {
        EXPECT_LT(PixelAt(x, y).r, 235) << x << ", " << y;
        EXPECT_GT(PixelAt(x, y).b, 20) << x << ", " << y;
    }

    // An effect that the profile does not hold gives null, so the pointers used here rely on the
    // JSON having named those effects.
    EXPECT_EQ(volume.Profile()->TryGet<ColorAdjustments>(), nullptr);
    volume.Profile()->TryGet<Vignette>()->active = false;
    volume.Profile()->TryGet<LensDistortion>()->intensity = -0.75f;
    Draw();
    EXPECT_THAT(PixelAt(159, 89), IsColor(255, 0, 0));
    // The bulge enlarges the middle: the green square must cover more than one and a half times
    // its former pixels.
    EXPECT_GT(CountPixels(IsColor(0, 255, 0)), plainSquare * 3 / 2);

    // Replaces the whole profile, so the vignette and the distortion go with the old one.
    volume.SetProfile(ConfigReader::Read<VolumeProfile>(
        Json::Parse(R"({"colorAdjustments": {"saturation": -100}})")));
    Draw();
    // Without saturation just the brightness is left: green weighs 0.587, and 0.587 * 255 is about
    // 150.
    EXPECT_THAT(PixelAt(80, 45), IsColor(150, 150, 150));

    volume.GetObject().SetActive(false);
    Draw();
    EXPECT_THAT(PixelAt(80, 45), IsColor(0, 255, 0));
}

TEST_F(DrawingTest, TheOverlayClipsGreysAndCutsDistanceFields) {
    auto ramp = std::make_shared<Texture>(2, 1, TextureFormat::Alpha);
    // The left texel stays at 0 and the right one is 255, so the distance rises from left to right
    // across the band.
    ramp->Edit()[1] = 255;
    RenderWorld::Get().OnDrawOverlay.Subscribe(this, [ramp](DrawList& list) {
        const auto band = [&](const DrawState& state, float y) {
            const Rgba32 red{255, 0, 0};
            list.AddQuad(state, {{{{0, y}, {0, 1}, red},
                                  {{0, y + 20}, {0, 0}, red},
                                  {{160, y + 20}, {1, 0}, red},
                                  {{160, y}, {1, 1}, red}}});
        };
        band({.clip = Rect{{40, 0}, {60, 10}}}, 0);
        band({.grey = true}, 30);
        band({.texture = ramp, .distanceField = DistanceField{}}, 60);
        // The same state with a lower edge, as an outline behind has.
        list.AddQuad({.texture = ramp, .distanceField = DistanceField{}},
                     {{{{0, 82}, {0, 1}, Rgba32{0, 255, 0}, 0.25f},
                       {{0, 102}, {0, 0}, Rgba32{0, 255, 0}, 0.25f},
                       {{160, 102}, {1, 0}, Rgba32{0, 255, 0}, 0.25f},
                       {{160, 82}, {1, 1}, Rgba32{0, 255, 0}, 0.25f}}});
    });
    Draw();
    // Texel middles lie at x = 40 and 120, so the value is (x - 40) / 80. It reaches the edge of
    // 0.25 at x = 60, between pixels 57 and 63.
    EXPECT_THAT(PixelAt(57, 86), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(63, 86), IsColor(0, 255, 0));
    EXPECT_THAT(PixelAt(50, 5), IsColor(255, 0, 0));
    // Inside the quad, which is 20 high, but above the clip, which ends at y = 10.
    EXPECT_THAT(PixelAt(50, 15), IsColor(0, 0, 0));
    // Grey takes the brightness of the red: 0.299 * 255 is about 76.
    EXPECT_THAT(PixelAt(5, 40), IsColor(76, 76, 76));
    // The default edge is at one half, so the cut falls at x = 80: pixel 77 is outside and 83
    // inside.
    EXPECT_THAT(PixelAt(77, 70), IsColor(0, 0, 0));
    EXPECT_THAT(PixelAt(83, 70), IsColor(255, 0, 0));
}

TEST_F(DrawingTest, WarmingUpResizingAndSmoothingLeaveThePictureAsItIs) {
    // The tilt of 20 degrees makes the edges cross pixels at a slant, which gives smoothing
    // something to do later.
    Panel(Red, {0, 0, 3}).GetTransform().SetLocalEulerAngles({0, 180, 20});
    Draw();
    const int square = CountPixels(IsColor(255, 0, 0));
    ShaderVariantCollection().WarmUp();
    // The warm-up is worked off while frames are drawn, so there is one draw for each family, and
    // the list must be empty afterwards.
    for (const ShaderFamily family : EnumValues<ShaderFamily>()) {
        Draw();
        EXPECT_EQ(CountPixels(IsColor(255, 0, 0)), square) << EnumName(family);
        // Red and black together must make up all 14,400 pixels, so a stray pixel of a warm-up
        // frame would show.
        EXPECT_EQ(CountPixels(IsColor(0, 0, 0)), 160 * 90 - square) << EnumName(family);
    }
    EXPECT_TRUE(RenderWorld::Get().pendingWarmUp.empty());

    Screen::Get().Resize(400, 180);
    Draw();
    // The height doubles and the vertical field of view stays, so the square doubles each way and
    // covers four times the area; the extra width adds only background.
    EXPECT_NEAR(CountPixels(IsColor(255, 0, 0)), 4 * square, 40);

    const Texture smooth = OffscreenDisplay(Quality::Smooth).Screenshot();
    // Full, empty and alpha bytes fall outside this range, so what is counted are the blended
    // pixels along the edges.
    const auto isPartlyCovered = [](int value) { return value > 40 && value < 215; };
    EXPECT_GT(std::ranges::count_if(smooth.Texels(), isPartlyCovered), 50);
}

TEST_F(DrawingTest, MenusAreDrawnWhileShadersWarmUpAndAWorldIsDrawnAfterwards) {
    ShowMenuBar();
    ShaderVariantCollection().WarmUp();
    // Nothing of the world exists yet, so the menu has to appear from the first frame and nothing
    // else may flash up behind it.
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        EXPECT_THAT(PixelAt(80, 10), IsColor(0, 255, 0)) << frame;
        EXPECT_THAT(PixelAt(80, 45), IsColor(0, 0, 0)) << frame;
    }
    // The world comes after the warm-up, to show that the state it leaves behind still suits
    // ordinary drawing.
    Panel(Red, {0, 0, 3});
    Draw();
    EXPECT_THAT(PixelAt(80, 45), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(80, 10), IsColor(0, 255, 0));
}

TEST_F(DrawingTest, ShadersAskedForInRoundsAndAgainLeaveMenusAndWorldAsTheyAre) {
    ShowMenuBar();
    // As the game asks: the menus' first, the rest once they are up, and then all once more.
    const std::vector<ShaderFamily> all = EnumValues<ShaderFamily>();
    const std::vector<std::set<ShaderFamily>> rounds{
        {ShaderFamily::Overlay},
        {ShaderFamily::Meshes, ShaderFamily::Flats, ShaderFamily::Outlines, ShaderFamily::Sky,
         ShaderFamily::PostEffects},
        {all.begin(), all.end()}};
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        // Assigning replaces the whole set, including whatever an earlier round may have left in
        // it.
        RenderWorld::Get().pendingWarmUp = rounds[round];
        for (int frame = 0; frame < 3; ++frame) {
            Draw();
            EXPECT_THAT(PixelAt(80, 10), IsColor(0, 255, 0)) << round << frame;
            EXPECT_THAT(PixelAt(80, 45), IsColor(0, 0, 0)) << round << frame;
        }
    }
    Panel(Red, {0, 0, 3});
    Draw();
    EXPECT_THAT(PixelAt(80, 45), IsColor(255, 0, 0));
    EXPECT_THAT(PixelAt(80, 10), IsColor(0, 255, 0));
}

TEST_F(DrawingTest, ThreadsShareAWarmUpInEvenRunsThatLeaveOutAndRepeatNothing) {
    // What tells the frames of a family apart, each draw's kind included.
    const auto kinds = [](const Frame& frame) {
        std::vector<std::tuple<bool, bool, bool, bool>> draws;
        for (const auto* list : {&frame.opaque, &frame.blended}) {
            for (const MeshDraw& draw : *list) {
                // The first flag tells which of the two lists the draw is in, so a draw that
                // changed lists would not compare equal.
                draws.emplace_back(list == &frame.blended, draw.posed.skinned, draw.baked,
                                   draw.lightMap != nullptr || draw.look.texture != nullptr);
            }
        }
        return std::tuple(frame.width, frame.height, draws, frame.flats.Batches().size(),
                          frame.overlay.Batches().size(), frame.outlines.size(),
                          frame.sky.has_value(), frame.effects.vignette.intensity);
    };
    for (const ShaderFamily family : EnumValues<ShaderFamily>()) {
        const std::vector<Frame> whole = Gl::WarmUpFrames(family, 1280, 720);
        for (const int runs : {1, 2, 3}) {
            // The position runs on from one run to the next, so the runs laid end to end must give
            // the whole list in its order.
            std::size_t next = 0;
            for (int run = 0; run < runs; ++run) {
                const std::vector<Frame> frames = Gl::WarmUpFrames({family, run, runs}, 1280, 720);
                // Shares differ by one frame at most: 7 frames in 3 runs would be shares of 2 or
                // 3.
                EXPECT_LE(frames.size(), whole.size() / runs + 1) << EnumName(family) << run;
                EXPECT_GE(frames.size(), whole.size() / runs) << EnumName(family) << run;
                for (const Frame& frame : frames) {
                    // Stops the test before the index below could pass the end, should the runs
                    // hold too many frames.
                    ASSERT_LT(next, whole.size()) << EnumName(family) << runs;
                    EXPECT_EQ(kinds(frame), kinds(whole[next++])) << EnumName(family) << runs;
                }
            }
            // Reaching the end exactly shows that no frame was left out.
            EXPECT_EQ(next, whole.size()) << EnumName(family) << runs;
        }
    }
}

TEST_F(DrawingTest, AdoptedProgramsReplaceTheirOwnVariantsOnly) {
    Gl::ProgramCache cache;
    Gl::ProgramCache other;
    // This is the variant that the adopted one must replace, so its reference is not kept.
    cache.Use(Gl::FlatShader, 0);
    const Gl::Program& kept = cache.Use(Gl::FlatShader, Gl::Textured);
    const Gl::Program& adopted = other.Use(Gl::FlatShader, 0);
    // The programs keep their addresses as they move from one cache to the other, and so comparing
    // pointers tells which one is in use.
    cache.Adopt(other.Release());
    EXPECT_EQ(&cache.Use(Gl::FlatShader, 0), &adopted);
    EXPECT_EQ(&cache.Use(Gl::FlatShader, Gl::Textured), &kept);
    EXPECT_NE(&other.Use(Gl::FlatShader, 0), &adopted) << "released, so linked anew";
}

TEST_F(DrawingTest, RelinkedProgramsServeOneUseEachAndOnlyTheFirstIsHandedOver) {
    // Asks OpenGL itself which program is bound, as the cache's answer alone would not prove it.
    const auto current = [] {
        GLint name = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &name);
        return name;
    };
    Gl::ProgramCache cache;
    // While this is on, asking again for the same variant links another program instead of
    // returning the first.
    cache.SetRelinking(true);
    const Gl::Program& first = cache.Use(Gl::FlatShader, 0);
    const GLint firstName = current();
    const Gl::Program& second = cache.Use(Gl::FlatShader, 0);
    const Gl::Program& third = cache.Use(Gl::FlatShader, 0);
    // The earlier ones are still alive here, so different addresses do mean different programs.
    EXPECT_NE(&second, &first);
    EXPECT_NE(&third, &second);
    EXPECT_NE(current(), firstName) << "the last one linked is the one in use";

    // The extra programs go before the release, which leaves the first as the variant's only one.
    // Relinking must be off as well, or the next Use would link yet another.
    cache.DropRelinked();
    cache.SetRelinking(false);
    EXPECT_EQ(&cache.Use(Gl::FlatShader, 0), &first);
    // The last program bound was the third, so Use has to bind the first again and not just return
    // it.
    EXPECT_EQ(current(), firstName);
    const Gl::ProgramCache::Programs released = cache.Release();
    // Stops the test before the first entry of an empty result could be read.
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(&released.begin()->second, &first);
}

}  // namespace
}  // namespace Engine
