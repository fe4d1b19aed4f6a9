#pragma once

#include "engine/core/math.h"

namespace Game {

class AudioController;
class HunterPresenter;
class IFieldOfViewService;
class IGameObjectPoolsService;
class IUnitPresenter;
class UnitConfig;
class UnitIdService;
class VictimPresenter;

/// Builds and tears down the units of one role.
class IUnitFactory {
public:
    virtual ~IUnitFactory() = default;

    /// The unit is in its place and in the id table on return.
    virtual IUnitPresenter& Create(const UnitConfig& config, Vec3 position, Quat rotation) = 0;
    /// Throws for a unit of the other role.
    virtual void Remove(IUnitPresenter& unit) = 0;
};

template <class TPresenter>
class UnitFactory final : public IUnitFactory {
public:
    UnitFactory(UnitIdService& idService, IGameObjectPoolsService& poolsService,
                IFieldOfViewService& fieldOfViewService, AudioController& audioController)
        : _idService(idService),
          _poolsService(poolsService),
          _fieldOfViewService(fieldOfViewService),
          _audioController(audioController) {}

    IUnitPresenter& Create(const UnitConfig& config, Vec3 position, Quat rotation) override;
    void Remove(IUnitPresenter& unit) override;

private:
    UnitIdService& _idService;
    IGameObjectPoolsService& _poolsService;
    IFieldOfViewService& _fieldOfViewService;
    AudioController& _audioController;
};

extern template class UnitFactory<HunterPresenter>;
extern template class UnitFactory<VictimPresenter>;

using HunterFactory = UnitFactory<HunterPresenter>;
using VictimFactory = UnitFactory<VictimPresenter>;

}  // namespace Game
