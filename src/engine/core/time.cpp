/*
 * Converts between calendar dates and milliseconds since 1970, and answers the Time queries from
 * the one shared Clock. Calendar arithmetic is left to std::chrono, with Date and DateTime as
 * plain values around it. Wall time comes through the two functions in Clock::wall, so device time
 * and simulated time are interchangeable to callers.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

#include "engine/core/system.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

std::chrono::year_month_day ToCalendar(Date date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

DateTime DeviceUtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::milliseconds>(now).count()};
}

DateTime DeviceLocalNow() {
    const DateTime utc = DeviceUtcNow();
    const std::time_t seconds = utc.milliseconds / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Local time is the UTC count shifted by the zone's offset, so the same date arithmetic serves
    // both: two hours east adds 7,200,000.
    return {utc.milliseconds + local.tm_gmtoff * 1000};
}

}  // namespace

Date Date::FromDays(std::int64_t daysSince1970) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(daysSince1970))};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

std::optional<Date> Date::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    // A part that fails to parse becomes 0, which the check below rejects as year, month or day.
    // ok() also turns down days such as 30 February.
    const auto part = [&](int at, int size) { return ParseInt(text.substr(at, size)).value_or(0); };
    const Date date{part(0, 4), part(5, 2), part(8, 2)};
    return date.year > 0 && ToCalendar(date).ok() ? std::optional(date) : std::nullopt;
}

std::int64_t Date::DaysSince1970() const {
    return std::chrono::sys_days(ToCalendar(*this)).time_since_epoch().count();
}

std::string Date::ToString() const {
    return Format("{0:D4}-{1:D2}-{2:D2}", year, month, day);
}

Date DateTime::GetDate() const {
    // Rounds down rather than towards zero, so -1 ms falls on 1969-12-31 and the time of day in
    // ToString is not negative.
    const auto days =
        std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(milliseconds));
    return Date::FromDays(days.count());
}

std::string DateTime::ToString() const {
    const Date date = GetDate();
    const std::int64_t seconds = (milliseconds - StartOf(date).milliseconds) / 1000;
    return Format("{0}T{1:D2}:{2:D2}:{3:D2}", date, seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
}

WallClock WallClock::OfDevice() {
    return {DeviceUtcNow, DeviceLocalNow};
}

WallClock WallClock::Simulated(Date date) {
    const std::int64_t noon =
        DateTime::StartOf(date).milliseconds + DateTime::MillisecondsPerDay / 2;
    // Reads the clock at each call; with `real` at 2.5 the result is noon plus 2500 ms.
    const auto now = [noon] { return DateTime{noon + std::int64_t(Use<Clock>().real * 1000.0)}; };
    return {now, now};
}

namespace Time {

float Now() {
    return float(Use<Clock>().game);
}
float Delta() {
    return Use<Clock>().delta;
}
float Unscaled() {
    return float(Use<Clock>().unscaled);
}
float UnscaledDelta() {
    return Use<Clock>().unscaledDelta;
}
float Real() {
    return float(Use<Clock>().real);
}
std::int64_t FrameCount() {
    return Use<Clock>().frame;
}
float Scale() {
    return Use<Clock>().scale;
}
void SetScale(float scale) {
    // Negative values and NaN fail the comparison and become 0; 250 becomes 100.
    Use<Clock>().scale = scale > 0.0f ? std::min(scale, 100.0f) : 0.0f;
}
int TargetFrameRate() {
    return Use<Clock>().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    Use<Clock>().targetFrameRate = framesPerSecond;
}
DateTime UtcNow() {
    // `wall` must be set before this is called, since an empty std::function throws.
    return Use<Clock>().wall.utcNow();
}
DateTime LocalNow() {
    return Use<Clock>().wall.localNow();
}

}  // namespace Time
}  // namespace Engine
