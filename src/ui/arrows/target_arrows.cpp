#include "ui/arrows/target_arrows.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/utilities/navigation_utils.h"
#include "units/views/unit_view.h"

namespace Game {

ArrowsService::ArrowsService(Injected<Services> services) : _services(services) {
    _services.repairItems.OnItemRepairFinished.Subscribe(this, &ArrowsService::RemoveTask);
    _services.events.LevelPassed.Subscribe(this, &ArrowsService::TryShowDoorArrow);
}

void ArrowsService::Enable() {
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
            presenter->HunterArrow().SetIcon(_hunterIcon);
        }
    }
}

void ArrowsService::SetVictimWithKey(UnitId value) {
    _victimWithKey = value;
    for (const auto& presenter : Presenters()) {
        presenter->DoorArrow().GetObject().SetActive(value != UnitId::None);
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
    auto presenter = std::make_shared<ArrowsPresenter>(view);
    presenter->SetItems(_items);
    presenter->HunterArrow().SetIcon(_hunterIcon);
    return presenter;
}

void ArrowsService::RemoveTask(RepairItemId item) {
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
    }
}

void ArrowsService::UpdateVictimArrows(const ArrowsPresenter& presenter) {
    for (const RepairItemId item : _items) {
        if (ClosestTargetIndicatorView* arrow = presenter.ItemArrow(item)) {
            PointAtItem(*arrow, item);
        }
    }
    if (_hasDoor &&
        (presenter.DoorArrowIsVisible() || _services.keys.HasKey(_services.player.PlayerId()))) {
        PointAtItem(presenter.DoorArrow(), _door);
    }
    if (CanDrawHunterArrow(presenter.HunterArrow().RaycastMask())) {
        PointAt(presenter.HunterArrow(), _services.navigation.GetPosition(_hunterId), {});
    } else {
        presenter.HideHunterArrow();
    }
}

void ArrowsService::UpdateKeyCarrierArrow(const ArrowsPresenter& presenter) {
    if (_victimWithKey != UnitId::None && _services.health.IsAlive(_victimWithKey)) {
        PointAt(presenter.DoorArrow(), _services.navigation.GetPosition(_victimWithKey),
                KEY_TASK_DESCRIPTION);
    }
}

void ArrowsService::PointAtItem(ClosestTargetIndicatorView& arrow, RepairItemId item) {
    PointAt(arrow, _services.repairItems.GetUiPoint(item), _services.repairItems.GetItemTask(item));
}

void ArrowsService::PointAt(ClosestTargetIndicatorView& arrow, Vec3 target,
                            const std::string& description) {
    const Vec3 mark = target.WithY(UI_POINT_OFFSET);
    const Vec3 player = PlayerPosition();
    const float distance =
        std::max((Engine::Distance(player, mark) - MAGNITUDE_OFFSET) * MAGNITUDE_MULTIPLIER, 0.0f);
    const Vec2 previous = arrow.Position();
    arrow.GetObject().SetActive(true);
    arrow.UpdateView(_services.positionFinder.GetPlaceData(
                         {player, PlayerForward(), mark, {previous.x, previous.y, 0.0f}}),
                     Engine::Format(DISTANCE_FORMAT, distance), description);
}

bool ArrowsService::CanDrawHunterArrow(Engine::LayerMask hunterMask) const {
    const Vec3 player = PlayerPosition();
    const Vec3 hunter = _services.navigation.GetPosition(_hunterId);
    if (!NavigationUtils::InViewAngle({player, PlayerForward(), hunter, VIEW_ANGLE})) {
        return true;
    }
    const Engine::Ray sight{player + Vec3::Up * UNIT_OFFSET, (hunter - player).Normalized()};
    const auto hit = Engine::Physics::Raycast(sight, RAYCAST_DISTANCE, hunterMask);
    return !hit || !hit->collider->GetComponentInParent<HunterView>();
}

Vec3 ArrowsService::PlayerPosition() const {
    return _services.navigation.GetPosition(_services.player.PlayerId());
}

Vec3 ArrowsService::PlayerForward() const {
    return _services.rotation.GetRotation(_services.player.PlayerId()) * Vec3::Forward;
}

}  // namespace Game
