/*
 * Collects the small movements and helpers that repair items share. The functions keep no state,
 * so whatever a tween's callback refers to must live as long as the tween.
 */
#include "gameplay/repair/items/item_motions.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/tweens.h"
#include "foundation/constants/animator_hash.h"

namespace Game::ItemMotions {

namespace Tweens = Engine::Tweens;

void Hide(const Engine::Transform& part) {
    part.GetObject().SetActive(false);
}

void Hide(const Parts& parts) {
    for (const auto& part : parts) {
        Hide(*part);
    }
}

void HideAfter(Engine::Tween tween, Engine::Transform& part) {
    // The callback keeps a bare reference to the part, so the part is made the tween's owner.
    tween.SetOwner(part).OnComplete([&part] { Hide(part); });
}

Engine::Sequence Retract(Engine::Transform& tentacles) {
    Engine::Sequence sequence(tentacles);
    sequence.SetEase(Engine::Ease::InSine);
    return sequence.Append(Tweens::LocalMove(tentacles, Tweens::Axis::Z, -2.0f, 0.15f))
        .Join(Tweens::Scale(tentacles, 0.0f, 0.25f));
}

Engine::Task UseAndWait(const Engine::Owner&, Engine::Animator& animator) {
    animator.SetTrigger(AnimatorHash::Use);
    // The length is in seconds and the delay in whole milliseconds, so 0.4333 becomes 433.
    const int milliseconds = Engine::RoundToInt(animator.CurrentState().length * 1000.0f);
    co_await Engine::NextFrame();
    co_await Engine::DelayMilliseconds(milliseconds);
}

Vec3 OnArc(Vec3 from, Vec3 to, const Engine::Curve& height, float t) {
    // The height is added to the straight line: halfway from (0, 0, 0) to (4, 0, 0), a curve value
    // of 1 gives (2, 1, 0).
    return Lerp(from, to, t) + Vec3::Up * height.Evaluate(t);
}

void DisableCollider(const Engine::Transform& part) {
    if (Engine::Collider* collider = part.GetComponent<Engine::Collider>()) {
        collider->SetEnabled(false);
    }
}

Engine::Transform* Nearest(const Parts& parts, Vec3 point) {
    Engine::Transform* nearest = nullptr;
    for (const auto& part : parts) {
        // The strict comparison keeps the earlier part on a tie. An empty list gives null, which
        // callers must allow for.
        if (!nearest || Distance(part->Position(), point) < Distance(nearest->Position(), point)) {
            nearest = part.Get();
        }
    }
    return nearest;
}

}  // namespace Game::ItemMotions
