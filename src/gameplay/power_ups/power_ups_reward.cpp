/*
 * Turns a role's boosters into button models, in one form for picking a booster and in another for
 * using one during play. The second form wires each button to Click, which takes one booster from
 * the storage, creates it through the holder at the player's position and then refreshes that
 * button. The storage owns the counts, so the models carry a copy that is out of date after a
 * spend until the view is updated.
 */
#include "gameplay/power_ups/power_ups_reward.h"

#include "foundation/utilities/random_indexes_list.h"
#include "gameplay/power_ups/power_ups_data_storage.h"
#include "gameplay/power_ups/power_ups_holder.h"
#include "ui/power_ups/gameplay_select_power_ups_view.h"
#include "ui/power_ups/setup_power_up_button_model.h"
#include "units/movement/unit_navigation_service.h"
#include "units/movement/unit_rotation_service.h"
#include "units/player/player_service.h"

namespace Game {
namespace {

// A type's place here is its slot in FilterByRole. Both tables need the same length for the choice
// between them to compile, and no more entries than RoleSlots has.
constexpr std::array VictimSlots{PowerUpType::AstralStep, PowerUpType::Speed,
                                 PowerUpType::Invisibility};
constexpr std::array HunterSlots{PowerUpType::XRay, PowerUpType::RangeAttack,
                                 PowerUpType::Freezing};

}  // namespace

std::vector<SetupPowerUpButtonModel> PowerUpsReward::GetSetupPowerUpButtonModels(
    const PowerUpsHolder& holder, GameMode role,
    std::function<void(PowerUpType)> selectPowerUpCallback) const {
    const std::vector<PowerUpInfo> powerUps = holder.GetPowerUps(role);
    std::vector<SetupPowerUpButtonModel> models;
    // The loop has no step of its own and relies on Value() using up an index each time.
    for (RandomIndexesList indexes(int(powerUps.size())); indexes.Count() > 0;) {
        const PowerUpInfo& info = powerUps[indexes.Value()];
        // The type is copied because `info` points into a local list that is gone when the button
        // is tapped.
        const auto click = [selectPowerUpCallback, type = info.type] {
            if (selectPowerUpCallback) {
                selectPowerUpCallback(type);
            }
        };
        models.emplace_back(info.buttonIcon, info.name, info.description, 0, click);
    }
    return models;
}

std::vector<SetupPowerUpButtonModel> PowerUpsReward::GetSetupPowerUpButtonModels(
    PowerUpsHolder& holder, GameplaySelectPowerUpsView& view, std::function<void()> nextStep) {
    const GameMode role = _playerService.IsHunter() ? GameMode::Hunter : GameMode::Victim;
    std::vector<SetupPowerUpButtonModel> models;
    for (const PowerUpInfo& info : holder.GetPowerUps(role)) {
        // The holder and the view are held by reference and must outlive the buttons. The index is
        // taken before the model is added, so the third button gets 2; the view must keep this
        // order.
        const auto click = [this, &holder, &view, nextStep, type = info.type,
                            index = int(models.size())] {
            Click(type, holder, view, index);
            if (nextStep) {
                nextStep();
            }
        };
        models.emplace_back(info.buttonIcon, info.name, info.description,
                            _dataStorage.GetCount(info.type), click);
    }
    return models;
}

void PowerUpsReward::Click(PowerUpType type, PowerUpsHolder& holder,
                           GameplaySelectPowerUpsView& view, int index) {
    // The player is checked first, so nothing is spent when there is nobody to place the booster
    // for.
    if (!_playerService.HasPlayer() || !_dataStorage.TryUsePowerUp(type)) {
        return;
    }
    const UnitId player = _playerService.PlayerId();
    holder.CreatePowerUp(type, _navigationService.GetPosition(player),
                         _rotationService.GetRotation(player));
    view.UpdateButton(index, _dataStorage.GetCount(type));
}

PowerUpsReward::RoleSlots PowerUpsReward::FilterByRole(const std::vector<PowerUpInfo>& powerUps,
                                                       GameMode role) {
    // Any role but Hunter gets the victim's table. Freezing for a hunter lands in slot 2, a type
    // outside the table is dropped, and a slot with no match stays empty.
    const auto& kinds = role == GameMode::Hunter ? HunterSlots : VictimSlots;
    RoleSlots slots;
    for (const PowerUpInfo& info : powerUps) {
        for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
            if (kinds[slot] == info.type) {
                slots[slot] = info;
            }
        }
    }
    return slots;
}

}  // namespace Game
