#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "units/attack/attack_controller.h"
#include "units/attack/attack_response.h"
#include "units/core/unit_support_service.h"

namespace Game {

class IUnitAnimationService;
class IUpdater;

/// A hunter whose attack is active swings by itself at any victim in reach. Commands for a unit
/// that is no hunter throw.
class IUnitAttackService {
public:
    virtual ~IUnitAttackService() = default;

    /// Throws if the attack is active already.
    virtual void ActivateAttack(UnitId unitId) = 0;
    /// Cancels a swing in flight.
    virtual void DeactivateAttack(UnitId unitId) = 0;
    virtual void SwitchToRangeAttack(UnitId unitId) = 0;
    virtual void SwitchToMeleeAttack(UnitId unitId) = 0;
    /// The direction of the last blow that a victim took.
    virtual std::optional<Vec3> TryGetLastHitDirection(UnitId unitId) const = 0;

    Engine::Signal<UnitId> OnUnitAttackBegan;
    Engine::Signal<const AttackResponse&> OnUnitAttacked;  ///< Before the damage is applied.
    Engine::Signal<UnitId> OnUnitAttackEnded;
    Engine::Signal<UnitId> OnUnitAttackCancelled;  ///< In place of the end, before the blow.
};

class UnitAttackService final : public IUnitAttackService, public HunterSupportService {
public:
    UnitAttackService(UnitIdService& idService, IUpdater& updater, IVictimService& victimService,
                      IUnitNavigationService& navigationService, IUnitHealthService& healthService,
                      IUnitInvisibleService& invisibleService,
                      IUnitAnimationService& animationService);

    void ActivateAttack(UnitId unitId) override;
    void DeactivateAttack(UnitId unitId) override;
    void SwitchToRangeAttack(UnitId unitId) override;
    void SwitchToMeleeAttack(UnitId unitId) override;
    std::optional<Vec3> TryGetLastHitDirection(UnitId unitId) const override;

private:
    struct AttackRuntimeData {
        UnitId hunterId;
        int hitDelay = 0;  ///< Milliseconds from the start of a melee swing to its blow.
        float nextAttackTime = std::numeric_limits<float>::lowest();
        std::unique_ptr<AttackController> swing;
    };

    void UnitAddedCallback(IHunterPresenter& unit) override;
    void UnitRemovedCallback(IHunterPresenter& unit) override;
    void VictimPreRemovedHandler(UnitId victimId);
    void Update();
    void TryAttack(UnitId hunterId);
    void HitCompleteHandler(UnitId attackerId, const std::vector<HitResponse>& hits);
    void StopAttack(IHunterPresenter& hunter);
    int GetHitDelay(UnitId hunterId) const;
    AttackRuntimeData* FindAttack(UnitId hunterId);

    IUnitNavigationService& _navigationService;
    IUnitHealthService& _healthService;
    IUnitInvisibleService& _invisibleService;
    IUnitAnimationService& _animationService;
    SearchTargetController _searchTargetController;
    std::vector<AttackRuntimeData> _attacks;  ///< In order of activation.
    std::map<UnitId, Vec3> _hitDirectionMap;
};

}  // namespace Game
