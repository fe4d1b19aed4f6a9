// Checks every shipped level, loaded into the real game, for what a match relies on.
#include <algorithm>
#include <set>

#include "app/launch.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/installer.h"
#include "flow/levels/gameplay_level_info.h"
#include "flow/levels/levels_settings.h"
#include "foundation/scenes/scene_service.h"
#include "gameplay/consumables/consumable.h"
#include "gameplay/level/player_triggers.h"
#include "gameplay/portals/portal.h"
#include "gameplay/repair/repair_items_holder.h"
#include "support/engine_test.h"

namespace Game {
namespace {

using namespace Engine;

// Used both for walking and for touching triggers, so a place counts as reached only if the same
// body fits there.
constexpr float BodyRadius = 0.35f;

Vec3 PlaceOf(const Component& component) {
    return component.GetTransform().Position();
}

/// How near to `goal` one gets on the navigation mesh, in level metres.
float GapOnMesh(Vec3 start, Vec3 goal) {
    // Heights are left out, so an item on a wall is measured from the floor below it. A path that
    // ends at (3, 0, 4) for a goal at (3, 1.2, 4.5) leaves a gap of 0.5. Without a path the gap is
    // Unlimited and fails every upper bound.
    const NavPath path = NavMesh::FindPath(start, goal.WithY(0.0f));
    return path.corners.empty() ? Physics::Unlimited
                                : Distance(path.corners.back().XZ(), goal.XZ());
}

/// Every place, half a metre apart, to which a body on that layer can walk.
std::vector<Vec3> Flood(Vec3 start, const char* layer) {
    constexpr float Step = 0.5f;
    constexpr std::size_t MostPlaces = 20000;  // Ends the flood of a level that leaks.
    // What is solid depends on the layer, which is why a ghost and a player may reach different
    // places from the same start.
    const LayerMask solid = Physics::CollisionMask(LayerId::Of(layer));
    // Numbers the grid cells in whole steps from the start, so that small float errors do not make
    // one place look like two. From (1, 1), the place (2.5, 1) has the key (3, 0).
    const auto keyOf = [&](Vec3 place) {
        return std::pair(std::lround((place.x - start.x) / Step),
                         std::lround((place.z - start.z) / Step));
    };
    // Serves as both the result and the queue: the loop reads it by index while new places are
    // added at its end, which would invalidate iterators.
    std::vector<Vec3> places{start.WithY(0.5f)};
    std::set seen{keyOf(start)};
    for (std::size_t i = 0; i < places.size() && i < MostPlaces; ++i) {
        for (const Vec3 way : {Vec3::Right, -Vec3::Right, Vec3::Forward, -Vec3::Forward}) {
            const Vec3 next = places[i] + way * Step;
            // A place is marked as seen only once it has been reached, so one that is blocked from
            // this side can still be reached from another. Triggers do not block.
            if (!seen.contains(keyOf(next)) &&
                !Physics::Cast(Physics::Sphere(places[i], BodyRadius), way, Step, solid,
                               TriggerInteraction::Ignore)) {
                seen.insert(keyOf(next));
                places.push_back(next);
            }
        }
    }
    return places;
}

bool Touches(Vec3 place, const Component& owner) {
    return std::ranges::any_of(
        Physics::Overlap(Physics::Sphere(place, BodyRadius)), [&](const Collider* collider) {
            // The trigger has to be on the owner's own object; one on a child does not count.
            return collider->IsTrigger() && &collider->GetObject() == &owner.GetObject();
        });
}

bool TouchesAnywhere(const std::vector<Vec3>& places, const Component& owner) {
    return std::ranges::any_of(places, [&](Vec3 place) { return Touches(place, owner); });
}

class LevelsTest : public Testing::EngineTest {
protected:
    /// Loads the levels one after the other. A failure names the one that it is in.
    void ForEachLevel(const std::function<void(const LevelsSet&, GameplayLevelInfo&)>& check) {
        Launch(GetRuntime());
        // The services and level scenes are used only after the main scene is there.
        ASSERT_TRUE(RunUntil([] { return Scenes::Find("Main") != nullptr; }));
        auto& scenes = Engine::Services().Resolve<ISceneService>();
        const auto settings = LoadAsset<LevelsSettings>("configs/levels/levels_settings.json");
        for (const LevelsSet& chapter : settings->sets) {
            for (const LevelInfo& level : chapter.levels) {
                SCOPED_TRACE("levels/" + level.sceneName + ".json");
                scenes.LoadAsync(level.sceneName);
                // Loading is not awaited: a level that needs more than ten frames shows up below
                // as one without its info.
                RunFrames(10);
                EXPECT_THAT(TakeErrors(), testing::IsEmpty());
                EXPECT_TRUE(level.presentation) << "It has no lobby picture";
                GameplayLevelInfo* info = FindObjectOfType<GameplayLevelInfo>();
                // Ends the whole walk, so the levels after this one are not checked.
                ASSERT_NE(info, nullptr);
                check(chapter, *info);
                // The level must be gone before the next one loads, because the checks search all
                // loaded objects by type.
                scenes.Unload(level.sceneName);
                RunFrames(5);
            }
        }
    }

