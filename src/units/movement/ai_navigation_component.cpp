/*
 * Steers a navigation mesh agent: destinations and speed go to the agent, which does the walking,
 * while direct placement sets its transform. Changes of pace or factor in the base class arrive
 * through `SpeedChanged`.
 */
#include "units/movement/ai_navigation_component.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace Game {

void AINavigationComponent::Describe(Engine::Fields& fields) {
    UnitNavigationComponent::Describe(fields);
    fields.Required("agent", _agent);
}

void AINavigationComponent::Initialize() {
    UnitNavigationComponent::Initialize();
    // The first call remembers the agent's own turning speed and later calls put it back. With 120
    // at first, `ModifySpeed(1.5)` makes it 180, and the next `Initialize` returns it to 120.
    _templateAngularSpeed = _templateAngularSpeed.value_or(_agent->AngularSpeed());
    _agent->SetAngularSpeed(*_templateAngularSpeed);
}

void AINavigationComponent::ModifySpeed(float value) {
    UnitNavigationComponent::ModifySpeed(value);
    // Calls compound: two with a value of 2 turn 120 into 480.
    _agent->SetAngularSpeed(_agent->AngularSpeed() * value);
}

bool AINavigationComponent::IsArrived() const {
    return _agent->RemainingDistance() <= _agent->StoppingDistance();
}

void AINavigationComponent::SetPosition(Vec3 value) {
    Place(value, _agent->GetTransform().Rotation());
}

void AINavigationComponent::SetRotation(Quat value) {
    // Looking around and turning to an item happen in every frame: an agent that stands need not
    // leave the crowd and join it again for that.
    if (_agent->IsStanding()) {
        _agent->GetTransform().SetRotation(value);
    } else {
        Place(_agent->GetTransform().Position(), value);
    }
}

void AINavigationComponent::MoveTo(Vec3 value) {
    _agent->SetDestination(value);
}

void AINavigationComponent::StopMove() {
    // Its own position as the destination leaves it no way to go.
    _agent->SetDestination(_agent->GetTransform().Position());
}

void AINavigationComponent::SpeedChanged() {
    _agent->SetSpeed(Speed());
}

void AINavigationComponent::Place(Vec3 position, Quat rotation) {
    // The agent leaves the crowd before its transform changes and joins it again at the new pose.
    _agent->SetEnabled(false);
    _agent->GetTransform().SetPose(position, rotation);
    _agent->SetEnabled(true);
}

}  // namespace Game
