/*
 * Plays the throw that ends a stall's repair, starting from the camera's position. One item leaves
 * the flight to physics: it frees the ball and the bottles and gives the ball a push. The other
 * moves its object by a tween along a set arc, so that it arrives whatever stands in between.
 */
#include "gameplay/repair/items/arcade_items.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "gameplay/repair/items/item_motions.h"

namespace Game {

void PhysicsBallRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("throwingObject", _throwingObject);
    fields.Required("pointToThrow", _pointToThrow);
    fields.Required("bottles", _bottles);
    fields("force", _force);
}

void PhysicsBallRepairItem::Finish() {
    RepairItem::Finish();
    const Vec3 start = CameraPosition();
    _throwingObject->GetTransform().SetPosition(start);
    _throwingObject->SetConstraints(Engine::RigidbodyConstraints::None);
    // The push is not normalised and grows with the distance: with the target 3 units away and a
    // force of 2, the impulse is 6. Moving the camera or the target thus changes the throw.
    _throwingObject->AddForce((_pointToThrow->Position() - start) * _force,
                              Engine::ForceMode::Impulse);
    for (const auto& bottle : _bottles) {
        bottle->SetConstraints(Engine::RigidbodyConstraints::None);
    }
}

void ThrowingArcadeItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields.Required("throwingObject", _throwingObject);
    fields.Required("throwingTo", _throwingTo);
    fields("endRotation", _endRotation);
    fields.Required("yMovement", _yMovement);
    fields("moveTime", _moveTime);
}

void ThrowingArcadeItem::Finish() {
    RepairItem::Finish();
    // The tween sets positions directly, so an active collider could knock into things along the
    // way.
    ItemMotions::DisableCollider(*_throwingObject);
    const Vec3 start = CameraPosition();
    const Quat startRotation = _throwingObject->LocalRotation();
    Engine::Log::Info(Engine::Format("Quat({0}, {1}, {2}, {3})", startRotation.x, startRotation.y,
                                     startRotation.z, startRotation.w));
    // The start is fixed, but the target is read at each step, so the object still arrives if the
    // target moves. At t = 1 it sits at the target plus the curve's last height, which must be 0
    // for an exact landing.
    const auto fly = [this, start, startRotation](float t) {
        _throwingObject->SetPosition(
            ItemMotions::OnArc(start, _throwingTo->Position(), _yMovement, t));
        _throwingObject->SetLocalRotation(Slerp(startRotation, _endRotation, t));
    };
    Engine::TweenValue(*this, 0.0f, 1.0f, _moveTime, fly).SetEase(Engine::Ease::Linear);
}

}  // namespace Game
