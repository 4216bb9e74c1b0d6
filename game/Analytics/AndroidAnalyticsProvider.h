#pragma once

#include "engine/Injection/Lifecycle.h"
#include "game/Analytics/IAnalyticsProvider.h"

namespace Quillmark {

/// Adds the session number and the device to every event, and itself reports the first start and the play time.
class AndroidAnalyticsProvider : public IAnalyticsProvider, public engine::IInitializable {
public:
    explicit AndroidAnalyticsProvider(List<Shared<IAnalyticsNetwork>> analyticsNetworks);

    void Initialize() override { reporting.start(Start()); }
    void TrackEvent(const std::string& key, AnalyticsParameters params = {}) override;

private:
    Routine Start();
    Routine TimeTracker();
    void reportFirstStart();
    void reportMinute(int frames);

    List<Shared<IAnalyticsNetwork>> _analyticsNetworks;
    int _sessionNumber = 1;
    int _lastTime = 0;  ///< Minutes played in earlier sessions.
    std::string _deviceId;
    int _timeMin = 0;  ///< Minutes played in this one.
    engine::ScopedTask reporting;
};

}  // namespace Quillmark
