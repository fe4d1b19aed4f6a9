/*
 * Indexes sound configs by unit id, so a lookup takes the unit's id and not the sound's.
 */
#include "units/sounds/unit_sound_config.h"

#include <stdexcept>

namespace Game {

void UnitSoundConfig::Describe(Engine::Fields& fields) {
    fields.Required("unitId", UnitId);
    fields.Required("soundId", SoundId);
}

UnitSoundConfigRepository::UnitSoundConfigRepository(const UnitSoundConfigCollection& collection) {
    for (const UnitSoundConfig& config : collection.Configs) {
        // A second config for one unit is not inserted, and that throws.
        if (!_configs.emplace(config.UnitId, config).second) {
            throw std::invalid_argument("Two sound configs are for " + config.UnitId);
        }
    }
}

const UnitSoundConfig* UnitSoundConfigRepository::TryGet(const std::string& unitId) const {
    const auto found = _configs.find(unitId);
    // Points into the map, so it is valid as long as the repository.
    return found != _configs.end() ? &found->second : nullptr;
}

}  // namespace Game
