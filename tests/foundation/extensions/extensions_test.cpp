/*
 * Compares small stateless helpers for collections, numbers, transforms and JSON dictionaries with
 * values worked out by hand. The random picks run on the engine fixture and are judged by the set
 * of results seen over many draws; the remaining tests are plain ones that need no engine.
 */
#include <limits>
#include <set>

#include "foundation/extensions/collection_extensions.h"
#include "foundation/extensions/dictionary_extensions.h"
#include "foundation/extensions/math_extensions.h"
#include "foundation/extensions/transform_extension.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using Engine::Json;
using testing::ElementsAre;
using Testing::IsNear;
using testing::Pair;
using ExtensionsTest = Testing::EngineTest;

TEST_F(ExtensionsTest, RandomPicksReachEverythingAllowed) {
    const std::vector numbers{1, 2, 3};
    std::set<int> withoutTwo;
    std::set<int> withoutNine;
    std::set<std::vector<int>> orders;
    // With six equally likely orders, 200 shuffles miss a given one with a chance of (5/6)^200,
    // about 1e-16, so the size check below does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        withoutTwo.insert(ArrayExtension::RandomExcept(numbers, 2));
        withoutNine.insert(ArrayExtension::RandomExcept(numbers, 9));
        std::vector shuffled = numbers;
        ListExtensions::Shuffle(shuffled);
        orders.insert(shuffled);
    }
    EXPECT_THAT(withoutTwo, ElementsAre(1, 3));
    EXPECT_THAT(withoutNine, ElementsAre(1, 2, 3));
    EXPECT_EQ(orders.size(), 6u);
    // A one-element list yields 0, even though its 5 is not the excluded value.
    EXPECT_EQ(ArrayExtension::RandomExcept(std::vector{5}, 9), 0);
}

TEST(Extensions, MillisecondsRoundToEvenAndAreAlwaysDefined) {
    // Halves go to the even neighbour: 1.5 ms becomes 2, but 2.5 ms also becomes 2. NaN and
    // infinity have no integer value, so they are pinned to 0 and the largest int.
    const std::pair<float, int> cases[] = {
        {0.0005f, 0},    {0.0015f, 2}, {0.0025f, 2},
        {1.0005f, 1000}, {NAN, 0},     {INFINITY, std::numeric_limits<int>::max()}};
    for (const auto& [seconds, milliseconds] : cases) {
        EXPECT_EQ(FloatExtensions::ToMilliseconds(seconds), milliseconds) << seconds;
    }
}

TEST(Extensions, HorizontalTurnsAndCells) {
    EXPECT_THAT(TransformExtension::RotateVector3({1, 7, 0}, 90), IsNear(Vec3::Forward, 1e-6f));
    // The offset from the pivot is (1, 0) on the ground and turns to (0, 1). The point keeps its
    // own height 3, not the pivot's 5.
    EXPECT_THAT(TransformExtension::RotateVector3AroundY({2, 3, 0}, {1, 5, 0}, 90),
                IsNear(Vec3{1, 3, 1}, 1e-6f));
    EXPECT_THAT(QuaternionExtension::LookAtY({}, {1, 5, 1}) * Vec3::Forward,
                IsNear(Vec3{1, 0, 1}.Normalized(), 1e-5f));
    // Flooring takes -0.2 down to -1, where a cast would give 0. Height is dropped and z becomes
    // the second coordinate.
    EXPECT_EQ(Vector3Extension::FloorToInt2({1.7f, 9, -0.2f}), (Vector2Int{1, -1}));
}

TEST(Extensions, Dictionaries) {
    const Json parameters = Json::Parse(R"({"b": 1, "a": "x", "c": null})");
    EXPECT_EQ(StringExtensions::ToDebugString(parameters.AsObject()), "{b:1,a:x,c:,}");
    EXPECT_EQ(DictionaryExtensions::ToJson(parameters.AsObject()), R"({"b":1,"a":"x","c":null})");

    using Converter = DictionaryStringJsonConverter<int>;
    // A repeated key keeps its last value, and null reads as the default int.
    EXPECT_THAT(Converter::ReadJson(Json::Parse(R"({"a": 1, "a": 2, "b": null})")),
                ElementsAre(Pair("a", 2), Pair("b", 0)));
    EXPECT_TRUE(Converter::ReadJson(Json::Parse("[1]")).empty());
}

}  // namespace
}  // namespace Game
