/*
 * Decides in each late tick which arrows the player sees and where. Items and the hunter's icon
 * are stored as well as handed to the present views, so that `CreatePresenter` can pass them to a
 * view that joins later. `LateUpdate` takes the hunter's or the victim's branch; each arrow's
 * target goes through `GetPlaceData` and `GetFormattedDistance` to the presenter. Spreading out
 * comes last, as it needs the positions of this frame.
 */
#include "ui/arrows/target_arrows.h"

#include <algorithm>
#include <bit>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/utilities/navigation_utils.h"
#include "units/views/unit_view.h"

namespace Game {

// Both subscriptions are made here and not in `Enable`, so finished tasks leave `_items` even
// while the arrows are not being placed.
ArrowsService::ArrowsService(Injected<Services> services) : _services(services) {
    _services.repairItems.OnItemRepairFinished.Subscribe(this, &ArrowsService::RemoveTask);
    _services.events.LevelPassed.Subscribe(this, &ArrowsService::TryShowDoorArrow);
}

void ArrowsService::Enable() {
    // Only a change from false to true subscribes, so a repeated call does nothing.
    if (!std::exchange(_isEnabled, true)) {
        _services.lateUpdater.OnLateUpdate.Subscribe(this, &ArrowsService::LateUpdate);
    }
}

void ArrowsService::Disable() {
    if (std::exchange(_isEnabled, false)) {
        _services.lateUpdater.OnLateUpdate.Unsubscribe(this);
        HideArrows();
    }
}

void ArrowsService::SetDoor(RepairItemId doorId) {
    _door = doorId;
    // Looked up once, so the door must be known to the repair service before this call.
    _hasDoor = _services.repairItems.HasItem(doorId);
}

void ArrowsService::SetItems(const std::vector<RepairItemId>& collection) {
    _items = collection;
    for (const auto& presenter : Presenters()) {
        presenter->SetItems(_items);
    }
}

void ArrowsService::SetHunter(UnitId hunterId, Engine::Asset<Engine::Sprite> icon) {
    _hunterId = hunterId;
    _hunterIcon = std::move(icon);
    if (HasEnemyHunter()) {
        for (const auto& presenter : Presenters()) {
            presenter->SetHunterIcon(_hunterIcon);
        }
    }
}

void ArrowsService::SetVictimWithKey(UnitId value) {
    _victimWithKey = value;
    for (const auto& presenter : Presenters()) {
        if (value != UnitId::None) {
            presenter->ShowDoorArrow();
        } else {
            presenter->HideDoorArrow();
        }
    }
}

void ArrowsService::TryShowDoorArrow() {
    if (_hasDoor && !_services.player.IsHunter()) {
        for (const auto& presenter : Presenters()) {
            presenter->ShowDoorArrow();
        }
    }
}

void ArrowsService::ShowArrows() {
    // Clears finished tasks along with the door and hunter arrows; only the items left in `_items`
    // come back.
    HideArrows();
    for (const auto& presenter : Presenters()) {
        for (const RepairItemId item : _items) {
            presenter->ShowItemArrow(item);
        }
    }
}

void ArrowsService::HideArrows() {
    for (const auto& presenter : Presenters()) {
        presenter->HideAll();
    }
}

std::shared_ptr<ArrowsPresenter> ArrowsService::CreatePresenter(ArrowsWidgetView& view) {
    auto presenter = std::make_shared<ArrowsPresenter>(view, _services.repairItems);
    presenter->SetItems(_items);
    presenter->SetHunterIcon(_hunterIcon);
    return presenter;
}

void ArrowsService::RemoveTask(RepairItemId item) {
    // The presenters keep their item table, so the remaining items stay on their arrows.
    if (std::erase(_items, item) > 0) {
        for (const auto& presenter : Presenters()) {
            presenter->HideItemArrow(item);
        }
    }
}

void ArrowsService::LateUpdate() {
    // An earlier handler of this very tick may have ended the match.
    if (!_isEnabled || !_services.player.HasPlayer()) {
        return;
    }
    for (const auto& presenter : Presenters()) {
        if (_services.player.IsHunter()) {
            UpdateKeyCarrierArrow(*presenter);
        } else if (HasEnemyHunter()) {
            UpdateVictimArrows(*presenter);
        }
        presenter->SpreadOut();
    }
}

void ArrowsService::UpdateVictimArrows(const ArrowsPresenter& presenter) {
    for (const RepairItemId item : _items) {
        ItemArrowLateUpdate(presenter, item);
    }
    // A door arrow that is visible, for example since `LevelPassed`, goes on being placed; a
    // hidden one is brought up here only for a player with the key.
    if (_hasDoor &&
        (presenter.DoorArrowIsVisible() || _services.keys.HasKey(_services.player.PlayerId()))) {
        DoorArrowLateUpdate(presenter, _services.repairItems.GetUiPoint(_door),
                            _services.repairItems.GetItemTask(_door));
    }
    if (CanDrawHunterArrow(presenter.GetHunterMask())) {
        HunterArrowLateUpdate(presenter);
    } else {
        presenter.HideHunterArrow();
    }
}

void ArrowsService::UpdateKeyCarrierArrow(const ArrowsPresenter& presenter) {
    if (_victimWithKey != UnitId::None && _services.health.IsAlive(_victimWithKey)) {
        DoorArrowLateUpdate(presenter, _services.navigation.GetPosition(_victimWithKey),
                            KEY_TASK_DESCRIPTION);
    }
}

void ArrowsService::ItemArrowLateUpdate(const ArrowsPresenter& presenter, RepairItemId item) {
    const Vec3 target = _services.repairItems.GetUiPoint(item);
    // Reads the previous pixel before `SetItemPlaceData` overwrites it; an arrow that was hidden
    // gives zero.
    const auto placeData = GetPlaceData(target, presenter.GetItemArrowPosition(item));
    presenter.ShowItemArrow(item);
    presenter.SetItemPlaceData(item, placeData, GetFormattedDistance(target));
}

void ArrowsService::DoorArrowLateUpdate(const ArrowsPresenter& presenter, Vec3 target,
                                        const std::string& task) {
    const auto placeData = GetPlaceData(target, presenter.GetDoorArrowPosition());
    presenter.ShowDoorArrow();
    presenter.SetDoorPlaceData(placeData, GetFormattedDistance(target), task);
}

void ArrowsService::HunterArrowLateUpdate(const ArrowsPresenter& presenter) {
    const Vec3 target = _services.navigation.GetPosition(_hunterId);
    const auto placeData = GetPlaceData(target, presenter.GetHunterArrowPosition());
    presenter.ShowHunterArrow();
    presenter.SetHunterPlaceData(placeData, GetFormattedDistance(target));
}

// The target is put at the same height as in `GetFormattedDistance`, so arrow and number refer to
// one point.
DirectionArrowPlaceData ArrowsService::GetPlaceData(Vec3 target, Vec2 previousPosition) {
    return _services.positionFinder.GetPlaceData({PlayerPosition(),
                                                  PlayerForward(),
                                                  target.WithY(UI_POINT_OFFSET),
                                                  {previousPosition.x, previousPosition.y, 0.0f}});
}

// The reference points into the ring of cached texts and lasts until its slot is reused, so
// callers pass it on at once.
const std::string& ArrowsService::GetFormattedDistance(Vec3 target) {
    const float distance = Engine::Distance(PlayerPosition(), target.WithY(UI_POINT_OFFSET));
    const float shown = std::max((distance - MAGNITUDE_OFFSET) * MAGNITUDE_MULTIPLIER, 0.0f);
    // Compared bit by bit: while neither player nor target moves, the same text is found without
    // formatting it again.
    const auto bits = std::bit_cast<std::uint32_t>(shown);
    for (const DistanceText& known : _distanceTexts) {
        // Zero has all bits clear, as an unused slot may have; the empty text tells them apart.
        if (known.bits == bits && !known.text.empty()) {
            return known.text;
        }
    }
    DistanceText& next = _distanceTexts[_nextDistanceText];
    // The oldest text is overwritten first: in a ring of four, slot 3 is followed by slot 0.
    _nextDistanceText = (_nextDistanceText + 1) % _distanceTexts.size();
    next = {bits, Engine::Format(DISTANCE_FORMAT, shown)};
    return next.text;
}

bool ArrowsService::CanDrawHunterArrow(Engine::LayerMask hunterMask) const {
    const Vec3 player = PlayerPosition();
    const Vec3 hunter = _services.navigation.GetPosition(_hunterId);
    if (!NavigationUtils::InViewAngle({player, PlayerForward(), hunter, VIEW_ANGLE})) {
        return true;
    }
    // The ray starts raised but runs parallel to the line between the two positions: from (0, 0,
    // 0) to (0, 0, 10) it points along (0, 0, 1).
    const Engine::Ray sight{player + Vec3::Up * UNIT_OFFSET, (hunter - player).Normalized()};
    const auto hit = Engine::Physics::Raycast(sight, RAYCAST_DISTANCE, hunterMask);
    // Hitting nothing also counts as out of sight, so the mask has to include the hunter's layer
    // for the arrow to go away when the hunter is in plain view.
    return !hit || !hit->collider->GetComponentInParent<HunterView>();
}

Vec3 ArrowsService::PlayerPosition() const {
    return _services.navigation.GetPosition(_services.player.PlayerId());
}

Vec3 ArrowsService::PlayerForward() const {
    return _services.rotation.GetRotation(_services.player.PlayerId()) * Vec3::Forward;
}

}  // namespace Game
