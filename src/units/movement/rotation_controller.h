// Look input, carried out. Each call goes `delta`, 0 to 1, of the way that `target` asks for.
#pragma once

#include "engine/core/math.h"

namespace Engine {
class Transform;
}

namespace Game::RotationController {

/// Turns right by `target` degrees, and stands the body upright.
void RotateBody(Engine::Transform& body, float target, float delta);
/// Looks up by `target` degrees, with the pitch kept between `threshold.x` and `threshold.y`.
void RotateHead(Engine::Transform& head, Vec2 threshold, float target, float delta);

}  // namespace Game::RotationController
