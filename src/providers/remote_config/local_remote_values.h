#pragma once

#include <string>

#include "engine/core/json.h"
#include "providers/remote_config/remote_values.h"

namespace Game {

/// Fetches from remote_config.json in the data folder, and again whenever the game regains the
/// foreground. That file is one object; each member is a record, or the text of one. Where it has
/// none, the shipped file's value serves. A file that is no JSON object fails the fetch.
class LocalRemoteValues final : public IRemoteValues, public Engine::Owner {
public:
    static constexpr const char* ShippedPath = "configs/providers/remote_values.json";

    LocalRemoteValues();

    Engine::Task Fetch(float cacheExpirationSeconds) override;
    bool HasLastFetchSucceeded() const override { return _hasLastFetchSucceeded; }
    Engine::Task Activate() override;
    std::string GetText(const std::string& name) const override;

private:
    Engine::Task PauseHandler(bool isPaused);

    Engine::Json _shipped;
    Engine::Json _fetched = Engine::Json::Object();
    Engine::Json _active = Engine::Json::Object();
    bool _hasLastFetchSucceeded = false;
};

}  // namespace Game
