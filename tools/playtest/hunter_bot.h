#pragma once

#include <optional>
#include <vector>

#include "playtest/senses.h"
#include "playtest/steering.h"

namespace Playtest {

/// Goes the rounds of the places where victims work, runs down whoever it sees, and follows
/// footprints and the arrow to the key.
class HunterBot {
public:
    HunterBot(Fingers& fingers, const Senses& senses);

    /// A few times a second.
    void Think();
    /// In every frame.
    void Act();

private:
    struct Haunt {
        Engine::Vec3 position;
        float lastSeen = 0.0f;  ///< A game time.
    };

    std::optional<Engine::Vec3> FindLead(const std::vector<Game::UnitId>& victims) const;
    Engine::Vec3 NextHaunt();

    const Senses& _senses;
    Steering _steering;
    std::vector<Haunt> _haunts;
    Haunt* _haunt = nullptr;
    std::optional<Game::UnitId> _prey;  ///< Only while it is in sight.
    std::optional<Engine::Vec3> _lead;  ///< Where a victim was last heading.
    Engine::Vec3 _goal;
};

}  // namespace Playtest
