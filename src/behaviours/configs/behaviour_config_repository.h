#pragma once

#include <map>
#include <string>

#include "behaviours/configs/behaviour_config.h"

namespace Game {

class IBehaviourConfigRepository {
public:
    virtual ~IBehaviourConfigRepository() = default;

    /// Null for an unknown id.
    virtual const BehaviourConfig* TryGetConfig(const std::string& id) const = 0;
};

class BehaviourConfigRepository final : public IBehaviourConfigRepository {
public:
    /// Throws if two graphs have one id.
    explicit BehaviourConfigRepository(const BehaviourConfigCollection& collection);

    const BehaviourConfig* TryGetConfig(const std::string& id) const override;

private:
    std::map<std::string, Engine::Asset<BehaviourConfig>> _configs;
};

}  // namespace Game
