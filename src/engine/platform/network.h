// Nothing here holds up a frame: whatever takes time answers on a later one. While the application
// is offline, nothing is sent and every request comes back empty.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/task.h"

namespace Engine {

using Ipv4Address = std::array<std::uint8_t, 4>;

namespace Network {

/// Whether the device is attached to any network. That says nothing of what lies beyond it.
bool IsReachable();

/// The host's first IPv4 address; empty if none can be found.
TaskOf<std::optional<Ipv4Address>> LookUp(const Owner& owner, std::string host);

/// The status code of an HTTP HEAD request; empty if it fails or outlasts the real-time limit.
TaskOf<std::optional<int>> Head(const Owner& owner, std::string url, float timeoutSeconds);

}  // namespace Network

/// A datagram socket that hears only its peer. Failures throw `std::system_error`.
class UdpSocket {
public:
    UdpSocket(Ipv4Address peer, std::uint16_t port);
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    /// False if the system cannot take the datagram just now.
    bool TrySend(std::span<const std::uint8_t> datagram);
    /// How many bytes of the next datagram it has put into `buffer`; empty if none has arrived.
    std::optional<std::size_t> TryReceive(std::span<std::uint8_t> buffer);

private:
    int _descriptor;
};

}  // namespace Engine
