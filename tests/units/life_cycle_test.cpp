/*
 * Follows units from creation to removal and checks that ids, listings, pooled views, names,
 * speeds and footprints stay consistent on the way. The tests create units through the role
 * services, change them through the navigation, key and footprint services, and then look at both
 * the services and the views in the scene. Much of it is about reuse: views and footprints go back
 * to pools, so what one unit leaves behind could show up on the next. Ids are the opposite, and
 * each is handed out once. The last test needs no units and draws from generated configs instead.
 */
#include <algorithm>
#include <set>

#include "engine/canvas/text/world_text.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "units/configs/unit_config.h"
#include "units/configs/unit_config_repository.h"
#include "units/core/unit_id_service.h"
#include "units/enemies/enemy_service.h"
#include "units/footprints/footprint.h"
#include "units/footprints/unit_footprint_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/presenters/unit_contracts.h"
#include "units/skins/skin_view.h"
#include "units/status/unit_key_service.h"
#include "units/units_test.h"

namespace Game {
namespace {

using testing::ElementsAre;
using Testing::ErrorOf;
using Testing::IsNear;
using UnitLifeTest = Testing::UnitsTest;

TEST_F(UnitLifeTest, IsAnnouncedInOrderAndCanBeReachedThroughout) {
    std::vector<std::string> events;
    auto& victims = Get<IVictimService>();
    const auto record = [&](Engine::Signal<UnitId>& signal, std::string name) {
        // The name is captured by value because the parameter is gone by the time the signal
        // fires. The position is read inside the callback, so the unit must be reachable at each
        // of the four moments, even the last.
        signal.Subscribe(this, [&, name](UnitId id) {
            EXPECT_EQ(Get<IUnitNavigationService>().GetPosition(id), (Vec3{1, 0, 2}));
            events.push_back(name + (victims.Contains(id) ? ", listed" : ""));
        });
    };
    record(Get<UnitIdService>().OnAdded, "added");
    record(victims.OnUnitCreated, "created");
    record(victims.OnUnitPreRemoved, "leaving");
    record(Get<UnitIdService>().OnRemoved, "removed");

    const UnitId id = AddVictim({1, 0, 2});
    victims.Remove(id);
    // Removing a unit twice is allowed and announces nothing the second time.
    victims.Remove(id);
    // The id service speaks first and last: the unit is not yet in the victims' list when added,
    // and no longer in it when removed.
    EXPECT_THAT(events, ElementsAre("added", "created, listed", "leaving, listed", "removed"));
}

TEST_F(UnitLifeTest, RolesShareIdsThatAreNeverReused) {
    EXPECT_EQ(ErrorOf([&] { AddVictim({}, "nobody"); }), "Config [nobody] not found");
    const UnitId victim = AddVictim();
    // The failed creation above used up no id, so the first victim still gets 0.
    EXPECT_EQ(victim, UnitId{0});
    EXPECT_EQ(ErrorOf([&] { Get<IHunterService>().GetConfigId(victim); }),
              "Unit [0] not supported!");
    Get<IVictimService>().Remove(victim);
    // The hunter gets 1, although 0 has been freed and the role is another one.
    EXPECT_EQ(AddHunter(), UnitId{1});
    // For a unit that has left, IsArrived answers false, while GetPosition below throws.
    EXPECT_FALSE(Get<IUnitNavigationService>().IsArrived(victim));
    EXPECT_EQ(ErrorOf([&] { Get<IUnitNavigationService>().GetPosition(victim); }),
              "Unit [0] is not found!");
}

TEST_F(UnitLifeTest, EachIsFoundByItsIdWhicheverLeavesFirst) {
    auto& units = Get<UnitIdService>();
    auto& victims = Get<IVictimService>();
    std::vector<UnitId> live;
    for (int i = 0; i < 5; ++i) {
        // A hunter in the middle, with id 2, makes the ids of the victims non-contiguous.
        live.push_back(i == 2 ? AddHunter() : AddVictim());
    }
    const auto expectLive = [&](const char* after) {
        SCOPED_TRACE(after);
        // Ids 0 to 5 are handed out in this test, so 6 and 7 check values that were never used.
        for (std::uint32_t value = 0; value < 8; ++value) {
            const bool isLive = std::find(live.begin(), live.end(), UnitId{value}) != live.end();
            const IUnitPresenter* found = units.TryGet({value});
            EXPECT_EQ(found != nullptr, isLive) << value;
            if (found) {
                EXPECT_EQ(found->Id(), UnitId{value});
            }
        }
        EXPECT_EQ(units.TryGet(UnitId::None), nullptr);
    };
    expectLive("all added");
    // The order takes the oldest, one from the middle, the newest and then the oldest victim left,
    // so that storage which moves its entries on removal is tried at both ends and in between.
    // Only the hunter remains.
    for (const UnitId leaving : {UnitId{0}, UnitId{3}, UnitId{4}, UnitId{1}}) {
        victims.Remove(leaving);
        std::erase(live, leaving);
        expectLive(("left: " + leaving.ToString()).c_str());
    }
    live.push_back(AddVictim());
    expectLive("one more");
    // An id that has already left gives null, not an error.
    EXPECT_EQ(units.Remove(UnitId{0}), nullptr);
}

TEST_F(UnitLifeTest, APooledViewKeepsNothingOfItsLastUnit) {
    auto& navigation = Get<IUnitNavigationService>();
    const UnitId first = AddVictim();
    Engine::SceneObject& view = ViewOf(first);
    navigation.ModifySpeed(first, 2.0f);
    // The path is far from done after one second, so the unit is removed with its tween still
    // running.
    navigation.PlayTween(first, {{0, 0, 0.2f}, {10, 0, 0.2f}});
    Get<IUnitKeyService>().AddKey(first);
    Get<IVictimService>().SetColliderActive(first, false);
    Get<IUnitFootprintService>().TryPlaceFootprint(first);
    RunSeconds(1.0);
    EXPECT_THAT(navigation.GetPosition(first), IsNear(Vec3{0.2f, 0, 0.2f}, 0.02f));

    Get<IVictimService>().Remove(first);
    // Counts cannot be negative, so a sum of zero means that none of the three kinds is left.
    EXPECT_EQ(CountOf<UnitView>() + CountOf<SkinView>() + CountOf<Footprint>(), 0);
    const UnitId second = AddVictim({5, 0, 5});
    // Time for a leftover tween to drag the second unit away from where it was placed.
    RunSeconds(0.5);
    // The test proves something only if the pool hands out the same object again, so it stops here
    // otherwise.
    ASSERT_EQ(&ViewOf(second), &view);
    EXPECT_EQ(navigation.GetPosition(second), (Vec3{5, 0, 5}));
    // 2.0 is the pace of a new victim; the first one's factor of 2.0, if kept, would make it 4.0.
    EXPECT_EQ(navigation.GetSpeed(second), 2.0f);
    EXPECT_FALSE(view.Find("Key")->IsActiveSelf());
    EXPECT_FALSE(view.RequireComponent<Engine::Collider>().IsTrigger());
}

TEST_F(UnitLifeTest, ABoosterOutlastsChangesOfPace) {
    auto& navigation = Get<IUnitNavigationService>();
    const UnitId id = AddVictim();
    navigation.ModifySpeed(id, 1.25f);
    navigation.SwitchToRunSpeed(id);
    // The factor set before the change of pace still applies: 3 * 1.25 = 3.75.
    EXPECT_FLOAT_EQ(navigation.GetSpeed(id), 3.75f);
    navigation.DecreaseSpeed(id);
    // Dividing by the same factor takes the booster out again, which leaves the slower pace at a
    // bare 1.5 and the run at 3.0.
    navigation.DivideSpeed(id, 1.25f);
    EXPECT_FLOAT_EQ(navigation.GetSpeed(id), 1.5f);
    navigation.SwitchToRunSpeed(id);
    EXPECT_FLOAT_EQ(navigation.GetSpeed(id), 3.0f);
}

TEST_F(UnitLifeTest, ThePlayerIsOnItsLayerWhenAnnouncedAndLeavesWhateverTheRole) {
    auto& player = Get<IPlayerService>();
    std::string layer;
    player.OnPlayerCreated.Subscribe(this,
                                     [&] { layer = ViewOf(player.PlayerId()).Layer().ToString(); });
    const UnitId id = AddPlayer(GameMode::Hunter);
    EXPECT_EQ(layer, "Player");
    EXPECT_TRUE(Get<IHunterService>().IsHunter(id));

    // The mode no longer matches the unit, so removal must go by the role the player was created
    // with.
    Get<IGameModProvider>().SetMode(GameMode::Victim);
    player.Remove();
    EXPECT_FALSE(player.HasPlayer());
    EXPECT_EQ(CountOf<UnitView>(), 0);
}

TEST_F(UnitLifeTest, EnemiesLeaveTogetherWithoutThePlayer) {
    const UnitId player = AddPlayer(GameMode::Victim);
    const auto enemies = Services().Make<EnemyService>();
    enemies->CreateVictim({}, Quat::Identity);
    enemies->CreateHunter("hunter", {}, Quat::Identity);
    enemies->CreateVictim({}, Quat::Identity);
    // The service did not create the player, so this call must leave it alone.
    enemies->Remove(player);
    enemies->RemoveAll();
    EXPECT_THAT(Get<IVictimService>().Units(), ElementsAre(player));
    // The victims' list above says nothing about the hunter; a single remaining view shows that it
    // has gone too.
    EXPECT_EQ(CountOf<UnitView>(), 1);
}

TEST_F(UnitLifeTest, NamesRepeatOnlyWhenAllAreTaken) {
    const auto nameOf = [](UnitId id) {
        return ViewOf(id).GetComponentInChildren<Engine::WorldText>()->GetText();
    };
    const UnitId first = AddVictim();
    const std::string firstName = nameOf(first);
    // The set drops duplicates, so a size of three means three different names.
    EXPECT_EQ((std::set{firstName, nameOf(AddVictim()), nameOf(AddVictim())}).size(), 3u);
    Get<IVictimService>().Remove(first);
    // Two names are in use, and the one freed by the removal is the only choice. After this victim
    // all three are taken, so the next may get any of them.
    EXPECT_EQ(nameOf(AddVictim()), firstName);
    EXPECT_THAT(nameOf(AddVictim()), testing::AnyOf("Ada", "Bo", "Cy"));
}

TEST_F(UnitLifeTest, FootprintsAreAStrideApartAndFadeBackIntoTheirPool) {
    const UnitId id = AddVictim();
    for (int step = 0; step < 7; ++step) {
        // The unit moves 0.4 at a time up to 2.4. Three marks fit 0, 1.2 and 2.4; a stride of 0.8
        // would give four.
        Get<IUnitNavigationService>().SetPosition(id, {0.4f * float(step), 0, 0});
        Get<IUnitFootprintService>().TryPlaceFootprint(id);
    }
    ASSERT_EQ(CountOf<Footprint>(), 3);
    // It does not matter which mark is found, because they were put down at the same moment and
    // fade alike.
    const auto* mark = Engine::FindObjectOfType<Footprint>()->GetComponent<Engine::Renderer>();
    RunSeconds(1.5);
    EXPECT_NEAR(mark->ColorOf(0).a, 0.5f, 0.05f);
    RunSeconds(0.6);
    EXPECT_EQ(CountOf<Footprint>(), 0);
}

TEST_F(UnitLifeTest, AFootprintTakenUpMidwayFadesAfreshOncePutDownAgain) {
    const UnitId id = AddVictim();
    auto& footprints = Get<IUnitFootprintService>();
    const auto putDown = [&](float x) {
        Get<IUnitNavigationService>().SetPosition(id, {x, 0, 0});
        footprints.TryPlaceFootprint(id);
        // There is one footprint in the scene whenever this is called, so the search finds the one
        // just put down.
        return Engine::FindObjectOfType<Footprint>()->GetComponent<Engine::Renderer>();
    };
    putDown(0.0f);
    // 1.5 s is halfway through the fade, so the mark is taken up half transparent.
    RunSeconds(1.5);
    footprints.ClearFootprints(id);
    EXPECT_EQ(CountOf<Footprint>(), 0);

    // Put down again at once, and then a frame after being taken up.
    const Engine::Renderer* mark = putDown(2.0f);
    RunSeconds(1.5);
    // Half faded again after another 1.5 s: the fade started anew and did not carry on from the
    // first use.
    EXPECT_NEAR(mark->ColorOf(0).a, 0.5f, 0.05f);
    footprints.ClearFootprints(id);
    RunFrames();
    mark = putDown(4.0f);
    const float full = mark->ColorOf(0).a;
    RunSeconds(0.9);
    // A mark keeps its full colour for at least 0.9 s. At 2.2 s in all it has gone back to the
    // pool.
    EXPECT_EQ(mark->ColorOf(0).a, full);
    RunSeconds(1.3);
    EXPECT_EQ(CountOf<Footprint>(), 0);
}

TEST_F(UnitLifeTest, RandomConfigsComeInRunsWithoutRepeats) {
    for (const int count : {0, 1, 3, 5, 7}) {
        Engine::Json configs;
        configs["configs"] = Engine::Json::Array();
        for (int i = 0; i < count; ++i) {
            const std::string path = Engine::Format("random_{0}_{1}.json", count, i);
            // The count is part of the path, so configs of one pass do not clash with those of
            // another.
            Engine::Content::Get().Add(
                path,
                R"({"template": "unit_fixtures/victim_config.json", "isAvailableToRandomAI": true})");
            configs["configs"].Append(path);
        }
        // Built anew for each count, so no draws are remembered between passes.
        RandomUnitConfig random{
            UnitConfigRepository(*Engine::ConfigReader::Read<UnitConfigCollection>(configs))};
        if (count == 0) {
            EXPECT_THROW(random.GetRandomConfig(), std::runtime_error);
        }
        // Up to five configs, a run covers them all once; with seven, each run of five must still
        // be free of repeats. For zero the loops below draw nothing and compare 0 with 0.
        const int runLength = std::min(count, 5);
        for (int run = 0; run < 20; ++run) {
            std::set<std::string> drawn;
            for (int draw = 0; draw < runLength; ++draw) {
                drawn.insert(random.GetRandomConfig());
            }
            ASSERT_EQ(int(drawn.size()), runLength) << count << " configs";
        }
    }
}

}  // namespace
}  // namespace Game
