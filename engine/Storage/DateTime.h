#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

/// A date and time of day as MS-NRBF files hold one.
struct DateTime {
    enum class Zone { Unspecified, Utc, Local };

    std::int64_t ticks = 0;  ///< Of 100 nanoseconds since the first day of the year 1.
    Zone zone = Zone::Unspecified;

    /// `Time::date` in the local zone.
    static DateTime now();

    /// Year, month, day and time of day, to the second.
    std::tm calendar() const;
};

}  // namespace engine
