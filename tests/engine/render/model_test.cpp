/*
 * Instantiates models from the content files and checks them at three depths: the loaded data, the
 * frame collected from the scene, and the pixels drawn. The drawing tests spawn a camera at z = -4
 * over a magenta background, move joints through the Hips transform, and probe world points with
 * PixelOn or count pixels in the 160 by 90 picture. The last two tests draw nothing: one expects
 * errors from broken content, the other walks through the models' triangles.
 */
#include "engine/render/model.h"

#include <algorithm>

#include "engine/render/frame.h"
#include "engine/render/frame_collector.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

using Testing::ErrorOf;
using testing::HasSubstr;
using Testing::IsColor;
using ModelTest = Testing::PictureTest;

constexpr const char* Figure = "models/characters/janitor.glb";

TEST_F(ModelTest, BecomesObjectsWithItsRightHandOnTheRightAndKeepsItsClips) {
    const SceneObject& figure = Template(Figure).Instantiate();
    EXPECT_GT(figure.Find("RightHand")->GetTransform().Position().x, 0.1f);
    EXPECT_NEAR(figure.Find("Head")->GetTransform().Position().y, 1.16f, 0.1f);

    const Model& model = *LoadAsset<Model>(Figure);
    const auto walk = std::ranges::find(model.animations, "Walk", &ModelAnimation::name);
    ASSERT_NE(walk, model.animations.end());
    EXPECT_GT(walk->length, 0.3f);
    // A channel holds one value for each key time, as vectors or as rotations, so the two sizes
    // add up to the number of times. Its node must also lead to an object of the instance, or the
    // clip would have nothing to move.
    for (const ModelChannel& channel : walk->channels) {
        EXPECT_EQ(channel.vectors.size() + channel.rotations.size(), channel.times.size());
        EXPECT_NE(figure.Find(model.PathOf(channel.node)), nullptr);
    }
}

TEST_F(ModelTest, ASkinnedMeshFollowsItsJointsWhereverTheyGo) {
    Spawn(
        R"({"position": [0, 1, -4], "components": {"Camera": {}, "Environment": {"fogColor": "#ff00ff"}}})");
    // The root stays behind the camera for the whole test. Only the hips move into view later, so
    // a mesh placed or culled by its root would never appear.
    const SceneObject& figure = Template(Figure).Instantiate({0, 0, -20}, Quat::Identity);
    const auto background = IsColor(255, 0, 255);
    Draw();
    EXPECT_EQ(CountPixels(background), 160 * 90);

    Transform& hips = figure.Find("Hips")->GetTransform();
    hips.SetPosition({0, 1, 0});
    Draw();
    EXPECT_THAT(PixelOn({0, 1.7f, 0}), testing::Not(background));
    EXPECT_THAT(PixelOn({0.7f, 1, 0}), background);

    // A turn of -90 degrees about z takes up to +x, so what was 0.7 above the hips at (0, 1.7, 0)
    // lands at (0.7, 1, 0). The two probes swap their results.
    hips.SetRotation(Quat::Euler(0, 0, -90));
    Draw();
    EXPECT_THAT(PixelOn({0, 1.7f, 0}), background);
    EXPECT_THAT(PixelOn({0.7f, 1, 0}), testing::Not(background));
}

TEST_F(ModelTest, FiguresOfOneMeshAndTheirOutlinesFollowEachItsOwnJoints) {
    Spawn(
        R"({"position": [0, 1, -4], "components": {"Camera": {}, "Environment": {"fogColor": "#ff00ff"}}})");
    const auto background = IsColor(255, 0, 255);
    const auto line = IsColor(0, 255, 0);
    std::vector<SceneObject*> figures;
    for (const float x : {-0.8f, 0.8f}) {
        SceneObject& figure = Template(Figure).Instantiate({0, 0, -20}, Quat::Identity);
        // The scale is set before the hips are placed, because a later change of the root's scale
        // would move them. A negative x scale also reverses the winding of the triangles, so this
        // figure shows whether drawing copes with that.
        figure.GetTransform().SetLocalScale({x < 0.0f ? -1.0f : 1.0f, 1, 1});  // One mirrored.
        figure.Find("Hips")->GetTransform().SetPosition({x, 1, 0});
        figure.AddComponent<Outline>([](Outline& outline) {
            outline.color = Color{0, 1, 0};
            outline.width = 12.0f;
            outline.throughWalls = false;
        });
        figures.push_back(&figure);
    }
    Draw();
    for (const float x : {-0.8f, 0.8f}) {
        EXPECT_THAT(PixelOn({x, 1.2f, 0}), testing::Not(background)) << x;
        EXPECT_THAT(PixelOn({x * 2.0f, 1.2f, 0}), background) << x;
    }
    EXPECT_THAT(PixelOn({0, 1.2f, 0}), background);
    // The camera stands at x = 0, so column 80 parts the figures. Being mirror images, they should
    // have rings of about equal size; joints shared by mistake would put both rings on one side.
    int left = 0;
    int right = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 160; ++x) {
            (x < 80 ? left : right) += testing::Value(PixelAt(x, y), line) ? 1 : 0;
        }
    }
    EXPECT_GT(left, 60);
    EXPECT_NEAR(left, right, left * 0.2) << "each figure has its own ring";

    // Unseen for a while, and back.
    const auto isBackground = [&] { return CountPixels(background) == 160 * 90; };
    for (SceneObject* figure : figures) {
        figure->SetActive(false);
    }
    // Whatever is held for a figure between draws must either outlast these frames or be made anew
    // when it returns.
    for (int frame = 0; frame < 70; ++frame) {
        Draw();
        EXPECT_TRUE(isBackground()) << frame;
    }
    figures.back()->SetActive(true);
    Draw();
    EXPECT_THAT(PixelOn({0.8f, 1.2f, 0}), testing::Not(background));
    figures.front()->SetActive(true);

    // The joints of a figure that is drawn and outlined both are in the frame once, so that each
    // is skinned once.
    Frame frame;
    CollectFrame(frame);
    std::size_t joints = 0;
    for (const SceneObject* figure : figures) {
        // Each skinned mesh needs one joint matrix for each inverse bind pose. If the outlines
        // added joints of their own, the frame would hold more than this sum.
        for (const auto* renderer : figure->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            joints += renderer->GetMesh()->Data().inverseBindPoses.size();
        }
    }
    EXPECT_EQ(frame.joints.size(), joints);
    ASSERT_EQ(frame.outlines.size(), 2u);
    for (const OutlineDraw& outline : frame.outlines) {
        for (const PosedMesh& posed : outline.meshes) {
            EXPECT_TRUE(std::ranges::any_of(frame.opaque, [&](const MeshDraw& draw) {
                // Both figures share a mesh, so the mesh alone could match the other figure's
                // draw. The first joint tells them apart.
                return draw.posed.mesh == posed.mesh && draw.posed.firstJoint == posed.firstJoint;
            }));
        }
    }
}

