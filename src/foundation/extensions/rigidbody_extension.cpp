/*
 * Edits single components of a body's position or velocity. Each function reads the whole vector,
 * swaps one component through Vector3Extension and writes the vector back. The other two
 * components are therefore the ones the body reports at the time of the call.
 */
#include "foundation/extensions/rigidbody_extension.h"

#include "engine/physics/rigidbody.h"
#include "foundation/extensions/math_extensions.h"

namespace Game::RigidbodyExtension {

void SetX(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.SetPosition(Vector3Extension::SetX(rigidbody.Position(), value));
}

void SetY(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.SetPosition(Vector3Extension::SetY(rigidbody.Position(), value));
}

void SetZ(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.SetPosition(Vector3Extension::SetZ(rigidbody.Position(), value));
}

// The value is a target coordinate, not a distance: a body at x = 3 given 5 is sent to x = 5.
void MovePositionX(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.MovePosition(Vector3Extension::SetX(rigidbody.Position(), value));
}

void MovePositionY(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.MovePosition(Vector3Extension::SetY(rigidbody.Position(), value));
}

void MovePositionZ(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.MovePosition(Vector3Extension::SetZ(rigidbody.Position(), value));
}

// Replaces the component rather than adding to it: (1, -3, 2) given 5 becomes (5, -3, 2).
void SetVelocityX(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.SetVelocity(Vector3Extension::SetX(rigidbody.Velocity(), value));
}

void SetVelocityY(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.SetVelocity(Vector3Extension::SetY(rigidbody.Velocity(), value));
}

void SetVelocityZ(Engine::Rigidbody& rigidbody, float value) {
    rigidbody.SetVelocity(Vector3Extension::SetZ(rigidbody.Velocity(), value));
}

}  // namespace Game::RigidbodyExtension
