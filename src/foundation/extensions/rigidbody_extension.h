// Each of these replaces one axis and keeps the other two.
#pragma once

namespace Engine {
class Rigidbody;
}

namespace Game::RigidbodyExtension {

void SetX(Engine::Rigidbody& rigidbody, float value);
void SetY(Engine::Rigidbody& rigidbody, float value);
void SetZ(Engine::Rigidbody& rigidbody, float value);

void MovePositionX(Engine::Rigidbody& rigidbody, float value);
void MovePositionY(Engine::Rigidbody& rigidbody, float value);
void MovePositionZ(Engine::Rigidbody& rigidbody, float value);

void SetVelocityX(Engine::Rigidbody& rigidbody, float value);
void SetVelocityY(Engine::Rigidbody& rigidbody, float value);
void SetVelocityZ(Engine::Rigidbody& rigidbody, float value);

}  // namespace Game::RigidbodyExtension
