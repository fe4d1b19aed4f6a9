#include "playtest/bot.h"

#include <algorithm>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/outline.h"
#include "flow/levels/gameplay_level_info.h"
#include "gameplay/level/player_triggers.h"
#include "gameplay/repair/repair_item.h"
#include "gameplay/repair/repair_items_holder.h"
#include "playtest/fingers.h"
#include "playtest/session.h"
#include "playtest/steering.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/status/unit_key_service.h"

namespace Playtest {
namespace {

using namespace Engine;
using namespace Game;

constexpr int FramesBetweenThoughts = 15;
constexpr float LongestMatch = 300.0f;

Vec3 PositionOf(UnitId unit) {
    return Session::Service<IUnitNavigationService>().GetPosition(unit).WithY(0.0f);
}

bool CanSee(Vec3 from, Vec3 to) {
    const Ray ray{from.WithY(1.2f), (to - from).WithY(0.0f)};
    return !Physics::Raycast(ray, Distance(from.XZ(), to.XZ()),
                             LayerMask::Of({"Default", "InnerWall"}), TriggerInteraction::Ignore);
}

/// The least of `items` by `cost`, which is asked once for each.
template <class Item, class Cost>
std::optional<Item> Cheapest(const std::vector<Item>& items, Cost cost) {
    std::optional<Item> best;
    float lowest = 0.0f;
    for (const Item& item : items) {
        if (const float own = cost(item); !best || own < lowest) {
            best = item;
            lowest = own;
        }
    }
    return best;
}

/// How near a path comes to `danger` after its first step.
float ClosestApproach(const NavPath& path, Vec3 danger) {
    float closest = 100.0f;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const Vec3 from = path.corners[i - 1];
        const float length = Distance(from, path.corners[i]);
        for (float along = std::min(1.0f, length); along <= length && length > 0.0f;
             along += 1.0f) {
            const Vec3 point = MoveTowards(from, path.corners[i], along);
            closest = std::min(closest, Distance(point.XZ(), danger.XZ()));
        }
    }
    return closest;
}

class HunterBot {
public:
    explicit HunterBot(Fingers& fingers) : _steering(fingers) {}

    void Think() {
        const auto cost = [this](UnitId victim) {
            const float loyalty = victim == _prey ? 3.0f : 0.0f;
            return NavMesh::FindPath(Steering::Position(), PositionOf(victim)).Length() - loyalty;
        };
        _prey = Cheapest(Session::Service<IUnitHealthService>().AliveUnits(), cost);
    }

    void Act() {
        if (!_prey) {
            return;
        }
        const Vec3 prey = PositionOf(*_prey);
        const bool isAtHand =
            Distance(prey, Steering::Position()) < 3.0f && CanSee(Steering::Position(), prey);
        _steering.Walk(prey, isAtHand ? std::optional(prey.WithY(1.3f)) : std::nullopt);
    }

private:
    Steering _steering;
    std::optional<UnitId> _prey;
};

class VictimBot {
public:
    explicit VictimBot(Fingers& fingers)
        : _steering(fingers),
          _level(FindObjectOfType<GameplayLevelInfo>()),
          _finish(FindObjectOfType<FinishTrigger>()) {}

    void Think() {
        const Vec3 hunter = PositionOf(Hunter());
        const auto cost = [&](Vec3 goal) {
            const NavPath path = NavMesh::FindPath(Steering::Position(), goal);
            return path.Length() +
                   8.0f * std::max(0.0f, SafeDistance - ClosestApproach(path, hunter));
        };
        std::vector<RepairItem*> tasks;
        for (const auto& item : _level->RepairItemsHolder().ItemsToRepair()) {
            // A burst life ring calls itself available again; only its outline tells.
            if (item->GetComponentInChildren<Outline>()->IsEnabled()) {
                tasks.push_back(&*item);
            }
        }
        const auto taskCost = [&](RepairItem* task) {
            return cost(StandFor(*task)) - (_task == task ? 4.0f : 0.0f);
        };
        _task = Cheapest(tasks, taskCost).value_or(nullptr);

        const bool hasKey = Session::Service<IUnitKeyService>().HasKey(
            Session::Service<IPlayerService>().PlayerId());
        // The door heeds only those who arrive with the key.
        _goal = _task ? StandFor(*_task)
                      : (hasKey ? _finish->GetTransform().Position() : Steering::Position());
        // The hidden room lies off the mesh, where no AI unit goes.
        _isLeaving = hasKey && Distance(Steering::Position(), _level->Door().Position()) < 3.0f &&
                     CanSee(Steering::Position(), _goal);
        _isFleeing = !_isLeaving && MustFlee(hunter);
        if (_isFleeing) {
            _goal = Refuge(hunter);
        }
    }