TEST_F(ModelTest, FaultyContentIsReportedWithItsPathOrField) {
    const std::string whole = Content::Get().Read(Figure);
    // Half of a real model still starts with a valid header, so loading gets past the first check
    // of the format before the data runs out.
    Content::Get().Add("cut.glb", whole.substr(0, whole.size() / 2));
    Content::Get().Add("text.png", "no picture");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"template": "cut.glb"})", "cut.glb"},
        {R"({"components": {"MeshRenderer": {"mesh": "models/effects/key.glb#Lock"}}})", "no mesh"},
        {R"({"components": {"SpriteRenderer": {"sprite": "text.png"}}})", "text.png"},
        {R"({"components": {"Decal": {"material": {"properties": {"_BaseColor": "#f"}}}}})",
         "_BaseColor"},
        {R"({"components": {"ParticleSystem": {"duration": 0}}})", "duration"},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_THAT(ErrorOf([&] { Spawn(json); }), HasSubstr(expected));
    }
}

TEST_F(ModelTest, EveryShippedModelLoadsWithItsFacesOutward) {
    int count = 0;
    for (const std::string& path : Content::Get().List("models")) {
        for (const ModelNode& node : LoadAsset<Model>(path)->nodes) {
            if (!node.mesh) {
                continue;
            }
            const MeshData& data = node.mesh->Data();
            float agreement = 0.0f;
            for (std::size_t i = 0; i < data.indices.size(); i += 3) {
                const MeshVertex& a = data.vertices[data.indices[i]];
                // The cross product is twice the triangle's area long and points to the side its
                // winding faces, so large triangles weigh more and a few odd ones don't decide the
                // sum. Corners (0,0,0), (1,0,0), (0,1,0) with normal (0,0,1) add 1; with the last
                // two swapped they add -1.
                agreement +=
                    Dot(a.normal, Cross(data.vertices[data.indices[i + 1]].position - a.position,
                                        data.vertices[data.indices[i + 2]].position - a.position));
            }
            EXPECT_GT(agreement, 0.0f) << path << " " << node.name;
            ++count;
        }
    }
    // An empty listing would otherwise pass without checking a single mesh.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Engine
