/*
 * Puts repair items in the yard, repairs them and checks what can then be seen and heard. A table
 * names for each model a part and the change expected of it; Look records that part before and
 * after, and HasChanged compares the two. The parameterised tests run once for each row, so a new
 * row is covered without further code. The tests after them deal with single items and doors that
 * need a route or timing of their own.
 */
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "gameplay/match_test.h"
#include "gameplay/repair/items/exit_doors.h"
#include "units/status/unit_key_service.h"

namespace Game {
namespace {

enum class Change { Vanishes, Appears, Moves, Turns, Recolours };
using enum Change;

// One row of the table: model is a template's file name and part the name of an object inside it.
// Both must exist, as the tests use them unchecked.
struct Variant {
    const char* model;
    const char* part;
    Change change;
    std::optional<AudioType> sound = {};  ///< Heard as the repair ends.
};

const Variant Variants[] = {
    {"altar", "idol", Recolours},
    {"arm_shelves", "arm_3", Vanishes},
    {"bird_crate", "Effect", Appears, AudioType::Crystal},
    {"bottle_toss", "bottle_3", Turns},
    {"bottles", "bottles", Vanishes},
    {"buttons", "red_text", Recolours},
    {"cash_register", "drawer", Moves},
    {"cobweb", "web", Vanishes},
    {"computer", "result", Appears},
    {"cuckoo_clock", "bird", Moves},
    {"dirty_pipe", "dirt_4", Vanishes},
    {"faceless_toy", "toy", Recolours},
    {"fuse_box", "Effect", Vanishes, AudioType::ElectroOff},
    {"graffiti", "paint", Recolours},
    {"haunted_archive", "drawer", Moves, AudioType::ArmShelvesOff},
    {"hidden_stash", "tile_5", Vanishes, AudioType::FindStash},
    {"hoop_toss", "ball", Moves},
    {"lantern", "lantern", Vanishes},
    {"lever", "handle", Turns, AudioType::PowerDown},
    {"life_ring", "torus", Vanishes, AudioType::PopTheLifePreservers},
    {"light_jar", "light_5", Vanishes},
    {"lost_teddy", "item", Vanishes},
    {"night_light", "light", Appears},
    {"peeking_wardrobe", "door", Turns},
    {"pipe_valve", "Effect", Vanishes, AudioType::ValveOff},
    {"rift", "light", Vanishes, AudioType::PortalClose},
    {"rubber_duck", "duck", Vanishes, AudioType::Ducky},
    {"secret_folder", "folder", Vanishes},
    {"slime_pipe", "clean", Appears, AudioType::FixTheWaterSlides},
    {"tentacle_drum", "tentacle", Vanishes, AudioType::Meat},
    {"tentacle_locker", "door", Turns, AudioType::CloseMetalBox},
    {"tripod_camera", "camera", Moves, AudioType::BrokenCamera},
};

// A copy of how a part looks at one moment, which keeps the old values while the part itself
// changes. A part scaled to nothing counts as hidden, even if it is active.
struct Look {
    explicit Look(const Engine::SceneObject& part)
        : position(part.GetTransform().Position()),
          rotation(part.GetTransform().Rotation()),
          isShown(part.IsActiveInHierarchy() && part.GetTransform().LocalScale() != Vec3::Zero) {
        if (const auto* renderer = part.GetComponent<Engine::Renderer>()) {
            colors = {renderer->ColorOf(0), renderer->ColorOf(1)};
        }
    }

    // Judges by the named kind of change alone, so a part that moves when it should turn doesn't
    // pass. The limits of 0.1 units and 10 degrees keep slight shifts from counting.
    bool HasChanged(const Look& before, Change change) const {
        switch (change) {
            case Vanishes:
                return before.isShown && !isShown;
            case Appears:
                return !before.isShown && isShown;
            case Moves:
                return Distance(position, before.position) > 0.1f;
            case Turns:
                return Angle(rotation, before.rotation) > 10.0f;
            case Recolours:
                return colors != before.colors;
        }
        return false;
    }

