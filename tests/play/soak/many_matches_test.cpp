// Match after match in one run: what the game holds in the lobby levels off.
#include <algorithm>
#include <climits>
#include <vector>

#include <malloc.h>

#include "engine/core/subscription_count.h"
#include "engine/core/tween.h"
#include "engine/scene/world.h"
#include "flow/chapters/chapters_levels_data_holder.h"
#include "foundation/pools/game_object_pools_service.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "play/soak/soak_test.h"
#include "playtest/bot.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Testing {
namespace {

using namespace Engine;

int HeapKibibytes() {
#if __has_feature(address_sanitizer)
    return int(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return int((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

int TreeSize(const SceneObject& root) {
    int size = 1;
    for (const Transform* child : root.GetTransform().Children()) {
        size += TreeSize(child->GetObject());
    }
    return size;
}

/// What the pools keep for their next use, each free element under its pool's root object. A pool's
/// stock grows as a skin or a screen turns up for the first time, up to the most that it keeps, and
/// it warns beyond that, which `ExpectPoolsSufficed` catches.
int ObjectsResting() {
    const auto& pools = Playtest::Session::Service<Game::IGameObjectPoolsService>();
    int resting = 0;
    for (const SceneObject* root : World::Get().Roots()) {
        for (const Transform* child : root->GetTransform().Children()) {
            if (pools.IsFree(child->GetObject())) {
                resting += TreeSize(child->GetObject());
            }
        }
    }
    return resting;
}

/// Whatever is in use, or made and forgotten, whether or not a pool made it.
int ObjectsHeld() {
    return World::Get().ObjectCount() - ObjectsResting();
}

struct Gauge {
    std::string name;
    int (*read)();
    int jitter = 0;             ///< Growth that does not count.
    std::vector<int> readings;  ///< One after each match.
};

/// The lobby starts a few short tasks now and then, so each gauge reads the least that it shows
/// over a second; what is held for good shows in every frame.
void Read(Playtest::Session& session, std::vector<Gauge>& gauges) {
    std::vector<int> least(gauges.size(), INT_MAX);
    for (int frame = 0; frame < 60; ++frame) {
        session.Step();
        for (std::size_t i = 0; i < gauges.size(); ++i) {
            least[i] = std::min(least[i], gauges[i].read());
        }
    }
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        gauges[i].readings.push_back(least[i]);
    }
}

/// Pools and caches fill early, and later by fits and starts, as a rare skin turns up. A leak grows
/// through every stretch of matches.
void ExpectLevelsOff(const Gauge& gauge) {
    const std::vector<int>& readings = gauge.readings;
    const std::size_t half = readings.size() / 2;
    const std::size_t stretch = IsLongSoak() ? half / 2 : 1;
    int leastGrowth = INT_MAX;
    for (std::size_t i = half; i + stretch < readings.size(); ++i) {
        leastGrowth = std::min(leastGrowth, readings[i + stretch] - readings[i]);
    }
    std::cout << gauge.name << ": " << ToJson(readings).Dump() << '\n';
    EXPECT_LE(leastGrowth, gauge.jitter) << gauge.name;
    EXPECT_LE(readings.back(), readings[half] + readings[half] / 10 + 2) << gauge.name;
}

class ManyMatches : public SoakTest {
public:
    /// With one of the role's boosters after the other.
    void PlayLevel(int level, bool isHunter) {
        Service<Game::PowerUpsDataStorage>().AddAll(1);
        Play(Format("play {0} {1} {2}", level / 5 + 1, level % 5 + 1,
                    isHunter ? "hunter" : "victim"));
        for (int booster = 0; booster < 3 && Session().IsMatchRunning(); ++booster) {
            Fingers().TryTap(Format("buttons:{0}", booster));
            const float end = Time::Real() + 4.0f;
            if (Session().IsMatchRunning()) {
                Playtest::PlayMatch(Session(), Fingers(), [end] { return Time::Real() > end; });
            }
        }
        Play("lobby\n wait 5");
        TakeMessages();
        ExpectPoolsSufficed();
    }
};

TEST_P(ManyMatches, WhatIsHeldLevelsOff) {
    StartAdvanced(4);
    Play("lobby");
    Service<Game::ChaptersLevelsDataHolder>().UnlockAll();
    StartAgain();
    Play("lobby");

    std::vector<Gauge> gauges{
        {"objects", ObjectsHeld},  // Beside the pools' stock.
        {"subscriptions", SubscriptionCount},
        {"tweens", ActiveTweenCount},
        {"tasks", PendingTaskCount},
        {"KiB", HeapKibibytes, 128},
    };
    for (int match = 0; match < (IsLongSoak() ? 50 : 8); ++match) {
        PlayLevel(IsLongSoak() ? (match * 7 + GetParam()) % 20 : 7, (match + match / 20) % 2 == 0);
        Read(Session(), gauges);
    }
    for (const Gauge& gauge : gauges) {
        ExpectLevelsOff(gauge);
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, ManyMatches, SoakTest::Runs(1, 1));

}  // namespace
}  // namespace Testing
