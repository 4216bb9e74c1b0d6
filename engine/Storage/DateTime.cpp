/*
 * Converts between the system clock, which counts from 1970, and ticks counted from the year 1.
 */
#include "engine/Storage/DateTime.h"

#include "engine/Core/Time.h"

namespace engine {
namespace {

constexpr std::int64_t ticksPerSecond = 10'000'000;
// 719,162 days of 86,400 seconds.
constexpr std::int64_t secondsBefore1970 = 62'135'596'800;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;

}  // namespace

DateTime DateTime::now() {
    const auto date = Time::date();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::int64_t since1970 = std::chrono::duration_cast<Ticks>(date.time_since_epoch()).count();
    // The ticks hold local wall time: an hour east of UTC adds 36,000,000,000 of them.
    return {since1970 + (secondsBefore1970 + local.tm_gmtoff) * ticksPerSecond, Zone::Local};
}

std::tm DateTime::calendar() const {
    const std::time_t seconds = ticks / ticksPerSecond - secondsBefore1970;
    std::tm fields{};
    // `gmtime_r` whatever the zone, since local ticks already include the offset and must not be
    // shifted twice.
    gmtime_r(&seconds, &fields);
    return fields;
}

}  // namespace engine