    Vec3 position;
    Quat rotation;
    bool isShown;
    std::array<Color, 2> colors;
};

RepairItem& PutItem(const std::string& model) {
    return MatchTest::PutInYard("templates/repair/" + model + ".json")
        .RequireComponent<RepairItem>();
}

class RepairVariantTest : public MatchTest, public testing::WithParamInterface<Variant> {};

TEST_P(RepairVariantTest, IsRepairedToItsEnd) {
    const Variant& variant = GetParam();
    StartMatch();
    RepairItem& item = PutItem(variant.model);
    // Enabled before the first look, so that what enabling changes isn't taken for the effect of
    // the repair.
    item.Enable();
    const Engine::SceneObject& part = *item.GetObject().Find(variant.part);
    const Look before(part);
    EXPECT_FALSE(item.Task().empty());

    ASSERT_TRUE(Repair(Get<IRepairItemService>().Register(item)));
    EXPECT_FALSE(item.GetComponent<Engine::Outline>()->IsEnabled());
    // Checked before more time runs, while the sound can still be playing; a row without a sound
    // passes.
    EXPECT_TRUE(!variant.sound || IsSounding(*variant.sound));
    RunSeconds(2.0);
    EXPECT_TRUE(Look(part).HasChanged(before, variant.change));
}

TEST_P(RepairVariantTest, MayBeDestroyedInTheMiddleOfItsEffect) {
    StartMatch();
    RepairItem& item = PutItem(GetParam().model);
    ASSERT_TRUE(Repair(Get<IRepairItemService>().Register(item)));
    // A few frames get the effect under way before the player and then the item are taken from it.
    // The longer wait further down gives leftover work time to report an error.
    RunFrames(3);
    Get<IPlayerService>().Remove();
    RunFrames(2);
    item.GetObject().Destroy();
    RunSeconds(1.5);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The model becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, RepairVariantTest, testing::ValuesIn(Variants),
                         [](const auto& info) { return std::string(info.param.model); });

using RepairItemTest = MatchTest;

TEST_F(RepairItemTest, TheStashHidesNothingButItsOwnTiles) {
    StartMatch();
    RepairItem& stash = PutItem("hidden_stash");
    Engine::SceneObject& neighbour = PutItem("altar").GetObject();
    neighbour.GetTransform().SetPosition(Yard + Vec3{2.0f, 0.0f, 1.2f});
    Get<IRepairItemService>().Register(stash);

    // The player faces the neighbour, but only the stash is registered here, so the stash is what
    // gets repaired.
    Stand(Yard + Vec3{0.4f, 0.0f, 1.2f}, neighbour.GetTransform().Position());
    RunSeconds(2.5);
    // Without a finished repair the neighbour would be untouched anyway, and the next check would
    // prove nothing.
    ASSERT_FALSE(stash.AvailableForPlayer());
    EXPECT_TRUE(neighbour.Find("Solid")->IsActiveSelf());
    EXPECT_FALSE(Look(*stash.GetObject().Find("tile_1")).isShown);
}

TEST_F(RepairItemTest, PaintComesBackWhenThePlayerLeaves) {
    StartMatch();
    RepairItem& item = PutItem("graffiti");
    const auto& paint = item.GetObject().Find("paint")->RequireComponent<Engine::Renderer>();
    Approach(Get<IRepairItemService>().Register(item));
    ASSERT_TRUE(RunUntil([&] { return item.Progression() >= 0.5f; }));
    // The paint's opacity is 1 less the progress, so half the work leaves it half visible.
    EXPECT_NEAR(paint.ColorOf(0).a, 0.5f, 0.03f);

    Stand(Yard + Vec3::Forward * 5.0f, Yard);
    RunSeconds(0.1);
    EXPECT_EQ(paint.ColorOf(0).a, 1.0f);
}

TEST_F(RepairItemTest, ADoorOpensToWhoeverArrivesWithTheKey) {
    for (const char* model : {"exit_door", "train_door"}) {
        SCOPED_TRACE(model);
        StartMatch();
        // This cast isn't checked at run time, so both templates must hold an ExitDoorItem.
        auto& door = static_cast<ExitDoorItem&>(PutItem(model));
        Stand(Yard + Vec3::Forward * 2.5f, Yard);
        Walk(-Vec3::Forward, 1.5f);
        // The key comes while the player already stands at the door, which reacts to an arrival.
        // Walking on therefore changes nothing until the player has stepped back and come again.
        Get<IUnitKeyService>().AddKey(Player());
        Walk(-Vec3::Forward, 0.5f);
        EXPECT_GT(PlayerPosition().z, 0.0f) << "it must be approached again";

        Walk(Vec3::Forward, 0.7f);
        Walk(-Vec3::Forward, 1.2f);
        EXPECT_TRUE(IsSounding(AudioType::DoorOpen));
        EXPECT_LT(PlayerPosition().z, -0.5f);
        // Both doors use the same spot, so the first has to go before the next round.
        door.GetObject().Destroy();
        LeaveMatch();
    }
}

TEST_F(RepairItemTest, OnlyTheTrainAdmitsAHunter) {
    StartMatch(GameMode::Hunter);
    Get<IUnitKeyService>().AddKey(Player());
    const auto& door = static_cast<ExitDoorItem&>(PutItem("exit_door"));
    const auto& train = static_cast<ExitDoorItem&>(PutItem("train_door"));
    // The doors share one spot, so a single approach tries both. The hunter holds the key, so it
    // is the role that keeps the first one shut.
    Stand(Yard + Vec3::Forward, Yard);
    RunSeconds(0.1);
    EXPECT_FALSE(door.IsOpen());
    EXPECT_TRUE(train.IsOpen());
}

}  // namespace
}  // namespace Game
