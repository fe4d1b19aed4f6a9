/*
 * Builds the presenters of one role and hands them to the id table, which owns them until `Remove`
 * takes them out and disposes of them.
 */
#include "units/core/unit_factory.h"

#include <stdexcept>

#include "units/core/unit_id_service.h"
#include "units/presenters/hunter_presenter.h"
#include "units/presenters/victim_presenter.h"

namespace Game {

template <class TPresenter>
IUnitPresenter& UnitFactory<TPresenter>::Create(const UnitConfig& config, Vec3 position,
                                                Quat rotation) {
    const auto unit = std::make_shared<TPresenter>(_idService.GetNextId(), config, _poolsService,
                                                   _fieldOfViewService, _audioController);
    unit->Initialize();
    unit->SetPosition(position);
    unit->SetRotation(rotation);
    // Comes last because `Add` raises `OnAdded`, whose handlers should meet a unit that is
    // initialized and placed.
    _idService.Add(unit);
    return *unit;
}

template <class TPresenter>
void UnitFactory<TPresenter>::Remove(IUnitPresenter& unit) {
    if (!dynamic_cast<TPresenter*>(&unit)) {
        throw std::runtime_error("Wrong unit type");
    }
    // Null means that the table no longer holds the unit, so it is not disposed of here again.
    if (const std::shared_ptr<IUnitPresenter> removed = _idService.Remove(unit.Id())) {
        removed->Dispose();
    }
}

// The template's bodies live in this file, so another role needs its own instantiation here.
template class UnitFactory<HunterPresenter>;
template class UnitFactory<VictimPresenter>;

}  // namespace Game
