/*
 * Keeps a collection's configs in their order and finds them by a linear search. The constructor
 * refuses a repeated id, so an id leads to one config at most.
 */
#include "units/configs/unit_config_repository.h"

#include <stdexcept>

#include "units/configs/unit_config.h"

namespace Game {

UnitConfigRepository::UnitConfigRepository(const UnitConfigCollection& collection) {
    for (const Engine::Asset<UnitConfig>& config : collection.Configs) {
        // Looks only among the configs taken so far; after the `push_back` each config would find
        // itself.
        if (TryGetConfig(config->Id())) {
            throw std::invalid_argument("Two unit configs are named " + config->Id());
        }
        _configs.push_back(config);
    }
}

const UnitConfig* UnitConfigRepository::TryGetConfig(const std::string& id) const {
    for (const Engine::Asset<UnitConfig>& config : _configs) {
        if (config->Id() == id) {
            return config.get();
        }
    }
    return nullptr;
}

std::vector<std::string> UnitConfigRepository::GetConfigs(const Filter& filter) const {
    std::vector<std::string> ids;
    for (const Engine::Asset<UnitConfig>& config : _configs) {
        // An empty `filter` throws `std::bad_function_call` once there is a config to test.
        if (filter(*config)) {
            ids.push_back(config->Id());
        }
    }
    return ids;
}

}  // namespace Game
