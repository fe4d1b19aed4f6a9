#pragma once

#include <algorithm>

#include "engine/physics/room_test.h"
#include "gameplay/game_mode.h"
#include "gameplay/repair/repair_item_service.h"
#include "units/core/unit_service.h"
#include "units/player/player_service.h"
#include "units/views/unit_view.h"

namespace Testing {

/// Repair items in a row: item N stands N metres along x.
class RowOfRepairItems final : public Game::IRepairItemService {
public:
    using Id = Game::RepairItemId;

    const Ids& RepairItems() const override { return items; }
    const Ids& RepairItemsForPlayer() const override { return playerItems; }
    std::optional<Id> TryGetClosest(Engine::Vec3 source, const Ids& excludedIds) const override {
        Ids free = items;
        std::erase_if(free, [&](Id id) {
            return std::ranges::count(excludedIds, id) + std::ranges::count(playerItems, id) > 0;
        });
        const auto closest = std::ranges::min_element(
            free, {}, [&](Id id) { return Engine::Distance(GetPosition(id), source); });
        return closest != free.end() ? std::optional(*closest) : std::nullopt;
    }
    Engine::Vec3 GetPosition(Id id) const override { return {float(id.value), 0, 0}; }

    MOCK_METHOD(Id, Register, (Game::IRepairItemView&), (override));
    MOCK_METHOD(bool, HasItem, (Id), (const, override));
    MOCK_METHOD(bool, IsAvailableForPlayer, (Id), (const, override));
    MOCK_METHOD(std::optional<Id>, TryGetRandom, (const Ids&), (override));
    MOCK_METHOD(std::string, GetItemTask, (Id), (const, override));
    MOCK_METHOD(Engine::Vec3, GetUiPoint, (Id), (const, override));
    MOCK_METHOD(void, Clear, (), (override));

    Ids items;
    Ids playerItems;
};

/// The unit services, without behaviours, over the small units of tests/content/unit_fixtures/.
/// A victim dies of two blows. A hunter reaches 2 m, hits after 0.5 s and then rests for 1 s.
class UnitsTest : public RoomTest {
public:
    UnitsTest();
    ~UnitsTest() override { Quit(); }

    template <class T>
    T& Get() {
        return Services().Resolve<T>();
    }

    Game::UnitId AddVictim(Engine::Vec3 position = {}, const std::string& config = "victim");
    Game::UnitId AddHunter(Engine::Vec3 position = {});
    Game::UnitId AddPlayer(Game::GameMode role, Engine::Vec3 position = {});
    /// Throws unless the unit's view is active.
    static Engine::SceneObject& ViewOf(Game::UnitId unitId);

    /// How many are active.
    template <class T>
    static int CountOf() {
        return int(Engine::FindObjectsOfType<T>().size());
    }

    RowOfRepairItems repairItems;
};

}  // namespace Testing

namespace Game {
void PrintTo(UnitId unitId, std::ostream* stream);
}
