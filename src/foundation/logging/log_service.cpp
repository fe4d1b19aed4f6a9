/*
 * Joins tags and message into one line and passes it to the engine log at the level the log type
 * selects.
 */
#include "foundation/logging/log_service.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Game {
namespace {

constexpr std::string_view TAG_PATTERN = "[{0}] ";

}  // namespace

void EngineLogService::Write(std::string_view message, LogType logType,
                             std::initializer_list<std::string_view> tags) {
    std::string line;
    // Tags keep the order they were given in: "NTP" and "Sync" before "Started" make "[NTP] [Sync]
    // Started".
    for (const std::string_view tag : tags) {
        line += Engine::Format(TAG_PATTERN, tag);
    }
    line += message;

    switch (logType) {
        case LogType::Common:
            return Engine::Log::Info(line);
        case LogType::Warning:
            return Engine::Log::Warning(line);
        case LogType::Error:
            return Engine::Log::Error(line);
        case LogType::Assertion:
            return;
    }
    // Each enumerator returns above, so only a value cast from outside the enum gets here.
    throw std::out_of_range(Engine::Format("logType is out of range: {0}", logType));
}

}  // namespace Game
