// What several kinds of repair item do with their parts.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Animator;
}

namespace Game::ItemMotions {

using Parts = std::vector<Engine::Handle<Engine::Transform>>;

void Hide(const Engine::Transform& part);
void Hide(const Parts& parts);
/// Hides `part` once `tween` has completed.
void HideAfter(Engine::Tween tween, Engine::Transform& part);
/// Draws tentacles back into their hole. What is appended follows that.
Engine::Sequence Retract(Engine::Transform& tentacles);
/// Sets the trigger `Use`, and waits a frame and then the length of the state that it leaves.
Engine::Task UseAndWait(const Engine::Owner& item, Engine::Animator& animator);
/// The point at `t` of the straight way, raised by the curve.
Vec3 OnArc(Vec3 from, Vec3 to, const Engine::Curve& height, float t);
/// So that a flying part pushes nothing aside.
void DisableCollider(const Engine::Transform& part);
/// The first of equally near parts; null if there are none.
Engine::Transform* Nearest(const Parts& parts, Vec3 point);

}  // namespace Game::ItemMotions
