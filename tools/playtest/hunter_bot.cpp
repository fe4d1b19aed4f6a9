/*
 * Chooses a goal in Think and walks towards it in Act, so that costly path searches run less often
 * than steering. A victim in sight comes first, then the last lead, then a fresh lead from
 * footprints or the key's arrow, and at last the repair place most worth a visit. What it knows of
 * victims passes through the senses, which must already have watched them before Think asks.
 */
#include "playtest/hunter_bot.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "flow/levels/gameplay_level_info.h"
#include "gameplay/repair/repair_item.h"
#include "gameplay/repair/repair_items_holder.h"
#include "playtest/cheapest.h"
#include "playtest/session.h"
#include "units/health/unit_health_service.h"
#include "units/status/unit_key_service.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Game;

/// Metres by which another victim must be nearer to draw the bot off its prey.
constexpr float Loyalty = 3.0f;

float WayTo(Vec3 goal) {
    return NavMesh::FindPath(Steering::Position(), goal).Length();
}

/// Where it will be in `seconds`, short of any wall.
Vec3 Ahead(const Sighting& sighting, float seconds) {
    for (const float share : {1.0f, 0.5f}) {
        // At 4 metres a second and for one second, it tries 4 metres ahead, then 2, and settles
        // for the present position if a wall bars both.
        const Vec3 place = sighting.position + sighting.velocity * seconds * share;
        if (Senses::IsClear(sighting.position, place)) {
            return NavMesh::SamplePosition(place).value_or(place).WithY(0.0f);
        }
    }
    return sighting.position;
}

}  // namespace

HunterBot::HunterBot(Fingers& fingers, const Senses& senses) : _senses(senses), _steering(fingers) {
    for (const auto& item :
         FindObjectOfType<GameplayLevelInfo>()->RepairItemsHolder().ItemsToRepair()) {
        // Starting at ten seconds ago gives every place some neglect at once; at zero, NextHaunt
        // would score them all alike, however near.
        _haunts.push_back({Steering::StandFor(*item), Time::Now() - 10.0f});
    }
}

void HunterBot::Think() {
    for (Haunt& haunt : _haunts) {
        // Seeing a place from afar counts as a visit, so the bot does not walk up to what it can
        // already survey.
        if (Senses::IsInSight(haunt.position) ||
            Distance(haunt.position, Steering::Position()) < 1.0f) {
            haunt.lastSeen = Time::Now();
        }
    }
    const std::vector<UnitId> victims = Session::Service<IUnitHealthService>().AliveUnits();
    std::vector<UnitId> inSight = victims;
    std::erase_if(inSight, [this](UnitId victim) { return !_senses.See(victim); });
    // Must come before the prey is chosen anew. A prey that is no longer alive takes its lead with
    // it, while one that only slipped out of sight leaves the lead to follow.
    if (_prey && std::ranges::find(victims, *_prey) == victims.end()) {
        _lead.reset();
    }
    _prey = Cheapest(inSight, [this](UnitId victim) {
        // With the prey 10 metres away, which counts as 7, a victim at 8 metres is ignored and one
        // at 6 is chased.
        return WayTo(_senses.See(victim)->position) - (victim == _prey ? Loyalty : 0.0f);
    });

    if (_prey) {
        _lead = Ahead(*_senses.See(*_prey), 1.0f);
    } else if (!_lead || Distance(*_lead, Steering::Position()) < 1.0f) {
        _lead = FindLead(victims);
    }
    _goal = _lead ? *_lead : NextHaunt();
}

void HunterBot::Act() {
    // Looks afresh in every frame: if the prey has vanished since the last Think, the bot goes on
    // to the goal set then, which lay ahead of it.
    const std::optional<Sighting> prey = _prey ? _senses.See(*_prey) : std::nullopt;
    if (!prey) {
        _steering.Walk(_goal);
        return;
    }
    // It makes up for being late, and cuts the corner a little.
    const Vec3 expected = Ahead(*prey, Senses::ReactionTime + 0.1f);
    const bool isAtHand = Distance(expected, Steering::Position()) < 3.0f;
    _steering.Walk(expected, isAtHand ? std::optional(expected.WithY(1.3f)) : std::nullopt);
}

std::optional<Vec3> HunterBot::FindLead(const std::vector<UnitId>& victims) const {
    std::vector<Vec3> leads;
    for (const UnitId victim : victims) {
        if (const std::optional<Sighting> print = _senses.Track(victim)) {
            leads.push_back(Ahead(*print, 0.8f));
        } else if (Session::Service<IUnitKeyService>().HasKey(victim)) {
            const NavPath way =
                NavMesh::FindPath(Steering::Position(), _senses.FollowArrow(victim).position);
            if (way.corners.size() > 1) {
                // Aims at a bend on the way and not at the key holder: index 1 on a path of two
                // corners, index 2 on any longer one.
                leads.push_back(way.corners[std::min<std::size_t>(2, way.corners.size() - 1)]);
            }
        }
    }
    return Cheapest(leads, WayTo);
}

Vec3 HunterBot::NextHaunt() {
    // Needs at least one haunt. The pointers, and the one kept in _haunt, stay valid because only
    // the constructor adds to the list.
    std::vector<Haunt*> haunts;
    for (Haunt& haunt : _haunts) {
        haunts.push_back(&haunt);
    }
    // Near ones first, among those that have had time to fill again.
    _haunt = *Cheapest(haunts, [this](const Haunt* haunt) {
        // The lowest score wins. Twenty seconds of neglect at 12 metres give -20 / 20 = -1, as do
        // ten seconds at 2 metres. The current choice counts half as much again, which keeps the
        // bot from wavering between equals.
        const float neglect = std::min(Time::Now() - haunt->lastSeen, 20.0f);
        return -neglect * (haunt == _haunt ? 1.5f : 1.0f) / (WayTo(haunt->position) + 8.0f);
    });
    return _haunt->position;
}

}  // namespace Playtest