    static void CheckStarts(const SpawnPoints& points) {
        const Vec3 hunter = points.hunterPoint->Position();
        EXPECT_EQ(points.victimPoints.size(), 5u);
        EXPECT_TRUE(NavMesh::SamplePosition(hunter, 0.3f)) << "The hunter starts off the mesh";
        for (const Handle<StartPoint>& point : points.victimPoints) {
            SCOPED_TRACE(point->GetObject().Name());
            EXPECT_LT(GapOnMesh(hunter, PlaceOf(*point)), 0.3f) << "It is out of reach";
            // Measures the way to walk, not the straight line: a start two metres off behind a
            // wall passes if the way round is longer than eight.
            EXPECT_GT(NavMesh::FindPath(hunter, PlaceOf(*point)).Length(), 8.0f)
                << "It starts too near the hunter";
        }
    }

    static void CheckPickups(const LevelsSet& chapter, const GameplayLevelInfo& level, Vec3 start) {
        const std::size_t keys =
            level.GroundKeys()->GetObject().GetComponentsInChildren<Consumable>().size();
        // Together these two lines allow one or two keys where the chapter has them, and none
        // elsewhere.
        EXPECT_LE(keys, chapter.hasKeysOnGround ? 2u : 0u);
        EXPECT_EQ(keys > 0, chapter.hasKeysOnGround);
        for (const Consumable* pickup : FindObjectsOfType<Consumable>()) {
            EXPECT_LT(GapOnMesh(start, PlaceOf(*pickup)), 0.5f)
                << "A pick-up is out of reach at " << testing::PrintToString(PlaceOf(*pickup));
        }
        for (const Portal* portal : FindObjectsOfType<Portal>()) {
            // Whoever comes out of a portal has to be able to walk on from there.
            EXPECT_LT(GapOnMesh(start, portal->ExitPoint().Position()), 0.3f)
                << portal->GetObject().Name() << " lets out off the mesh";
        }
    }

    static void CheckHiddenRoom(const GameplayLevelInfo& level, Vec3 start) {
        const FinishTrigger* finish = FindObjectOfType<FinishTrigger>();
        ASSERT_NE(finish, nullptr);
        // Flooded while the door is still shut, so this must come before its colliders are
        // switched off below.
        const std::vector<Vec3> haunts = Flood(start, "Ghost");
        EXPECT_FALSE(TouchesAnywhere(haunts, *finish)) << "A ghost needs no key";
        EXPECT_TRUE(std::ranges::all_of(haunts, [](Vec3 place) {
            // The flood runs at a height of 0.5, so a ray of length 1 looks for ground down to
            // -0.5.
            return Physics::Raycast({place, -Vec3::Up}, 1.0f, LayerMask::Of({"Ground"}))
                .has_value();
        })) << "A ghost can leave the floor";

        // Stands in for opening the door. The colliders stay off until the level is unloaded.
        for (Collider* collider : level.Door().GetComponentsInChildren<Collider>()) {
            collider->SetEnabled(false);
        }
        EXPECT_TRUE(TouchesAnywhere(Flood(start, "Player"), *finish))
            << "The open door does not lead to the finish";
    }
};

TEST_F(LevelsTest, EachHasWhatAMatchNeeds) {
    ForEachLevel([&](const LevelsSet& chapter, GameplayLevelInfo& level) {
        CheckStarts(level.GetSpawnPoints(GameMode::Hunter));
        CheckStarts(level.GetSpawnPoints(GameMode::Victim));
        // All checks of reach start from where the hunter stands in a victim's match.
        const Vec3 start = level.GetSpawnPoints(GameMode::Victim).hunterPoint->Position();
        const std::vector<Vec3> floor = Flood(start, "Player");

        std::vector<RepairItem*> items =
            level.RepairItemsHolder().GetComponentsInChildren<RepairItem>();
        // There must be more items than the player's tasks, so that some are left over for the
        // others.
        EXPECT_GT(int(items.size()), chapter.tasksToComplete) << "AI victims have no work";
        EXPECT_TRUE(!chapter.hasAdditionalGoal ||
                    (chapter.tasksToComplete == 5 && !chapter.hasKeysOnGround));
        // Added after the count above, as the door is no work for the others, but it has to be
        // within reach too.
        items.push_back(&level.Door());
        for (const RepairItem* item : items) {
            SCOPED_TRACE(item->GetObject().Name());
            EXPECT_LT(GapOnMesh(start, item->Position()), 1.0f) << "It is out of reach";
            EXPECT_TRUE(TouchesAnywhere(floor, *item)) << "Its trigger is out of reach";
        }
        for (const Vec3 place : floor) {
            // Asserts so that one leak does not report thousands of places. A failure also skips
            // the two checks below for this level.
            ASSERT_LT(GapOnMesh(start, place), 1.2f)
                << "The hunter cannot get at a player at " << testing::PrintToString(place);
        }
        CheckPickups(chapter, level, start);
        // Comes last because it opens the door for good.
        CheckHiddenRoom(level, start);
    });
}

TEST_F(LevelsTest, EveryRepairItemStandsSomewhere) {
    // The levels are searched as text and not loaded: an item counts as placed if its template's
    // path occurs in any level or level template. For a model called sink that path is
    // templates/repair/sink.json.
    std::string plans;
    for (const char* folder : {"levels", "templates/levels"}) {
        for (const std::string& path : Content::Get().List(folder)) {
            plans += Content::Get().Read(path);
        }
    }
    for (const std::string& model : Content::Get().List("models/repair")) {
        const std::string item = Format("templates/repair/{0}.json", FileStem(model));
        EXPECT_TRUE(plans.find(item) != std::string::npos) << item << " is in no level";
    }
}

}  // namespace
}  // namespace Game
