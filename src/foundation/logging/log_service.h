#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>

namespace Game {

enum class LogType { Common, Warning, Error, Assertion };

/// Writes a line behind its tags: `Log("Started", "NTP")` gives "[NTP] Started".
class ILogService {
public:
    virtual ~ILogService() = default;

    void Log(std::string_view message, const std::convertible_to<std::string_view> auto&... tags) {
        Write(message, LogType::Common, {tags...});
    }

    void Log(std::string_view message, LogType logType,
             const std::convertible_to<std::string_view> auto&... tags) {
        Write(message, logType, {tags...});
    }

private:
    virtual void Write(std::string_view message, LogType logType,
                       std::initializer_list<std::string_view> tags) = 0;
};

/// Writes to the engine's log. Assertions are dropped.
class EngineLogService final : public ILogService {
private:
    void Write(std::string_view message, LogType logType,
               std::initializer_list<std::string_view> tags) override;
};

}  // namespace Game
