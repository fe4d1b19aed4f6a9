/*
 * Sends a HEAD request to an address and keeps the outcome, which stays at its previous value
 * until the request is over.
 */
#include "services/consent/network_status_provider.h"

#include "engine/platform/network.h"

namespace Pelta::Consent {

Engine::Task NetworkStatusProvider::CheckConnection(std::string address) {
    const std::optional<int> status = co_await Engine::Network::Head(*this, address, Timeout);
    // No status at all, or one such as 404, counts as not connected.
    const bool isSuccess = status && *status >= 200 && *status < 300;
    _connectionStatus =
        isSuccess ? InternetConnectionStatus::Connected : InternetConnectionStatus::NotConnected;
}

}  // namespace Pelta::Consent
