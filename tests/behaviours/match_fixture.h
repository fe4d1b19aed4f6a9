#pragma once

#include <string>
#include <vector>

#include "behaviours/unit_behaviour_service.h"
#include "engine/scene/installer.h"
#include "gameplay/game_mode.h"
#include "support/engine_test.h"

namespace Game {

class GameplayLevelInfo;

/// The real units and their content in a level, without the game's flow and screens.
class MatchFixture : public Testing::EngineTest {
protected:
    MatchFixture();

    template <class T>
    static T& Get() {
        return Engine::Services().Resolve<T>();
    }

    /// Registers its repair items too, none of them the player's.
    GameplayLevelInfo& LoadLevel(const std::string& path = "levels/offices_1.json");
    /// A bare room of 30 x 30 m round the origin.
    void LoadHall();

    // These wait for the unit's skin, and leave its behaviour off.
    UnitId AddVictim(Vec3 position, float yaw = 0.0f);
    UnitId AddHunter(Vec3 position, float yaw = 0.0f, const std::string& id = "ai_auditor");
    UnitId AddPlayer(GameMode role, Vec3 position, float yaw = 0.0f);

    /// Puts a stick and a look area on a screen of 1280 x 720, and lets the player go.
    void EnableControls();
    /// Holds the stick with finger 0.
    void HoldStick(Vec2 axes);
    void ReleaseStick();

    static Vec3 PositionOf(UnitId unitId);
    /// Empty while the unit is in none.
    static std::string StateOf(UnitId unitId);

private:
    void LoadScene(const std::string& path, bool isMain);
    UnitId AwaitSkin(UnitId unitId);
};

}  // namespace Game
