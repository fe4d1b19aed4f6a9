/*
 * Exercises booking through TryGetRepairItem against the fixture's row of items. Item N stands at
 * x = N and victims stand at the origin by default, so the lowest free number is the nearest. Both
 * tests fill the row before the first booking.
 */
#include "units/repair/unit_repair_service.h"
#include "units/units_test.h"

namespace Game {
namespace {

using RepairBookingTest = Testing::UnitsTest;

TEST_F(RepairBookingTest, VictimsBookTheNearestItemThatIsFree) {
    repairItems.items = {{0}, {1}, {2}};
    auto& repairs = Get<IUnitRepairService>();
    const UnitId first = AddVictim();
    const UnitId second = AddVictim();
    EXPECT_EQ(repairs.TryGetRepairItem(first), RepairItemId{0});
    EXPECT_EQ(repairs.TryGetRepairItem(second), RepairItemId{1});
    // Item 99 is not the one booked, so reporting it must leave the booking of item 0 standing.
    repairs.AddRepairedItem(first, {99});
    EXPECT_EQ(repairs.TryGetRepairItem(first), RepairItemId{0});

    Get<IVictimService>().Remove(first);
    EXPECT_EQ(repairs.TryGetRepairItem(AddVictim()), RepairItemId{0});
    EXPECT_THROW(repairs.TryGetRepairItem(AddHunter()), std::runtime_error);
}

TEST_F(RepairBookingTest, VictimsNeverRunOutOfWorkThoughSomeItemsAreThePlayers) {
    repairItems.items = {{0}, {1}, {2}, {3}, {4}, {5}};
    repairItems.playerItems = {{3}, {4}, {5}};
    auto& repairs = Get<IUnitRepairService>();
    const UnitId worker = AddVictim();
    // Books item 0, which leaves the worker 1 and 2.
    repairs.TryGetRepairItem(AddVictim());
    int repaired = 0;
    // An attempt may come back empty, but two items have to yield ten repairs, so repaired ones
    // must come round again.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (const auto item = repairs.TryGetRepairItem(worker)) {
            EXPECT_THAT(item->value, testing::AnyOf(1u, 2u));
            repairs.AddRepairedItem(worker, *item);
            ++repaired;
        }
    }
    EXPECT_GE(repaired, 10);
}

}  // namespace
}  // namespace Game
