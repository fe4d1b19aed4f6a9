/*
 * Draws config ids at random by taking them out of `_undrawn`, which is refilled from `_configs`
 * when a run ends. The candidates are read from the repository once, at construction.
 */
#include "units/configs/random_unit_config.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "units/configs/unit_config.h"
#include "units/configs/unit_config_repository.h"

namespace Game {

RandomUnitConfig::RandomUnitConfig(const IUnitConfigRepository& repository)
    : _configs(repository.GetConfigs(
          [](const UnitConfig& config) { return config.IsAvailableToRandomAI; })) {}

std::string RandomUnitConfig::GetRandomConfig() {
    if (_configs.empty()) {
        throw std::runtime_error("No unit config is available to random AI");
    }
    // Eight configs with three undrawn make 8 - 3 = 5 draws, so the run is over. The refill
    // readmits the last id drawn, which may therefore come up twice in a row across two runs.
    if (_undrawn.empty() || int(_configs.size() - _undrawn.size()) >= MAX_REMEMBER_COUNT) {
        _undrawn = _configs;
    }
    const auto drawn = _undrawn.begin() + Engine::Random::Range(0, int(_undrawn.size()));
    std::string id = std::move(*drawn);
    _undrawn.erase(drawn);
    return id;
}

}  // namespace Game