    void Act() {
        const float distance = Distance(_goal.XZ(), Steering::Position().XZ());
        if (_isLeaving) {
            _steering.Head(_goal);
        } else if (_isFleeing || !_task) {
            if (distance > 0.3f) {
                _steering.Walk(_goal);
            } else {
                _steering.Stand(PositionOf(Hunter()).WithY(1.4f));
            }
        } else if (distance < 0.35f) {
            _steering.Stand(_task->Position());
        } else {
            _steering.Walk(_goal,
                           distance < 1.5f ? std::optional(_task->Position()) : std::nullopt);
        }
    }

private:
    static constexpr float SafeDistance = 4.0f;

    static UnitId Hunter() { return Session::Service<IHunterService>().Units().at(0); }

    static Vec3 StandFor(const RepairItem& item) {
        const Vec3 front = item.Position().WithY(0.0f) + item.GetTransform().Forward();
        return NavMesh::SamplePosition(front).value_or(front);
    }

    /// The hunter is close and coming this way, and the goal does not lead away from it.
    bool MustFlee(Vec3 hunter) const {
        const Vec3 here = Steering::Position();
        const Vec3 gaze =
            Session::Service<IUnitRotationService>().GetRotation(Hunter()) * Vec3::Forward;
        const float gap = NavMesh::FindPath(hunter, here).Length();
        const bool isComing =
            Angle(gaze, here - hunter) < 60.0f && (CanSee(hunter, here) || _isFleeing);
        if (gap > (isComing ? 8.0f : 3.0f)) {
            return false;
        }
        const NavPath path = NavMesh::FindPath(here, _goal);
        const bool leadsAway = ClosestApproach(path, hunter) > Distance(here, hunter);
        return !leadsAway || (_task && path.Length() < 3.0f);
    }

    Vec3 Refuge(Vec3 hunter) const {
        const Vec3 here = Steering::Position();
        const Vec3 door = _level->Door().Position();
        std::vector<Vec3> places{_goal};
        for (int angle = 0; angle < 360; angle += 30) {
            const Vec3 far = here + Quat::Euler(0.0f, float(angle), 0.0f) * Vec3::Forward * 9.0f;
            places.push_back(NavMesh::SamplePosition(far).value_or(here));
        }
        const auto cost = [&](Vec3 place) {
            const NavPath path = NavMesh::FindPath(here, place);
            const bool isBarred = !path.isComplete || ClosestApproach(path, door) < 1.0f;
            return (isBarred ? 100.0f : 0.0f) -
                   4.0f * std::min(ClosestApproach(path, hunter), SafeDistance) -
                   Distance(place, hunter) - (CanSee(hunter, place) ? 0.0f : 3.0f);
        };
        return *Cheapest(places, cost);
    }

    Steering _steering;
    Handle<GameplayLevelInfo> _level;
    Handle<FinishTrigger> _finish;
    Handle<RepairItem> _task;
    Vec3 _goal;
    bool _isFleeing = false;
    bool _isLeaving = false;
};

template <class Bot>
void Run(Session& session, Fingers& fingers, const std::function<bool()>& isEnough) {
    Bot bot(fingers);
    int frame = 0;
    const auto isOver = [&] {
        if (!session.IsMatchRunning() || (isEnough && isEnough())) {
            return true;
        }
        if (frame++ % FramesBetweenThoughts == 0) {
            bot.Think();
        }
        bot.Act();
        return false;
    };
    const bool hasEnded = session.WaitUntil(isOver, LongestMatch);
    fingers.ReleaseStick();
    if (!hasEnded) {
        throw std::runtime_error("The match does not end");
    }
}

}  // namespace

void PlayMatch(Session& session, Fingers& fingers, const std::function<bool()>& isEnough) {
    if (!session.IsMatchRunning()) {
        throw std::runtime_error("No match is running, but " + session.State());
    }
    if (Session::Service<IPlayerService>().IsHunter()) {
        Run<HunterBot>(session, fingers, isEnough);
    } else {
        Run<VictimBot>(session, fingers, isEnough);
    }
}

}  // namespace Playtest
