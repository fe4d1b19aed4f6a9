/*
 * Plays a victim in two layers: Think decides on a task, a goal and whether to flee, and Act turns
 * the latest decision into steering. Think works in a fixed order, because the task choice needs
 * the predicted hunter, the goal needs the task, and fleeing is judged against the goal. Paths are
 * compared by length and by how near they pass the hunter. Act relies on a Think having run before
 * it.
 */
#include "playtest/victim_bot.h"

#include <algorithm>

#include "engine/navigation/nav_mesh.h"
#include "engine/render/outline.h"
#include "flow/levels/gameplay_level_info.h"
#include "gameplay/level/player_triggers.h"
#include "gameplay/repair/repair_item.h"
#include "gameplay/repair/repair_items_holder.h"
#include "playtest/cheapest.h"
#include "playtest/session.h"
#include "units/core/unit_service.h"
#include "units/player/player_service.h"
#include "units/status/unit_key_service.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Game;

// Metres.
constexpr float SafeDistance = 4.0f;
constexpr float AlarmDistance = 7.0f;  // To a hunter that is coming this way.
constexpr float WorkingReach = 0.5f;
constexpr float Loyalty = 4.0f;  // By which another goal must be better than the present one.

/// How near a path comes to `danger` after its first step. A wall between them is as good as space.
float ClosestApproach(const NavPath& path, Vec3 danger) {
    // Also the answer for a path with fewer than two corners, which has nothing to sample.
    float closest = 100.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 from = path.corners[i - 1];
        const float length = Distance(from, path.corners[i]);
        // Samples each leg at every whole metre from its start, leaving the start itself out: a
        // leg of 2.5 is tested at 1 and 2, one of 0.4 at its end. Legs of no length are skipped.
        for (float along = std::min(1.0f, length); along <= length && length > 0.0f;
             along += 1.0f) {
            const Vec3 point = MoveTowards(from, path.corners[i], along);
            const float gap = Distance(point.XZ(), danger.XZ());
            // The line of sight is tested only for gaps under SafeDistance. A gap of 3 behind a
            // wall then counts as 4.5.
            const bool isShielded = gap < SafeDistance && !Senses::IsClear(point, danger);
            closest = std::min(closest, isShielded ? gap + 1.5f : gap);
        }
    }
    return closest;
}

}  // namespace

VictimBot::VictimBot(Fingers& fingers, const Senses& senses)
    : _senses(senses),
      _steering(fingers),
      _level(FindObjectOfType<GameplayLevelInfo>()),
      _finish(FindObjectOfType<FinishTrigger>()) {}

void VictimBot::Think() {
    _hunter = _senses.FollowArrow(Session::Service<IHunterService>().Units().at(0));
    // From here on all decisions use the place where the hunter will be after the reaction time,
    // not where it was seen.
    _hunter.position += _hunter.velocity * Senses::ReactionTime;
    ChooseTask();

    const Vec3 here = Steering::Position();
    const bool hasKey =
        Session::Service<IUnitKeyService>().HasKey(Session::Service<IPlayerService>().PlayerId());
    // The door heeds only those who arrive with the key.
    _goal =
        _task ? Steering::StandFor(*_task) : (hasKey ? _finish->GetTransform().Position() : here);
    // The hidden room lies off the mesh, where no AI unit goes.
    _isLeaving = hasKey && !_task && Distance(here, _level->Door().Position()) < 3.0f &&
                 Senses::IsClear(here, _goal);
    // Leaving comes before fleeing: once the way out is clear, the hunter no longer turns the bot
    // round.
    _isFleeing = !_isLeaving && MustFlee();
    // Refuge() still reads the previous value of _refuge, so a flight under way tends to keep its
    // target.
    _refuge = _isFleeing ? Refuge() : here;
}

