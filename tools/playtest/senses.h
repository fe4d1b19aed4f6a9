#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "units/core/unit_id.h"

namespace Playtest {

/// Where a unit is thought to be, and how it is thought to move. Both are level with the floor.
struct Sighting {
    Engine::Vec3 position;
    Engine::Vec3 velocity;
};

/// All that the bot learns of other units: what the screen shows, a reaction time late.
class Senses {
public:
    static constexpr float ReactionTime = 0.3f;  ///< Seconds.

    /// Nothing at eye height stands between the two.
    static bool IsClear(Engine::Vec3 from, Engine::Vec3 to);
    /// A person standing there would be on the screen, and not lost in the fog.
    static bool IsInSight(Engine::Vec3 place);

    /// For every frame.
    void Watch();

    /// Empty if it was out of sight.
    std::optional<Sighting> See(Game::UnitId unit) const;
    /// As the HUD's arrow tells it: out of sight, the distance is right and the bearing is rough.
    Sighting FollowArrow(Game::UnitId unit) const;
    /// The freshest of its footprints that can be made out from here.
    std::optional<Sighting> Track(Game::UnitId unit) const;

private:
    struct Moment {
        Engine::Vec3 position;
        bool isInSight = false;
    };

    Sighting Recall(Game::UnitId unit, int framesAgo) const;

    std::map<Game::UnitId, std::deque<Moment>> _pasts;  ///< The latest frame first.
    int _frame = 0;
    float _bearingError = 0.0f;  ///< Degrees.
    Engine::RandomGenerator _random;
};

}  // namespace Playtest
