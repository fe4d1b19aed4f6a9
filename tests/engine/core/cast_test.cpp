#include "engine/core/cast.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Bases at different places in their objects: first, after another, behind a virtual base, and
// one held twice, which no cast can choose between.
struct Part {
    virtual ~Part() = default;
    int part = 0;
};
struct Talks {
    virtual ~Talks() = default;
    int talks = 0;
};
struct Walks {
    virtual ~Walks() = default;
    double walks = 0.0;
};
struct Shared {
    virtual ~Shared() = default;
};
struct Left : virtual Shared {};
struct Right : virtual Shared {};
struct Plain : Part {};
struct Talker : Part, Talks {};
struct Walker : Walks, Part, Talks {};
struct Diamond : Left, Right, Part {};
struct WalksLeft : Walks {};
struct WalksRight : Walks {};
struct Ambiguous : WalksLeft, WalksRight, Part {};

template <class T>
void ExpectSameAsDynamicCast(const std::vector<Part*>& parts) {
    // Twice over, so that the second round answers from what the first remembered.
    for (int round = 0; round < 2; ++round) {
        for (Part* part : parts) {
            EXPECT_EQ(Cast<T>(part), dynamic_cast<T*>(part)) << typeid(*part).name();
            EXPECT_EQ(Cast<const T>(static_cast<const Part*>(part)), dynamic_cast<const T*>(part));
        }
    }
}

TEST(Cast, GivesWhatDynamicCastGivesWhereverTheBaseLies) {
    std::vector<std::unique_ptr<Part>> owned;
    for (int copy = 0; copy < 2; ++copy) {
        owned.push_back(std::make_unique<Plain>());
        owned.push_back(std::make_unique<Talker>());
        owned.push_back(std::make_unique<Walker>());
        owned.push_back(std::make_unique<Diamond>());
        owned.push_back(std::make_unique<Ambiguous>());
    }
    std::vector<Part*> parts;
    for (const auto& part : owned) {
        parts.push_back(part.get());
    }
    ExpectSameAsDynamicCast<Part>(parts);
    ExpectSameAsDynamicCast<Talks>(parts);
    ExpectSameAsDynamicCast<Walks>(parts);
    ExpectSameAsDynamicCast<Shared>(parts);
    ExpectSameAsDynamicCast<Talker>(parts);
    ExpectSameAsDynamicCast<Diamond>(parts);

    EXPECT_NE(Cast<Walks>(owned[2].get()), nullptr);
    EXPECT_EQ(Cast<Walks>(owned[4].get()), nullptr);  // Held twice.
    EXPECT_EQ(Cast<Talks>(static_cast<Part*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Engine
