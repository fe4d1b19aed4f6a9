#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace Testing {

/// A server on a free port of 127.0.0.1, with a thread of its own.
class LoopbackServer {
public:
    enum class Protocol { Udp, Tcp };
    /// Makes the reply to one request, or none to leave it unanswered. Runs on the server's thread.
    using Responder = std::function<std::optional<std::string>(const std::string& request)>;

    LoopbackServer(Protocol protocol, Responder responder);
    ~LoopbackServer();

    std::uint16_t Port() const { return _port; }
    int RequestCount() const { return _requestCount; }

    /// Answers each HEAD request with that status, and any other with 405.
    static LoopbackServer Http(int status);
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    void Serve(const std::stop_token& stop);

    Protocol _protocol;
    Responder _responder;
    int _socket;
    std::uint16_t _port = 0;
    std::atomic<int> _requestCount = 0;
    std::jthread _thread;
};

}  // namespace Testing
