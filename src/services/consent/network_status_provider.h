#pragma once

#include <string>

#include "engine/core/task.h"

namespace Pelta::Consent {

enum class InternetConnectionStatus { Unknown, Connected, NotConnected };

/// Finds out whether the internet can be reached, afresh each time.
class NetworkStatusProvider final : public Engine::Owner {
public:
    static constexpr float Timeout = 5.0f;  ///< Real seconds.

    InternetConnectionStatus ConnectionStatus() const { return _connectionStatus; }
    Engine::Task CheckConnection(std::string address);

private:
    InternetConnectionStatus _connectionStatus = InternetConnectionStatus::Unknown;
};

}  // namespace Pelta::Consent
