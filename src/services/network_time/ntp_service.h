#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/asset.h"

namespace Game {

class ILogService;

/// The time according to the internet, and thereby the game's test of whether it can be reached.
class INTPService {
public:
    virtual ~INTPService() = default;

    /// A time server has answered in the latest pass.
    virtual bool IsConnected() const = 0;
    /// Whole seconds since 1970 began.
    virtual double UtcNowSeconds() const = 0;
    /// The device's own clock while not connected.
    virtual Engine::DateTime UtcNow() const = 0;
    /// Starts a pass unless one is under way. `callback` runs once, at the next answer.
    virtual void Request(std::function<void()> callback = {}) = 0;
};

class NTPSettings final : public Engine::Config {
public:
    static constexpr const char* Path = "configs/services/network_time.json";
    static constexpr std::uint16_t PORT = 123;

    void Describe(Engine::Fields& fields) override;

    std::vector<std::string> serverNames;  ///< Tried in this order.
    std::uint16_t port = PORT;
};

/// A client of the simple network time protocol (RFC 4330). It keeps trying until a server answers.
class NTPService final : public INTPService, public Engine::Owner {
public:
    static constexpr int RETRY_INTERVAL = 5000;  ///< Milliseconds of game time.
    static constexpr int TIMEOUT_MS = 5000;      ///< Game time, for the send and for the reply.

    explicit NTPService(ILogService& logService);

    bool IsConnected() const override { return _isConnected; }
    double UtcNowSeconds() const override;
    Engine::DateTime UtcNow() const override;
    void Request(std::function<void()> callback = {}) override;
    void Dispose() { _synchronization.Cancel(); }

private:
    static constexpr std::size_t PacketSize = 48;

    Engine::Task Synchronize();
    Engine::TaskOf<bool> TryServer(std::string host);
    Engine::TaskOf<bool> Exchange(std::string host);
    Engine::TaskOf<bool> RetryUntilTimeout(std::function<bool()> action);
    void HandleReply(std::span<const std::uint8_t, PacketSize> reply);

    ILogService& _logService;
    Engine::Asset<NTPSettings> _settings;
    std::vector<std::function<void()>> _requests;
    Engine::Task _synchronization;
    Engine::DateTime _ntpDateUtc;
    float _responseReceivedTime = 0.0f;  ///< Real seconds since the start.
    bool _isConnected = false;
};

}  // namespace Game
