/*
 * Builds a map of behaviour graphs by id once, and answers lookups from it.
 */
#include "behaviours/configs/behaviour_config_repository.h"

#include <stdexcept>

namespace Game {

BehaviourConfigRepository::BehaviourConfigRepository(const BehaviourConfigCollection& collection) {
    for (const Engine::Asset<BehaviourConfig>& config : collection.Configs) {
        // Empty entries are skipped. For an id already present, emplace changes nothing and
        // returns false, which reveals the duplicate.
        if (config && !_configs.emplace(config->Id(), config).second) {
            throw std::invalid_argument("Two behaviours are named " + config->Id());
        }
    }
}

const BehaviourConfig* BehaviourConfigRepository::TryGetConfig(const std::string& id) const {
    const auto found = _configs.find(id);
    return found == _configs.end() ? nullptr : found->second.get();
}

}  // namespace Game
