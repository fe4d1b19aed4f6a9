#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/walkable_mesh.h"

namespace Engine {
namespace {

// Metres.
constexpr float ShortestWalk = 0.02f;
constexpr float NeighbourRange = 2.5f;
constexpr float ShortcutRange = 12.0f;

/// Slower than this, in metres a second, its velocity says nothing of where it is going.
constexpr float SlowestFacingSpeed = 0.15f;
/// A turn eases out at this rate, per second.
constexpr float TurnSharpness = 14.0f;

/// An agent that makes less than this share of its way for `Patience` seconds ignores the others
/// for `SqueezeDuration` seconds.
constexpr float PoorProgress = 0.3f;
constexpr float Patience = 0.6f;
constexpr float SqueezeDuration = 1.2f;

}  // namespace

void NavMeshAgent::Describe(Fields& fields) {
    fields("speed", _speed);
    fields("angularSpeed", _angularSpeed);
    fields("acceleration", _acceleration);
    fields("stoppingDistance", _stoppingDistance);
    fields("radius", _radius);
    fields("avoidsOthers", _avoidsOthers);
    if (_radius <= 0.0f || _acceleration <= 0.0f) {
        throw DataError("radius and acceleration must be more than 0");
    }
}

void NavMeshAgent::SetDestination(Vec3 destination) {
    if (IsActiveAndEnabled() && Place() && _destination != destination) {
        _destination = destination;
        Plan();
    }
}

float NavMeshAgent::RemainingDistance() {
    return IsActiveAndEnabled() && Place() ? _remainingDistance : 0.0f;
}

bool NavMeshAgent::IsStanding() const {
    return IsActiveAndEnabled() && _slot && !_destination && GetTransform().Position() == _position;
}

void NavMeshAgent::OnEnable() {
    NavigationWorld::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Halt();
    NavigationWorld::Get().Remove(*this);
}

bool NavMeshAgent::Place() {
    NavigationWorld& world = NavigationWorld::Get();
    const WalkableMesh* mesh = world.Mesh();
    Transform& transform = GetTransform();
    if (_slot && transform.Position() == _position) {
        return true;
    }
    world.Leave(_slot);
    if (const auto spot = mesh ? mesh->Nearest(transform.Position()) : std::nullopt) {
        _slot = world.Join(spot->position, _radius);
        transform.SetPosition(spot->position);
        _position = transform.Position();
    }
    if (!_slot) {
        Halt();
    } else if (_destination) {
        Plan();
    }
    return _slot.has_value();
}

void NavMeshAgent::Plan() {
    NavigationWorld& world = NavigationWorld::Get();
    const WalkableMesh& mesh = *world.Mesh();
    const auto goal = mesh.Nearest(*_destination);
    if (!goal) {
        Halt();
        return;
    }
    // The crowd would take some frames to plan, so it is handed a finished route.
    dtCrowdAgent& member = world.Member(*_slot);
    const WalkableMesh::Route route =
        mesh.FindRoute({FromFloats(member.npos), member.corridor.getFirstPoly()}, *goal);
    const auto end = ToFloats(route.end);
    member.corridor.setCorridor(end.data(), route.polygons.data(), int(route.polygons.size()));
    member.targetState = DT_CROWDAGENT_TARGET_VALID;
    member.targetRef = route.polygons.back();
    std::copy(end.begin(), end.end(), member.targetPos);
    MeasurePath();
}

void NavMeshAgent::Halt() {
    _destination.reset();
    _velocity = {};
    _remainingDistance = _blockedTime = _squeezeTime = 0.0f;
    if (_slot) {
        dtCrowdAgent& member = NavigationWorld::Get().Member(*_slot);
        member.targetState = DT_CROWDAGENT_TARGET_NONE;
        member.params.updateFlags = 0;
        member.params.collisionQueryRange = 0.0f;  // Without neighbours, nobody pushes it.
        for (float* velocity : {member.vel, member.dvel, member.nvel}) {
            std::fill_n(velocity, 3, 0.0f);
        }
    }
}

void NavMeshAgent::BeforeCrowdStep(float deltaTime) {
    if (!_destination) {
        return;
    }
    dtCrowdAgent& member = NavigationWorld::Get().Member(*_slot);
    dtCrowdAgentParams& params = member.params;
    // Within two radii of the goal the crowd slows an agent down to a crawl. This makes up for it.
    const float crawl = Clamp(_remainingDistance / (2.0f * _radius), 0.1f, 1.0f);
    const bool mindsOthers = _avoidsOthers && _squeezeTime <= 0.0f;
    params.maxSpeed = WantedSpeed(deltaTime) / crawl;
    params.maxAcceleration = _acceleration;
    params.collisionQueryRange = mindsOthers ? NeighbourRange : 0.0f;
    params.pathOptimizationRange = ShortcutRange;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance is dear and makes a walk less even, so it is used only in company.
    if (mindsOthers && member.nneis > 0 && crawl == 1.0f && params.maxSpeed > 0.0f) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

void NavMeshAgent::AfterCrowdStep(float deltaTime) {
    if (!_destination) {
        return;
    }
    const dtCrowdAgent& member = NavigationWorld::Get().Member(*_slot);
    GetTransform().SetPosition(FromFloats(member.npos));
    _position = GetTransform().Position();
    _velocity = FromFloats(member.vel);
    TurnToVelocity(deltaTime);

    const float remainingBefore = _remainingDistance;
    MeasureStep(member);
    if (_destination) {
        WatchProgress(remainingBefore - _remainingDistance, deltaTime);
    }
}

float NavMeshAgent::WantedSpeed(float deltaTime) const {
    // Half of its acceleration goes to braking, which leaves the rest for steering.
    const float brakingSpeed = std::sqrt(_acceleration * _remainingDistance);
    return std::min({std::max(_speed, 0.0f), brakingSpeed, _remainingDistance / deltaTime});
}

void NavMeshAgent::MeasurePath() {
    NavigationWorld& world = NavigationWorld::Get();
    const dtPathCorridor& corridor = world.Member(*_slot).corridor;
    const NavPath path{
        world.Mesh()->Corners(FromFloats(corridor.getPos()), FromFloats(corridor.getTarget()),
                              {corridor.getPath(), std::size_t(corridor.getPathCount())})};
    Measured(path.Length());
}

void NavMeshAgent::MeasureStep(const dtCrowdAgent& member) {
    const int count = member.ncorners;
    if (count == 0 || (member.cornerFlags[count - 1] & DT_STRAIGHTPATH_END) == 0) {
        MeasurePath();
        return;
    }
    // They were found before this step's move, and stay the same unless it has just turned the
    // first; the next step then puts that right.
    Vec3 from = FromFloats(member.npos);
    float length = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = FromFloats(&member.cornerVerts[3 * i]);
        length += Distance(from, corner);
        from = corner;
    }
    Measured(length);
}

void NavMeshAgent::Measured(float remainingDistance) {
    _remainingDistance = remainingDistance;
    if (_remainingDistance <= std::max(_stoppingDistance, ShortestWalk)) {
        Halt();
    }
}

void NavMeshAgent::TurnToVelocity(float deltaTime) {
    const Vec3 heading = _velocity.WithY(0.0f);
    if (heading.Length() < SlowestFacingSpeed) {
        return;
    }
    Transform& transform = GetTransform();
    const Quat facing = Quat::LookRotation(heading);
    const float eased =
        Angle(transform.Rotation(), facing) * (1.0f - std::exp(-TurnSharpness * deltaTime));
    transform.SetRotation(
        RotateTowards(transform.Rotation(), facing, std::min(eased, _angularSpeed * deltaTime)));
}

void NavMeshAgent::WatchProgress(float covered, float deltaTime) {
    const bool isBlocked = covered < PoorProgress * WantedSpeed(deltaTime) * deltaTime;
    _squeezeTime = std::max(_squeezeTime - deltaTime, 0.0f);
    // Good moments count for less, so that dithering to and fro is being blocked too.
    _blockedTime = std::max(_blockedTime + (isBlocked ? deltaTime : -0.5f * deltaTime), 0.0f);
    if (_blockedTime > Patience) {
        _blockedTime = 0.0f;
        _squeezeTime = SqueezeDuration;
    }
}

}  // namespace Engine
