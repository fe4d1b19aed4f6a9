/*
 * Creates and removes the player's unit through the registry of its role, and keeps only its id.
 * The game mode picks the registry on creation; on removal the hunter service is asked about the
 * unit itself. Signals are raised while the unit exists, so listeners can still look it up.
 */
#include "units/player/player_service.h"

#include "flow/shop/shop_data_storage.h"
#include "flow/wallet/player_role_extensions.h"
#include "foundation/constants/layer.h"
#include "units/core/unit_service.h"

namespace Game {

PlayerService::PlayerService(IVictimService& victimService, IHunterService& hunterService,
                             IGameModProvider& modProvider, ShopDataStorage& shopDataStorage)
    : _victimService(victimService),
      _hunterService(hunterService),
      _modProvider(modProvider),
      _shopDataStorage(shopDataStorage) {}

void PlayerService::Create(Vec3 position, Quat rotation) {
    const ItemCategory category = ToItemCategory(_modProvider.Mode());
    const int skin = _shopDataStorage.GetIdByName(_shopDataStorage.GetSelectedName(category));
    const std::string& configId = _shopDataStorage.GetGameplaySkinData(category, skin).UnitId;

    IUnitService& registry = Registry(IsHunter());
    _playerId = registry.Create(configId, position, rotation);
    registry.SetLayer(_playerId, Layer::Player());
    // Comes after the id is stored, because listeners call PlayerId() straight away.
    OnPlayerCreated();
}

bool PlayerService::IsHunter() const {
    return _modProvider.Mode() == GameMode::Hunter;
}

void PlayerService::Remove() {
    if (!HasPlayer()) {
        return;
    }
    // Has to precede the removal, as listeners compare ids with PlayerId() or release what they
    // tied to the unit.
    OnPlayerPreRemoved();
    Registry(_hunterService.IsHunter(_playerId)).Remove(_playerId);  // The role may have changed.
    _playerId = UnitId::None;
}

IUnitService& PlayerService::Registry(bool isHunter) const {
    if (isHunter) {
        return _hunterService;
    }
    return _victimService;
}

}  // namespace Game
