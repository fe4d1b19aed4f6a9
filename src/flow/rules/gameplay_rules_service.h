#pragma once

#include <vector>

#include "engine/core/container.h"
#include "flow/rules/rule_handler.h"

namespace Game {

/// Switches all rules together. They hold only while a match runs.
class IGameplayRulesService {
public:
    virtual ~IGameplayRulesService() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

class GameplayRulesService final : public IGameplayRulesService {
public:
    explicit GameplayRulesService(Engine::All<IRuleHandler> handlers) : _handlers(handlers) {}

    void Enable() override;
    void Disable() override;
    void Dispose() { Disable(); }

private:
    std::vector<IRuleHandler*> _handlers;
};

}  // namespace Game
