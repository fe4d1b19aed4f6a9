#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A day of the Gregorian calendar.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    static Date FromDays(std::int64_t daysSince1970);
    /// Reads "2031-07-04"; empty for anything that is no real day.
    static std::optional<Date> Parse(std::string_view text);

    std::int64_t DaysSince1970() const;
    std::string ToString() const;
    auto operator<=>(const Date&) const = default;
};

/// A moment, in milliseconds since 1970 began.
struct DateTime {
    static constexpr std::int64_t MillisecondsPerDay = 86'400'000;

    std::int64_t milliseconds = 0;

    static DateTime StartOf(Date date) { return {date.DaysSince1970() * MillisecondsPerDay}; }

    Date GetDate() const;
    double SecondsSince(DateTime earlier) const {
        return double(milliseconds - earlier.milliseconds) / 1000.0;
    }
    /// "2031-07-04T18:30:00".
    std::string ToString() const;
    auto operator<=>(const DateTime&) const = default;
};

/// The device's calendar clock, as the host hands it in.
struct WallClock {
    std::function<DateTime()> utcNow;
    std::function<DateTime()> localNow;

    static WallClock OfDevice();
    /// Starts at noon of `date` and follows `Time::Real()`; local time is UTC.
    static WallClock Simulated(Date date);
};

/// The state behind `Time`. Only the frame loop writes it.
struct Clock {
    double game = 0.0;
    double unscaled = 0.0;
    double real = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    std::int64_t frame = 0;
    int targetFrameRate = 60;
    WallClock wall;
};

namespace Time {

/// The usual length of a fixed step, in seconds of game time. Slow motion may change it
/// (`FixedStep::SetLength`), so code that runs in a fixed step reads `Delta()` instead.
inline constexpr float FixedDelta = 0.02f;

/// Seconds of game time, which follows the time scale. In a fixed step, that step's time.
float Now();
/// Game time since the last frame. In a fixed step, that step's length (`FixedStep::Length`).
float Delta();
/// Seconds of frames that have run, whatever the time scale.
float Unscaled();
float UnscaledDelta();
/// Seconds since the start, pauses and stalls included.
float Real();
std::int64_t FrameCount();

float Scale();
/// At 0, fixed steps and scaled waits stop; frames, input and unscaled waits go on.
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

DateTime UtcNow();
DateTime LocalNow();

}  // namespace Time
}  // namespace Engine
