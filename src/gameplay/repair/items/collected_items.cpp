/*
 * Carries an item's loose part to the player when the repair finishes, then switches the part off.
 * One kind flies straight to the point the player's camera follows, with its scale animated and
 * its timing chosen by the subclass. The other flies along an arc to the camera itself. Both read
 * the destination anew at each step, so the part keeps up with a moving player.
 */
#include "gameplay/repair/items/collected_items.h"

#include "engine/scene/tweens.h"
#include "gameplay/repair/items/item_motions.h"
#include "units/player/player_service.h"
#include "units/skins/skin_services.h"

namespace Game {

void CollectedRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    // The field's name comes from the subclass's constructor, so it must match the name used in
    // that item's data.
    fields.Required(_partField, _part);
    fields("pickScale", _pickScale);
}

void CollectedRepairItem::Construct(IPlayerService& playerService, IUnitSkinService& skinService) {
    _playerService = &playerService;
    _skinService = &skinService;
}

void CollectedRepairItem::Finish() {
    if (_hasSound) {
        PlayOwnSource();
    }
    Engine::Transform& part = *_part;
    const Vec3 start = part.Position();
    const Engine::Handle<Engine::Transform> target =
        _skinService->GetCameraFollow(_playerService->PlayerId());
    const auto fly = [&part, start, target](float t) {
        // If the target disappears during the flight, the part stays where it is and the rest of
        // the sequence goes on.
        if (target) {
            part.SetPosition(Lerp(start, target->Position(), t));
        }
    };

    // Runs beside the sequence, so it must end before the shrinking starts. With Slow, it ends at
    // 0.5 second and the shrinking runs from 0.65 to 0.9.
    Engine::Tweens::Scale(part, _pickScale, _timing.swell);
    ItemMotions::HideAfter(Engine::Sequence(part)
                               .Append(Engine::TweenValue(part, 0.0f, 1.0f, _timing.flight, fly))
                               .AppendInterval(_timing.pause)
                               .Append(Engine::Tweens::Scale(part, 0.0f, _timing.shrink)),
                           part);
    RepairItem::Finish();
}

void PickupRepairItem::Describe(Engine::Fields& fields) {
    RepairItem::Describe(fields);
    fields("moveTime", _moveTime);
    fields.Required("movementYCurve", _movementYCurve);
    fields.Required("movableTransform", _movableTransform);
}

void PickupRepairItem::Finish() {
    RepairItem::Finish();
    Engine::Transform& part = *_movableTransform;
    ItemMotions::DisableCollider(part);
    const auto fly = [this, start = part.Position()](float t) {
        _movableTransform->SetPosition(
            ItemMotions::OnArc(start, CameraPosition(), _movementYCurve, t));
    };
    ItemMotions::HideAfter(
        Engine::TweenValue(*this, 0.0f, 1.0f, _moveTime, fly).SetEase(Engine::Ease::Linear), part);
}

}  // namespace Game
