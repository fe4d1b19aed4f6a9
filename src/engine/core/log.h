#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view message)>;

namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
inline void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

/// Messages below `level` are dropped.
void SetFilter(LogLevel level);
/// An empty sink writes to standard error.
void SetSink(LogSink sink);
void WriteToStandardError(LogLevel level, std::string_view message);

}  // namespace Log

/// Calls into game code: an exception ends the call and is logged, and the game goes on.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return false;
    }
}

}  // namespace Engine
