/*
 * Formats a message and writes it to the info log behind a prefix that marks it as consent.
 */
#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Pelta::Consent {

inline constexpr const char* LogPrefix = "[Pelta User Consent Manager] ";

template <class... Args>
void Log(std::string_view pattern, const Args&... args) {
    Engine::Log::Info(LogPrefix + Engine::Format(pattern, args...));
}

}  // namespace Pelta::Consent
