#pragma once

#include "engine/scene/scene_object.h"
#include "gameplay/game_mode.h"
#include "gameplay/level/exit_room.h"
#include "gameplay/level/hunter_data.h"
#include "gameplay/level/spawn_points.h"

namespace Game {

class RepairItem;
class RepairItemsHolder;

/// The anchor of a level's scene: it names everything that a match is set up from.
class GameplayLevelInfo final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Game::HunterData& HunterData() const { return *_hunterData; }
    Game::RepairItemsHolder& RepairItemsHolder() const { return *_repairItemsHolder; }
    RepairItem& Door() const { return *_door; }
    Game::ExitRoom& ExitRoom() const { return *_exitRoom; }
    /// For a match in which the player has that role.
    const SpawnPoints& GetSpawnPoints(GameMode role) const {
        return role == GameMode::Hunter ? *_hunterSpawnPoints : *_victimSpawnPoints;
    }
    /// The parent of the keys that lie on the ground; null in a level without any.
    Engine::Transform* GroundKeys() const { return _groundKeys.Get(); }

private:
    Engine::Asset<Game::HunterData> _hunterData;
    Engine::Handle<SpawnPoints> _hunterSpawnPoints;
    Engine::Handle<SpawnPoints> _victimSpawnPoints;
    Engine::Handle<Game::RepairItemsHolder> _repairItemsHolder;
    Engine::Handle<RepairItem> _door;
    Engine::Handle<Game::ExitRoom> _exitRoom;
    Engine::Handle<Engine::Transform> _groundKeys;
};

}  // namespace Game
