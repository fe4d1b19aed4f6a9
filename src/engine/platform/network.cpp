/*
 * Tells whether a network is up, resolves host names, sends HEAD requests and wraps a UDP socket,
 * all without holding up the calling thread for a reply. Look-ups and requests run on a worker
 * thread that fills a shared answer, while a coroutine waits for its flag and then returns the
 * value. The offline switch is read before any of this starts, on the caller's side and not in the
 * workers.
 */
#include "engine/platform/network.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/application.h"

namespace Engine {
namespace {

/// What a worker thread leaves for the main thread, which reads `value` only once it is ready.
template <class T>
struct Answer {
    std::optional<T> value;
    // Set after `value`. The atomic store makes the value visible to a thread that reads true
    // here, so the two writes must not change places.
    std::atomic<bool> isReady = false;
};

bool IsOffline() {
    return Application::Get().isOffline;
}

std::optional<Ipv4Address> Resolve(const std::string& host) {
    addrinfo hints{};
    // `Ipv4Address` has no room for an IPv6 address. Naming one socket type keeps the same address
    // from being listed once for each type.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) {
        return std::nullopt;
    }
    sockaddr_in first{};
    std::memcpy(&first, found->ai_addr, sizeof(first));
    freeaddrinfo(found);

    Ipv4Address address{};
    std::memcpy(address.data(), &first.sin_addr, address.size());
    return address;
}

std::optional<int> PerformHead(const std::string& url, float timeoutSeconds,
                               const std::stop_token& stop) {
    constexpr int PollMilliseconds = 10;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(),
                                                                      curl_easy_cleanup);
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> transfers(curl_multi_init(),
                                                                          curl_multi_cleanup);
    if (!request || !transfers) {
        return std::nullopt;
    }
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(request.get(), CURLOPT_NOPROXY, "localhost,127.0.0.1");
    // Covers the whole transfer, redirects included: 2.5 seconds give 2500. For curl, 0 means no
    // limit.
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, long(timeoutSeconds * 1000.0f));
    // Without this curl may use signals for its time-outs, which does not suit a process with
    // several threads.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);  // Never wait for a stuck look-up.

    curl_multi_add_handle(transfers.get(), request.get());
    int running = 0;
    // The multi interface serves a single request here because it returns between steps, so a stop
    // is noticed after about one poll. `curl_easy_perform` would block until the end or the
    // time-out.
    while (curl_multi_perform(transfers.get(), &running) == CURLM_OK && running > 0 &&
           !stop.stop_requested()) {
        curl_multi_poll(transfers.get(), nullptr, 0, PollMilliseconds, nullptr);
    }

    std::optional<int> status;
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &unread);
    // A stopped transfer has left no message, so the status stays empty. An answer of 404 is still
    // a completed transfer and gives 404.
    if (outcome && outcome->data.result == CURLE_OK) {
        long code = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &code);
        status = int(code);
    }
    // The handles must be parted before the smart pointers clean them up.
    curl_multi_remove_handle(transfers.get(), request.get());
    return status;
}

void ThrowUnlessBusy(const char* action) {
    // Neither error is a failure: the socket would have had to wait, or a signal came first. The
    // callers then report that nothing was done.
    if (errno != EAGAIN && errno != EINTR) {
        throw std::system_error(errno, std::generic_category(), action);
    }
}

}  // namespace

bool Network::IsReachable() {
    ifaddrs* interfaces = nullptr;
    if (IsOffline() || getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool isReachable = false;
    for (const ifaddrs* at = interfaces; at && !isReachable; at = at->ifa_next) {
        // An interface without an address has a null pointer here.
        const int family = at->ifa_addr ? at->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked and compared with one, so the interface must be running and must
        // not be the loopback.
        isReachable = (family == AF_INET || family == AF_INET6) &&
                      (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return isReachable;
}

TaskOf<std::optional<Ipv4Address>> Network::LookUp(const Owner&, std::string host) {
    if (IsOffline()) {
        // Even the offline answer takes a frame, so callers do not get it in the middle of their
        // call.
        co_await NextFrame();
        co_return std::nullopt;
    }
    // A look-up cannot be interrupted, so its thread is never waited for.
    const auto answer = std::make_shared<Answer<Ipv4Address>>();
    // The thread holds its own copies of `answer` and `host`, so it can finish after the coroutine
    // is gone.
    std::thread([answer, host] {
        answer->value = Resolve(host);
        answer->isReady = true;
    }).detach();
    co_await WaitUntil([answer] { return answer->isReady.load(); });
    co_return answer->value;
}

TaskOf<std::optional<int>> Network::Head(const Owner&, std::string url, float timeoutSeconds) {
    if (IsOffline()) {
        co_await NextFrame();
        co_return std::nullopt;
    }
    const auto answer = std::make_shared<Answer<int>>();
    // When the coroutine ends or is destroyed early, the `jthread` asks for a stop and joins. That
    // is why `PerformHead` has to watch the token: otherwise the join could last until the
    // time-out.
    const std::jthread worker([answer, url, timeoutSeconds](const std::stop_token& stop) {
        answer->value = PerformHead(url, timeoutSeconds, stop);
        answer->isReady = true;
    });
    co_await WaitUntil([answer] { return answer->isReady.load(); });
    co_return answer->value;
}

UdpSocket::UdpSocket(Ipv4Address peer, std::uint16_t port) {
    if (IsOffline()) {
        throw std::system_error(ENETDOWN, std::generic_category(), "socket");
    }
    _descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "socket");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    std::memcpy(&address.sin_addr, peer.data(), peer.size());
    // For UDP this sends nothing. It fixes the peer, so that `send` needs no address and `recv`
    // takes datagrams from that peer only.
    if (connect(_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int error = errno;
        // The destructor does not run when a constructor throws, so the descriptor is closed here,
        // after `errno` has been saved.
        close(_descriptor);
        throw std::system_error(error, std::generic_category(), "connect");
    }
}

UdpSocket::~UdpSocket() {
    close(_descriptor);
}

bool UdpSocket::TrySend(std::span<const std::uint8_t> datagram) {
    if (send(_descriptor, datagram.data(), datagram.size(), 0) >= 0) {
        return true;
    }
    // A connected socket can also report here that the peer's host refused an earlier datagram,
    // and that throws.
    ThrowUnlessBusy("send");
    return false;
}

std::optional<std::size_t> UdpSocket::TryReceive(std::span<std::uint8_t> buffer) {
    const ssize_t size = recv(_descriptor, buffer.data(), buffer.size(), 0);
    // Zero is an empty datagram, not the end of a stream, so it counts as received.
    if (size >= 0) {
        return std::size_t(size);
    }
    ThrowUnlessBusy("receive");
    return std::nullopt;
}

}  // namespace Engine
