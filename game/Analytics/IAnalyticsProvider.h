#pragma once

#include <variant>

#include "game/Game.h"

namespace Quillmark {

/// A named value that goes with an event.
struct AnalyticsParameter {
    std::string name;
    std::variant<int, float, std::string, bool> value;
};

/// In the order of adding; no name may come twice.
using AnalyticsParameters = List<AnalyticsParameter>;

struct AnalyticsConstants {
    static constexpr std::string_view DeviceIDParamName = "DeviceId";
};

/// Where the game reports what the player does.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;
    virtual void TrackEvent(const std::string& key, AnalyticsParameters params = {}) = 0;
};

/// A receiver of the provider's events.
class IAnalyticsNetwork {
public:
    virtual ~IAnalyticsNetwork() = default;
    virtual void TrackEvent(const std::string& key, const AnalyticsParameters& params) = 0;
};

}  // namespace Quillmark