void VictimBot::Act() {
    const Vec3 goal = _isFleeing ? _refuge : _goal;
    const float distance = Distance(goal.XZ(), Steering::Position().XZ());
    if (_isLeaving) {
        _steering.Head(goal);
    } else if (_isFleeing || !_task) {
        if (distance > 0.3f) {
            _steering.Walk(goal);
        } else {
            _steering.Stand(_hunter.position.WithY(1.4f));
        }
    } else if (distance < WorkingReach) {
        _steering.Stand(_task->Position());
    } else {
        // Within 1.5 the bot already turns to the item while walking, so it faces the work on
        // arrival.
        _steering.Walk(goal, distance < 1.5f ? std::optional(_task->Position()) : std::nullopt);
    }
}

void VictimBot::ChooseTask() {
    std::vector<RepairItem*> tasks;
    for (const auto& item : _level->RepairItemsHolder().ItemsToRepair()) {
        // A burst life ring calls itself available again; only its outline tells.
        if (item->GetComponentInChildren<Outline>()->IsEnabled()) {
            tasks.push_back(&*item);
        }
    }
    const auto cost = [this](RepairItem* task) {
        const NavPath path = NavMesh::FindPath(Steering::Position(), Steering::StandFor(*task));
        // Each metre nearer than SafeDistance costs as much as 8 metres of walking. A path of 10
        // that passes the hunter at 3 costs 18 and loses to a clear one of 17, but as the present
        // task it costs 14 and is kept.
        const float risk = std::max(0.0f, SafeDistance - ClosestApproach(path, _hunter.position));
        return path.Length() + 8.0f * risk - (_task == task ? Loyalty : 0.0f);
    };
    // With nothing left to repair the task becomes null, which Think takes as the time to head for
    // the door.
    _task = Cheapest(tasks, cost).value_or(nullptr);
}

// The hunter is close and coming this way, and the goal does not lead away from it.
bool VictimBot::MustFlee() const {
    const Vec3 here = Steering::Position();
    const NavPath approach = NavMesh::FindPath(_hunter.position, here);
    // The first corner is the hunter's own place, so the second tells which way it must set out to
    // get here.
    const Vec3 towards = (approach.corners.size() > 1 ? approach.corners[1] : here);
    const bool isComing = _hunter.velocity.Length() > 0.5f &&
                          Angle(_hunter.velocity, towards - _hunter.position) < 60.0f;
    // Measured along the hunter's path, so a hunter behind a wall counts as far. At 5 metres the
    // alarm is raised only if it is coming.
    if (approach.Length() > (isComing ? AlarmDistance : SafeDistance)) {
        return false;
    }
    const NavPath path = NavMesh::FindPath(here, _goal);
    // Going on is allowed if the path comes no nearer than the hunter already is, or than
    // SafeDistance. A task less than 4 metres away is given up all the same, as working there
    // would keep the bot close to the hunter.
    const float berth = std::min(Distance(here, _hunter.position), SafeDistance);
    return ClosestApproach(path, _hunter.position) < berth || (_task && path.Length() < 4.0f);
}

Vec3 VictimBot::Refuge() const {
    const Vec3 here = Steering::Position();
    std::vector<Vec3> places{_refuge};
    // Tries 12 directions at two distances, besides the old refuge. A point off the mesh falls
    // back to `here`, which the cost below rules out as too short a way.
    for (int angle = 0; angle < 360; angle += 30) {
        for (const float distance : {6.0f, 12.0f}) {
            const Vec3 far =
                here + Quat::Euler(0.0f, float(angle), 0.0f) * Vec3::Forward * distance;
            places.push_back(NavMesh::SamplePosition(far).value_or(here));
        }
    }
    const auto cost = [&](Vec3 place) {
        const NavPath path = NavMesh::FindPath(here, place);
        if (!path.isComplete || path.Length() < 2.0f) {
            return 100.0f;
        }
        const float berth = std::min(ClosestApproach(path, _hunter.position), SafeDistance);
        // Usable places cost zero or less, so they beat the 100 above. One reached with a berth of
        // 4, lying 12 from the hunter and out of its sight, costs -32 - 12 - 3 = -47.
        return -8.0f * berth - std::min(Distance(place, _hunter.position), 12.0f) -
               (Senses::IsClear(_hunter.position, place) ? 0.0f : 3.0f) -
               (place == _refuge ? Loyalty : 0.0f);
    };
    return *Cheapest(places, cost);
}

}  // namespace Playtest
