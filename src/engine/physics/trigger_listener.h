#pragma once

namespace Engine {

class Collider;

/// For a component that wants to know when a trigger and a carried collider (a character
/// controller, or a collider on an agent or a rigid body) begin and cease to overlap, however
/// either of them got there. Their layers must collide.
///
/// The messages come at the end of a fixed step. Each of the two colliders tells the listeners on
/// its own object and on that of its attached rigid body about the other one.
///
/// Switching either off ends the overlap without an exit, and switching it on again gives a new
/// enter. Only a solid collider that is disabled and enabled between two steps, as a character
/// controller is to be put elsewhere, is taken to have moved.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

}  // namespace Engine
