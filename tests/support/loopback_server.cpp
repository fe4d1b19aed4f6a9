/*
 * Listens on the loopback address and answers requests from its own thread. The constructor opens
 * the socket, learns its port and then starts Serve, which waits for a request, asks the responder
 * for a reply and sends it. UDP uses the one socket throughout; a TCP connection is read once and
 * stays open until Serve ends.
 */
#include "support/loopback_server.h"

#include <array>
#include <system_error>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

LoopbackServer::LoopbackServer(Protocol protocol, Responder responder)
    : _protocol(protocol),
      _responder(std::move(responder)),
      _socket(socket(AF_INET, (protocol == Protocol::Udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC,
                     0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in the zeroed address is 0, so the system picks a free one, and getsockname reads
    // it back.
    if (bind(_socket, generic, size) != 0 || getsockname(_socket, generic, &size) != 0 ||
        (protocol == Protocol::Tcp && listen(_socket, 8) != 0)) {
        throw std::system_error(errno, std::generic_category(), "loopback server");
    }
    _port = ntohs(address.sin_port);
    _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
    // Assigning an empty jthread stops and joins the old one, so Serve is done with the socket
    // before it is closed.
    _thread = {};
    close(_socket);
}

LoopbackServer LoopbackServer::Http(int status) {
    // Built directly in the caller's variable: the running thread holds `this`, so a server must
    // not move.
    return {Protocol::Tcp, [status](const std::string& request) {
                const int code = request.starts_with("HEAD / ") ? status : 405;
                return "HTTP/1.1 " + std::to_string(code) + " Status\r\nConnection: close\r\n\r\n";
            }};
}

void LoopbackServer::Serve(const std::stop_token& stop) {
    std::vector<int> connections;
    while (!stop.stop_requested()) {
        // Wakes after about 5 ms without a request, so that a stop is noticed.
        if (pollfd waiting{_socket, POLLIN, 0}; poll(&waiting, 1, 5) <= 0) {
            continue;
        }
        const bool isUdp = _protocol == Protocol::Udp;
        const int channel =
            isUdp ? _socket : connections.emplace_back(accept(_socket, nullptr, nullptr));
        std::array<char, 2048> request{};
        sockaddr_in peer{};
        socklen_t peerSize = sizeof(peer);
        auto* generic = reinterpret_cast<sockaddr*>(&peer);
        const ssize_t size =
            recvfrom(channel, request.data(), request.size(), 0, generic, &peerSize);
        if (size < 0) {
            continue;
        }
        const std::optional<std::string> reply = _responder({request.data(), std::size_t(size)});
        if (reply) {
            // With MSG_NOSIGNAL, a client that has hung up causes an error here and no SIGPIPE.
            sendto(channel, reply->data(), reply->size(), MSG_NOSIGNAL, generic, peerSize);
        }
        ++_requestCount;
    }
    for (const int connection : connections) {
        close(connection);
    }
}

}  // namespace Testing
