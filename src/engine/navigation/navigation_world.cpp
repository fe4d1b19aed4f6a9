/*
 * Runs agents and obstacles as members of one Detour crowd, on the mesh of the surface enabled
 * last. In the navigation phase agents are placed first, then obstacles, and the crowd advances in
 * short steps with the agents called before and after each. Mesh() rebuilds the crowd when the
 * surface's mesh is no longer the one in use, so a slot is only good until then.
 */
#include "engine/navigation/navigation_world.h"

#include <algorithm>

#include <DetourCrowd.h>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/walkable_mesh.h"

namespace Engine {
namespace {

constexpr int MaxMembers = 128;
constexpr float MaxMemberRadius = 1.0f;
constexpr float MemberHeight = 2.0f;
/// A longer frame is walked in several steps, so that nobody overshoots a corner.
constexpr float LongestStep = 0.034f;
/// How many seconds ahead an agent minds a collision.
constexpr float Foresight = 1.2f;

}  // namespace

NavigationWorld::NavigationWorld() : _crowd(nullptr, &dtFreeCrowd) {}

void NavigationWorld::Step(Phase phase) {
    if (phase != Phase::Navigation) {
        return;
    }
    bool isAnyUnderWay = false;
    for (NavMeshAgent* agent : _agents) {
        // Place() stands first in the && and |= does not short-circuit, so each agent is placed
        // even when another is already under way.
        isAnyUnderWay |= agent->Place() && agent->_destination;
    }
    if (!isAnyUnderWay) {
        return;
    }
    PlaceObstacles();
    // A frame of 0.1 s gives ceil(2.94) = 3 steps of about 0.033 s. A delta of 0 gives no steps,
    // so the division below is not reached.
    const int steps = int(std::ceil(Time::Delta() / LongestStep));
    for (int step = 0; step < steps; ++step) {
        const float deltaTime = Time::Delta() / float(steps);
        for (NavMeshAgent* agent : _agents) {
            agent->BeforeCrowdStep(deltaTime);
        }
        _crowd->update(deltaTime, nullptr);
        for (NavMeshAgent* agent : _agents) {
            agent->AfterCrowdStep(deltaTime);
        }
    }
}

const WalkableMesh* NavigationWorld::Mesh() {
    std::shared_ptr<WalkableMesh> mesh = _surfaces.empty() ? nullptr : _surfaces.back()->Mesh();
    if (mesh != _mesh) {
        // Slots are numbers in the old crowd, so they are given up while it exists; kept, they
        // would point at strangers in the new one.
        for (NavMeshAgent* agent : _agents) {
            Leave(agent->_slot);
        }
        for (NavMeshObstacle* obstacle : _obstacles) {
            Leave(obstacle->_slot);
        }
        // The crowd refers to the old mesh, which _mesh still keeps alive here, so it is freed
        // before the assignment can free that mesh.
        _crowd.reset();
        _mesh = std::move(mesh);
        if (_mesh) {
            MakeCrowd();
        }
    }
    return _mesh.get();
}

void NavigationWorld::Remove(NavMeshAgent& agent) {
    Leave(agent._slot);
    std::erase(_agents, &agent);
}

void NavigationWorld::Remove(NavMeshObstacle& obstacle) {
    Leave(obstacle._slot);
    std::erase(_obstacles, &obstacle);
}

std::optional<int> NavigationWorld::Join(Vec3 position, float radius) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = MemberHeight;
    // The other parameters stay zero, top speed included, which is why a new member stands still.
    // Detour returns -1 when no place is left.
    const int slot = _crowd->addAgent(ToFloats(position).data(), &params);
    return slot >= 0 ? std::optional(slot) : std::nullopt;
}

void NavigationWorld::Leave(std::optional<int>& slot) {
    if (slot) {
        _crowd->removeAgent(*slot);
        slot.reset();
    }
}

dtCrowdAgent& NavigationWorld::Member(int slot) {
    return *_crowd->getEditableAgent(slot);
}

void NavigationWorld::MakeCrowd() {
    _crowd.reset(dtAllocCrowd());
    _crowd->init(MaxMembers, MaxMemberRadius, &_mesh->Detour());
    // Set 0 is the one members use, as Join leaves their avoidance type at 0.
    dtObstacleAvoidanceParams avoidance = *_crowd->getObstacleAvoidanceParams(0);
    avoidance.horizTime = Foresight;
    avoidance.adaptiveDepth = 3;
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

void NavigationWorld::PlaceObstacles() {
    for (NavMeshObstacle* obstacle : _obstacles) {
        const Vec3 position = obstacle->GetTransform().Position();
        // A slot is missing after a rebuild or when the crowd was full, so joining is tried again
        // on each call.
        if (!obstacle->_slot) {
            obstacle->_slot = Join(position, obstacle->_radius);
        }
        if (obstacle->_slot) {
            // The crowd sees a member in this state, but never moves it.
            dtCrowdAgent& member = Member(*obstacle->_slot);
            member.state = DT_CROWDAGENT_STATE_INVALID;
            std::copy_n(ToFloats(position).data(), 3, member.npos);
        }
    }
}

}  // namespace Engine
