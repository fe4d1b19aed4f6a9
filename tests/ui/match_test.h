/*
 * Sets up a match out of mocks and plain data for tests of the HUD. The constructor ties the
 * mocks' default answers to public fields and binds the mocks in the container under the
 * interfaces that the HUD resolves. A test changes the match by editing those fields, and the next
 * query sees the new value. Late updates are driven by hand through RunLateFrames.
 */
#pragma once

#include <map>

#include "ui/arrows/target_arrows.h"
#include "ui/match_mocks.h"
#include "ui/ui_test.h"

namespace Game {

/// A match as the HUD sees it. The player stands at the origin and looks along +z; there are two
/// tasks, a door, one other victim and a hunter, who starts behind the player.
class MatchTest : public UiTest {
public:
    static constexpr UnitId Player{1}, Bot{2}, Hunter{3};
    static constexpr RepairItemId Fuse{4}, Lever{7}, Door{9};

    MatchTest() {
        using testing::Return, testing::ReturnPointee, testing::ReturnRef;
        ON_CALL(player, PlayerId).WillByDefault(Return(Player));
        ON_CALL(player, HasPlayer).WillByDefault(Return(true));
        // ReturnPointee reads the field at each call. A plain Return would fix the value that
        // isHunter has during construction.
        ON_CALL(player, IsHunter).WillByDefault(ReturnPointee(&isHunter));
        ON_CALL(units, Units).WillByDefault(ReturnRef(victims));
        // Applies to Hunter alone; for other ids gmock's default, false, remains.
        ON_CALL(units, IsHunter(Hunter)).WillByDefault(Return(true));
        ON_CALL(health, IsAlive).WillByDefault(Return(true));
        // The map's operator[] adds a default position for an unknown id. Player has no entry in
        // places and gets its position this way.
        ON_CALL(navigation, GetPosition).WillByDefault([this](UnitId id) { return places[id]; });
        ON_CALL(repairs, RepairItemsForPlayer).WillByDefault(ReturnRef(items));
        ON_CALL(repairs, HasItem).WillByDefault(Return(true));
        ON_CALL(repairs, GetUiPoint).WillByDefault([this](RepairItemId id) { return points[id]; });
        ON_CALL(repairs, GetItemTask).WillByDefault([](RepairItemId id) {
            return "Task " + id.ToString();
        });

        Engine::Container& c = Services();
        c.BindReference(player).As<IPlayerService>();
        c.BindReference(units).As<IHunterService, IVictimService>();
        c.BindReference(health).As<IUnitHealthService>();
        c.BindReference(navigation).As<IUnitNavigationService>();
        c.BindReference(rotation).As<IUnitRotationService>();
        c.BindReference(keys).As<IUnitKeyService>();
        c.BindReference(repairs).As<IRepairItemService>();
        c.BindReference(ticks).As<IUpdater, ILateUpdater>();
        c.BindReference(events);
        c.BindReference(Named<ViewportScreenPositionFinder>("PositionFinder"));
        c.Bind<ArrowsService>().As<IArrowsService>();
        Spawn(R"({"position": [0, 1.45, 0], "components": {"Camera": {}}})");
    }
    // Quit runs while the mocks are still alive, because members are destroyed only after this
    // body. In the destructor of the base class they would already be gone.
    ~MatchTest() override { Quit(); }

    void RunLateFrames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) {
            // The ordinary frame comes first, so late updates see the positions it has produced.
            RunFrames();
            ticks.OnLateUpdate(float(FrameTime));
        }
    }

    bool isHunter = false;
    std::vector<UnitId> victims{Player, Bot};
    std::vector<RepairItemId> items{Fuse, Lever, Door};
    std::map<UnitId, Vec3> places{{Bot, {2, 0, 9}}, {Hunter, {0, 0, -8}}};
    std::map<RepairItemId, Vec3> points{
        {Fuse, {0, 1, 10}}, {Lever, {9, 1, 0}}, {Door, {-9, 1, -1}}};

    testing::NiceMock<Mocks::PlayerService> player;
    testing::NiceMock<Mocks::UnitService> units;
    testing::NiceMock<Mocks::UnitHealthService> health;
    testing::NiceMock<Mocks::UnitNavigationService> navigation;
    testing::NiceMock<Mocks::UnitRotationService> rotation;
    testing::NiceMock<Mocks::UnitKeyService> keys;
    testing::NiceMock<Mocks::RepairItemService> repairs;
    IUpdateService ticks;
    GameplayEvents events;
};

}  // namespace Game
