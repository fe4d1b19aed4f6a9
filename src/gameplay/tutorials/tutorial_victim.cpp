/*
 * Plays a short scripted run when the victim is enabled and turns it into a ragdoll when it is
 * hit. `OnEnable` stores the run in `_sequence`, so that `TakeDamage` can end it at whatever point
 * it has reached.
 */
#include "gameplay/tutorials/tutorial_victim.h"

#include "engine/scene/tweens.h"
#include "foundation/constants/animator_hash.h"
#include "foundation/utilities/guards.h"
#include "gameplay/repair/items/exit_doors.h"
#include "units/ragdoll/ragdoll_controller.h"

namespace Game {

namespace Tweens = Engine::Tweens;

void TutorialVictim::Describe(Engine::Fields& fields) {
    fields.Required("targetMovePoint", _targetMovePoint);
    fields.Required("takeDamageEffect", _takeDamageEffect);
    fields.Required("door", _door);
}

void TutorialVictim::OnEnable() {
    const Engine::Handle<Engine::Animator> animator =
        ThrowIfNull(GetComponentInChildren<Engine::Animator>());
    Engine::Transform& body = GetTransform();
    animator->Play(Engine::AnimatorId("Repair"), 0, 0.1f);
    // The parts play in turn: the move starts after 0.68 seconds and the last rotation ends at
    // 1.93.
    _sequence =
        Engine::Sequence(*this)
            .AppendInterval(0.3f)
            .AppendCallback([animator] { animator->SetTrigger(AnimatorHash::Idle); })
            .AppendInterval(0.1f)
            .Append(Tweens::Rotate(body, Quat::Euler(0.0f, 90.0f, 0.0f), 0.25f))
            .AppendCallback([animator] { animator->SetBool(AnimatorHash::IsRunning, true); })
            .AppendInterval(0.03f)
            .Append(Tweens::Move(body, _targetMovePoint->Position(), 1.0f))
            .Append(Tweens::Rotate(body, Quat::Identity, 0.25f));
}

void TutorialVictim::TakeDamage(Vec3 direction) {
    // Killed first, or the tweens would go on moving the body under the ragdoll.
    _sequence.Kill();
    _takeDamageEffect->SetActive(true);
    const Engine::Handle<RagdollController> ragdoll =
        ThrowIfNull(GetComponentInChildren<RagdollController>());
    ragdoll->Initialize(true).PushChest(direction * PUSH_SPEED);
    // This delay follows the time scale, so it lengthens when time is slowed.
    Engine::DelayedCall(*this, 0.05f, [this] { _door->Close(); }).SetUnscaled(false);
}

}  // namespace Game
