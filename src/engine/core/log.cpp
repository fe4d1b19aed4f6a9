/*
 * Passes messages that reach the filter level to the sink, or to standard error if none is set.
 * Both settings live in a Channel held by the system registry.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/system.h"

namespace Engine::Log {
namespace {

struct Channel {
    LogLevel filter = LogLevel::Info;
    LogSink sink;
};

}  // namespace

void Write(LogLevel level, std::string_view message) {
    // Without a registry there is no Channel, so messages go out unfiltered.
    if (!SystemRegistry::Exists()) {
        WriteToStandardError(level, message);
        return;
    }
    const Channel& channel = Use<Channel>();
    if (level < channel.filter) {
        return;
    }
    if (channel.sink) {
        channel.sink(level, message);
    } else {
        WriteToStandardError(level, message);
    }
}

void SetFilter(LogLevel level) {
    Use<Channel>().filter = level;
}

void SetSink(LogSink sink) {
    Use<Channel>().sink = std::move(sink);
}

void WriteToStandardError(LogLevel level, std::string_view message) {
    constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
    // A string_view need not end in a null character, hence the explicit length.
    std::fprintf(stderr, "%s%.*s\n", Prefixes[int(level)], int(message.size()), message.data());
}

}  // namespace Engine::Log
