/*
 * Fetches the time from an NTP server over UDP and carries it forward with the engine's real-time
 * clock. `Request` queues a callback and starts `Synchronize` unless it is already running. That
 * tries the servers in turn, waits and starts over until one replies. `HandleReply` stores the
 * server's time together with the clock reading at that moment, and `UtcNow` adds what has elapsed
 * since.
 */
#include "services/network_time/ntp_service.h"

#include <array>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/platform/network.h"
#include "foundation/logging/log_service.h"

namespace Game {
namespace {

constexpr std::uint8_t ClientRequest = 0x1B;  ///< No leap second, version 3, client mode.
// In an NTP packet the time at which the server sent its reply is 32 bits of whole seconds
// followed by 32 bits of fraction.
constexpr std::size_t TransmitSecondsOffset = 40;
constexpr std::size_t TransmitFractionOffset = 44;

// Network order has the highest byte first: 0, 0, 1, 2 gives 258. The 64-bit result leaves room
// for the multiplication by 1000 later.
std::uint64_t ReadBigEndian(std::span<const std::uint8_t, 4> bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

}  // namespace

void NTPSettings::Describe(Engine::Fields& fields) {
    fields("serverNames", serverNames);
    fields("port", port);
}

NTPService::NTPService(ILogService& logService)
    : _logService(logService), _settings(Engine::LoadAsset<NTPSettings>(NTPSettings::Path)) {
    Request();
}

double NTPService::UtcNowSeconds() const {
    return std::floor(UtcNow().SecondsSince({}));
}

Engine::DateTime NTPService::UtcNow() const {
    if (!_isConnected) {
        return Engine::Time::UtcNow();
    }
    // If the reply came at clock reading 10.0 and it is now 12.5, 2500 milliseconds are added to
    // the server's time.
    const double elapsed = Engine::Time::Real() - _responseReceivedTime;
    return {_ntpDateUtc.milliseconds + std::llround(elapsed * 1000.0)};
}

// Being connected already does not make the callback run at once: it waits for the synchronization
// in progress or for the new one started here.
void NTPService::Request(std::function<void()> callback) {
    if (callback) {
        _requests.push_back(std::move(callback));
    }
    if (!_synchronization.IsRunning()) {
        _synchronization = Synchronize();
    }
}

Engine::Task NTPService::Synchronize() {
    // Until a server replies, `UtcNow` falls back to the engine's clock, even if an earlier
    // synchronization had succeeded.
    _isConnected = false;
    while (true) {
        for (const std::string& host : _settings->serverNames) {
            if (co_await TryServer(host)) {
                _synchronization = {};  // A callback may ask again.
                // The queue is emptied before the first callback runs, so a callback that calls
                // `Request` adds to a fresh list and does not disturb this loop.
                for (const auto& callback : std::exchange(_requests, {})) {
                    Engine::Guarded(callback);
                }
                co_return;
            }
        }
        co_await Engine::DelayMilliseconds(RETRY_INTERVAL);
    }
}

// Turns an exception into a failed attempt, so that `Synchronize` moves on to the next server
// instead of ending.
Engine::TaskOf<bool> NTPService::TryServer(std::string host) {
    try {
        co_return co_await Exchange(std::move(host));
    } catch (const std::exception& error) {
        _logService.Log(std::string("[NTPService] Exception : ") + error.what(), LogType::Error);
        co_return false;
    }
}

Engine::TaskOf<bool> NTPService::Exchange(std::string host) {
    const std::optional<Engine::Ipv4Address> address =
        co_await Engine::Network::LookUp(*this, host);
    if (!address) {
        // A failed lookup is expected while offline and is not logged then.
        if (!Engine::Application::Get().isOffline) {
            _logService.Log("[NTPService] Not found ip address for " + host, LogType::Warning);
        }
        co_return false;
    }

    Engine::UdpSocket socket(*address, _settings->port);
    // Only the first byte is given; the rest of the packet is zero.
    std::array<std::uint8_t, PacketSize> packet{ClientRequest};
    if (!co_await RetryUntilTimeout([&] { return socket.TrySend(packet); })) {
        co_return false;
    }
    std::optional<std::size_t> size;
    if (!co_await RetryUntilTimeout(
            [&] { return (size = socket.TryReceive(packet)).has_value(); })) {
        _logService.Log("[NTPService] <b>Time out " + host + "</b>");
        co_return false;
    }
    // The reply overwrites the request in the same buffer, so after a short one the timestamp
    // bytes could still be those of the request.
    if (*size < PacketSize) {
        _logService.Log("[NTPService] Incomplete reply from " + host, LogType::Warning);
        co_return false;
    }
    HandleReply(packet);
    co_return true;
}

// Tries at once and then once a frame, so the action runs at least one time whatever the timeout.
Engine::TaskOf<bool> NTPService::RetryUntilTimeout(std::function<bool()> action) {
    const float deadline = Engine::Time::Now() + float(TIMEOUT_MS) / 1000.0f;
    while (!action()) {
        if (Engine::Time::Now() >= deadline) {
            co_return false;
        }
        co_await Engine::NextFrame();
    }
    co_return true;
}

void NTPService::HandleReply(std::span<const std::uint8_t, PacketSize> reply) {
    const std::uint64_t seconds = ReadBigEndian(reply.subspan<TransmitSecondsOffset, 4>());
    const std::uint64_t fraction = ReadBigEndian(reply.subspan<TransmitFractionOffset, 4>());
    // The fraction counts in units of 1/2^32 second, so 0x80000000 becomes 500 milliseconds. Both
    // products fit in 64 bits.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);

    // NTP counts its seconds from the start of 1900.
    _ntpDateUtc = Engine::DateTime::StartOf({1900, 1, 1});
    _ntpDateUtc.milliseconds += std::int64_t(milliseconds);
    _responseReceivedTime = Engine::Time::Real();
    _isConnected = true;
}

}  // namespace Game
