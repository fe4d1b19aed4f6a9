/*
 * Checks plain values without running a scene: JSON fields, rotations, random ranges, text and
 * dates. The sample struct names its fields once, in Describe, and both FromJson and ToJson go
 * through that list, so it decides what is loaded, what is saved and how errors are worded. The
 * other tests call the math, random and text functions directly and share no state.
 */
#include <set>

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::ErrorOf;
using Testing::IsNear;

// The gap between 0 and 3 tells a value from a place in the list: Scared2 comes second but is
// saved as 3, and 1 is refused.
enum class Mood { Calm, Scared2 = 3 };

struct Record {
    int count = 7;
    float ratio = 0.1f;
    Mood mood = Mood::Calm;
    std::vector<bool> flags;
    std::map<Mood, Vec2> spots;
    std::vector<Record> more;

    void Describe(Fields& fields) {
        fields("count", count);
        fields("ratio", ratio);
        fields("mood", mood);
        fields("flags", flags);
        fields("spots", spots);
        fields("more", more);
    }
};

TEST(Fields, OneListServesLoadingAndSaving) {
    Record record;
    // The text leaves out count, ratio and more, so they must keep their defaults: 7, 0.1 and an
    // empty list.
    FromJson(Json::Parse(R"({"mood": "Scared2", "flags": [true], "spots": {"Calm": [1, 2]}})"),
             record);
    EXPECT_EQ(ToJson(record).Dump(), R"({"count":7,"ratio":0.1,"mood":3,"flags":[true],)"
                                     R"("spots":{"Calm":[1.0,2.0]},"more":[]})");
}

TEST(Fields, ErrorsNameTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"more": [{}, {"count": "3"}]})",
         "more[1].count: expected a whole number, found a text"},
        {R"({"count": 99999999999})", "count: the number is out of range"},
        {R"({"mood": 1})", "mood: 1 is none of: Calm, Scared2"},
        {R"({"cuont": 1})", "cuont: no such field"},
        {R"({"count": )", "parse error at line 1"},
    };
    for (const auto& [text, error] : cases) {
        Record record;
        EXPECT_THAT(ErrorOf([&] { FromJson(Json::Parse(text), record); }),
                    testing::StartsWith(error));
    }
}

TEST(Math, RotationsAreLeftHandedAndSurviveEulerAngles) {
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Vec3::Forward, IsNear(Vec3::Right, 1e-5f));
    EXPECT_THAT(Quat::Euler(90, 0, 0) * Vec3::Forward, IsNear(-Vec3::Up, 1e-5f));
    EXPECT_NEAR(SignedAngle(Vec3::Forward, Vec3::Right, Vec3::Up), 90.0f, 1e-3f);
    // At a pitch of 90 yaw and roll turn about the same axis, so many triples give one rotation;
    // the one expected back has no roll.
    for (const Vec3 angles : {Vec3{20, 250, 310}, Vec3{90, 40, 0}, Vec3{300, 0, 170}}) {
        EXPECT_THAT(Quat::Euler(angles).EulerAngles(), IsNear(angles, 0.05f));
    }
    for (const Vec3 direction : {Vec3{1, 2, -3}.Normalized(), Vec3::Up, -Vec3::Forward}) {
        EXPECT_THAT(Quat::LookRotation(direction) * Vec3::Forward, IsNear(direction, 1e-5f));
    }
}

TEST(Random, WholeNumbersExcludeTheUpperEnd) {
    RandomGenerator random(5);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Range(-1, 2));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Text, FormatsNumbersAndDates) {
    EXPECT_EQ(Format("00:{0:D2} {1:F1} {2} {3} {x}", 7, 2.26f, Mood::Calm, 0.1f),
              "00:07 2.3 Calm 0.1 {x}");
    // A number's shortest text is that of its own type, whether or not it is also styled.
    EXPECT_EQ(Format("{0} {0:F2} {1} {1:D3}", 0.1, -2.5f), "0.1 0.10 -2.5 -002");
    // 2032 is a leap year, so the day after 28 February is the 29th.
    EXPECT_EQ(Date::FromDays(Date::Parse("2032-02-28")->DaysSince1970() + 1).ToString(),
              "2032-02-29");
    EXPECT_FALSE(Date::Parse("2031-02-29"));
}

}  // namespace
}  // namespace Engine
