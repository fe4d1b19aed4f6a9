#pragma once

#include <optional>

#include "engine/physics/collider.h"

struct dtCrowdAgent;

namespace Engine {

/// Walks its object over the navigation mesh in every frame, facing the way it goes and stepping
/// round other agents; where there is no way round, it squeezes past. A standing agent is never
/// pushed, and leaves its transform alone. A collider on its object sets off triggers.
///
/// Disabling it forgets the destination, and enabling it puts it on the walkable point nearest to
/// its transform. Without a mesh it stands.
class NavMeshAgent final : public Component, public IColliderCarrier {
public:
    void Describe(Fields& fields) override;

    /// Plans the way at once, to the nearest point that it can reach. A destination within the
    /// stopping distance stops it on the spot. Does nothing while disabled.
    void SetDestination(Vec3 destination);
    /// Metres along the path; 0 without one.
    float RemainingDistance();
    /// Whether it stands in its place in the crowd, where it was left, with nowhere to go. Turning
    /// its transform then changes nothing for the crowd, which knows only where agents are.
    bool IsStanding() const;
    Vec3 Velocity() const { return _velocity; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// Degrees a second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float speed) { _angularSpeed = speed; }
    /// It stops once `RemainingDistance` is no more than this.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    /// Takes a place in the crowd if it has none or has been moved. False without a mesh.
    bool Place();
    void Plan();
    void Halt();
    void BeforeCrowdStep(float deltaTime);
    void AfterCrowdStep(float deltaTime);
    /// How fast it should go now, braking for its goal.
    float WantedSpeed(float deltaTime) const;
    /// Measures the whole path again.
    void MeasurePath();
    /// Measures it through the corners that the crowd has just found, where they reach the goal.
    void MeasureStep(const dtCrowdAgent& member);
    void Measured(float remainingDistance);
    void TurnToVelocity(float deltaTime);
    void WatchProgress(float covered, float deltaTime);

    float _speed = 3.5f;
    float _angularSpeed = 540.0f;
    float _acceleration = 16.0f;
    float _stoppingDistance = 0.1f;
    float _radius = 0.35f;  ///< The room that it keeps from other agents.
    bool _avoidsOthers = true;

    std::optional<int> _slot;          ///< Its place in the crowd.
    std::optional<Vec3> _destination;  ///< Only while it is under way.
    Vec3 _position;                    ///< Where it last left its transform.
    Vec3 _velocity;
    float _remainingDistance = 0.0f;
    float _blockedTime = 0.0f;
    float _squeezeTime = 0.0f;  ///< How much longer it ignores the others.
};

}  // namespace Engine
