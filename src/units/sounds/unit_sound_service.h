#pragma once

#include "units/attack/attack_response.h"
#include "units/core/unit_support_service.h"

namespace Game {

class IUnitAttackService;
class IUnitFreezeService;
class IUnitReactionService;
class IUnitSoundConfigRepository;

/// The sounds that units make on request. Unknown units are ignored; only victims fall and breathe.
class IUnitSoundService {
public:
    virtual ~IUnitSoundService() = default;

    /// The sound that goes with the unit's config, if there is one, until the unit is removed.
    virtual void TryPlayLoopSound(UnitId unitId) = 0;
    virtual void PlayBodyFallSound(UnitId unitId) = 0;
    /// `ratio`, 0 to 1, is the share of top speed. For every tick on the move.
    virtual void TryPlayBreathSound(UnitId unitId, float ratio) = 0;
    virtual void TryPlayStepSound(UnitId unitId, float ratio) = 0;
    virtual void StopBreathSound(UnitId unitId) = 0;
    virtual void SetWaterStepSound(UnitId unitId) = 0;
    virtual void SetGroundStepSound(UnitId unitId) = 0;
};

/// Also answers blows, reactions and freezing with their sounds.
class UnitSoundService final : public IUnitSoundService, public UnitSupportService {
public:
    UnitSoundService(UnitIdService& idService, IUnitFreezeService& freezeService,
                     IUnitAttackService& attackService, IUnitReactionService& reactionService,
                     IUnitSoundConfigRepository& soundConfigRepository);

    void TryPlayLoopSound(UnitId unitId) override;
    void PlayBodyFallSound(UnitId unitId) override;
    void TryPlayBreathSound(UnitId unitId, float ratio) override;
    void TryPlayStepSound(UnitId unitId, float ratio) override;
    void StopBreathSound(UnitId unitId) override;
    void SetWaterStepSound(UnitId unitId) override;
    void SetGroundStepSound(UnitId unitId) override;

private:
    void UnitRemovedCallback(UnitId unitId) override;
    void UnitAttackedHandler(const AttackResponse& response);
    IVictimPresenter* TryGetVictim(UnitId unitId) const;

    IUnitFreezeService& _freezeService;
    IUnitSoundConfigRepository& _soundConfigRepository;
};

}  // namespace Game
