#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ticks/updater.h"
#include "foundation/utilities/injected.h"
#include "gameplay/gameplay_events.h"
#include "gameplay/repair/repair_item_service.h"
#include "ui/arrows/arrows_presenter.h"
#include "units/core/unit_service.h"
#include "units/health/unit_health_service.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"
#include "units/status/unit_key_service.h"

namespace Game {

/// Keeps the level's targets and, while enabled, places their arrows late in every frame.
class ArrowsService final : public WidgetService<IArrowsService, ArrowsPresenter>,
                            public Engine::Owner {
public:
    static constexpr float UI_POINT_OFFSET = 2.5f;  ///< The height at which every target is marked.
    static constexpr float MAGNITUDE_OFFSET = 1.5f;
    static constexpr float MAGNITUDE_MULTIPLIER = 2.5f;
    static constexpr float UNIT_OFFSET = 0.5f;  ///< The height of the line of sight to the hunter.
    static constexpr float RAYCAST_DISTANCE = 50.0f;
    static constexpr float VIEW_ANGLE = 140.0f;
    static constexpr const char* DISTANCE_FORMAT = "{0:F1} m";
    static constexpr const char* KEY_TASK_DESCRIPTION = "Take the key!";

    struct Services {
        ILateUpdater& lateUpdater;
        GameplayEvents& events;
        ViewportScreenPositionFinder& positionFinder;
        IRepairItemService& repairItems;
        IPlayerService& player;
        IUnitHealthService& health;
        IUnitNavigationService& navigation;
        IUnitKeyService& keys;
        IUnitRotationService& rotation;
        IHunterService& hunters;
    };

    explicit ArrowsService(Injected<Services> services);

    void Enable() override;
    void SetDoor(RepairItemId doorId) override;
    void SetItems(const std::vector<RepairItemId>& collection) override;
    void SetHunter(UnitId hunterId, Engine::Asset<Engine::Sprite> icon) override;
    void SetVictimWithKey(UnitId value) override;
    void TryShowDoorArrow() override;
    void ShowArrows() override;
    void HideArrows() override;
    void Disable() override;

private:
    std::shared_ptr<ArrowsPresenter> CreatePresenter(ArrowsWidgetView& view) override;
    void RemoveTask(RepairItemId item);

    void LateUpdate();
    void UpdateVictimArrows(const ArrowsPresenter& presenter);
    void UpdateKeyCarrierArrow(const ArrowsPresenter& presenter);
    void ItemArrowLateUpdate(const ArrowsPresenter& presenter, RepairItemId item);
    void DoorArrowLateUpdate(const ArrowsPresenter& presenter, Vec3 target,
                             const std::string& task);
    void HunterArrowLateUpdate(const ArrowsPresenter& presenter);
    DirectionArrowPlaceData GetPlaceData(Vec3 target, Vec2 previousPosition);
    /// Valid until the next call.
    const std::string& GetFormattedDistance(Vec3 target);

    bool HasEnemyHunter() const { return _services.hunters.IsHunter(_hunterId); }
    /// False while the player faces the hunter with nothing in between.
    bool CanDrawHunterArrow(Engine::LayerMask hunterMask) const;
    Vec3 PlayerPosition() const;
    Vec3 PlayerForward() const;

    /// The texts of the last few distances. While the player stands still, every frame asks for
    /// the same ones again, and formatting a number is dear.
    struct DistanceText {
        std::uint32_t bits = 0;  ///< Of the distance as shown, a float.
        std::string text;
    };

    Services _services;
    std::array<DistanceText, 8> _distanceTexts;
    std::size_t _nextDistanceText = 0;  ///< The one to replace next.
    std::vector<RepairItemId> _items;   ///< The tasks that are still open.
    RepairItemId _door;
    bool _hasDoor = false;
    UnitId _hunterId;
    Engine::Asset<Engine::Sprite> _hunterIcon;
    UnitId _victimWithKey;
    bool _isEnabled = false;
};

}  // namespace Game
