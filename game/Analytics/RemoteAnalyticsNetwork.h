#pragma once

#include "game/Analytics/IAnalyticsProvider.h"

namespace Quillmark {

/// Hands events to the engine's analytics service, without the device identifier.
class RemoteAnalyticsNetwork : public IAnalyticsNetwork {
public:
    void TrackEvent(const std::string& key, const AnalyticsParameters& params) override;
};

}  // namespace Quillmark
