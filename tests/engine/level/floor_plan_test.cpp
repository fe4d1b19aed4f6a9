/*
 * Builds levels from drawings made of characters and checks the scene that results. The fixture
 * registers a theme with the legend, and each test supplies the rows, which Build wraps in a level
 * based on that theme and instantiates. The results are then probed with rays, paths and object
 * transforms. Each character is a cell one unit wide; x grows to the right and z grows upwards
 * from the bottom row.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::IsNear;

class FloorPlanTest : public Testing::EngineTest {
protected:
    FloorPlanTest() {
        Content::Get().Add("plain.json", "{}");
        Content::Get().Add("theme.json", R"({"components": {"NavMeshSurface": {}}, "plan": {
            "groundLayer": "Ground",
            "walls": {"#": {"material": "plain.json"},
                      "+": {"material": "plain.json", "layer": "InnerWall"},
                      "=": {"material": "plain.json", "layer": "InnerWall", "opening": 2.4}},
            "rooms": {".": {"floor": "plain.json"},
                      "~": {"floor": "plain.json", "cover": {"name": "Water"},
                            "kerb": {"material": "plain.json", "width": 0.2}}},
            "objects": {"B": {"object": {"name": "Bench",
                                         "components": {"BoxCollider": {"size": [1.8, 1, 0.5]}}}},
                        "c": {"object": {"name": "Chair"}, "span": 1, "numbered": true}}}})");
    }

    // The rows go in as raw JSON, so they must be a complete array. Each call registers the same
    // name again, and the new text has to replace the old.
    static SceneObject& Build(const std::string& rows) {
        Content::Get().Add("level.json",
                           R"({"template": "theme.json", "plan": {"rows": )" + rows + "}}");
        return Template("level.json").Instantiate();
    }
};

TEST_F(FloorPlanTest, ADrawingBecomesWallsFurnitureAndAWayRound) {
    const SceneObject& level = Build(R"(["#########",
                                         "#...=..B#",
                                         "#...=..B#",
                                         "#...+...#",
                                         "#...+~~~#",
                                         "#...+~~~#",
                                         "#########"])");

    // At z = 1.5 the ray runs along the second row from the bottom. From x = 2 it meets the inner
    // wall at x = 4, and with that layer left out the outer wall at x = 8.
    const Ray east{{2.0f, 1.0f, 1.5f}, Vec3::Right};
    EXPECT_NEAR(Physics::Raycast(east)->distance, 2.0f, 0.01f);
    EXPECT_NEAR(Physics::Raycast(east, 20.0f, LayerMask::Of({"Default"}))->distance, 6.0f, 0.01f);

    const NavPath way = NavMesh::FindPath({2.0f, 0.0f, 1.5f}, {7.0f, 0.0f, 1.5f});
    EXPECT_TRUE(way.isComplete);
    // The straight line is 5 long, but the way leads up through the opening at z = 4 to 6 and
    // back.
    EXPECT_GT(way.Length(), 7.5f);

    const Transform& bench = level.Find("Bench")->GetTransform();
    // The two B cells make one bench, centred at z = 5 with its back to the wall at x = 8: half
    // its depth is 0.25, and a gap of 0.05 gives 7.7.
    EXPECT_THAT(bench.Position(), IsNear(Vec3{7.7f, 0.0f, 5.0f}, 0.01f));
    EXPECT_THAT(bench.Forward(), IsNear(-Vec3::Right, 0.01f));
    EXPECT_EQ(level.Find("Water")->GetTransform().LocalScale(), (Vec3{3.0f, 1.0f, 2.0f}));
}

TEST_F(FloorPlanTest, RowsStandBackToBackAndAPoolKeepsItsShapeAmongFurniture) {
    const SceneObject& level = Build(R"(["##############",
                                         "#............#",
                                         "#.......~~~..#",
                                         "#..ccc..~c~c.#",
                                         "#..ccc..~~~..#",
                                         "#............#",
                                         "##############"])");

    // Chairs 1 to 3 face down the drawing and 4 to 6 up it, so the two rows turn their backs on
    // each other.
    for (int chair = 1; chair <= 6; ++chair) {
        EXPECT_THAT(level.Find(Format("Chair{0}", chair))->GetTransform().Forward(),
                    IsNear(chair <= 3 ? -Vec3::Forward : Vec3::Forward, 0.01f));
    }
    // The chair in the middle of the pool counts as water, while the one just right of it does not
    // widen the pool to 4.
    EXPECT_EQ(level.Find("Water")->GetTransform().LocalScale(), (Vec3{3.0f, 1.0f, 3.0f}));
    EXPECT_EQ(level.Find("Covers")->GetTransform().Children().size(), 1u);
}

TEST_F(FloorPlanTest, AWrongDrawingSaysWhere) {
    // Rows and columns in the messages count from 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"(["###", "#.#", "##"])", "level.json: plan.rows: row 3 has 2 characters, not 3"},
        {R"(["###", "#?#", "###"])", "'?' in row 2 is not in the legend"},
        {R"(["###", "#..", "###"])", "row 2, column 3 is open to the outside"},
    };
    for (const auto& [rows, error] : cases) {
        EXPECT_THAT(Testing::ErrorOf([&] { Build(rows); }), testing::HasSubstr(error));
    }
}

}  // namespace
}  // namespace Engine
