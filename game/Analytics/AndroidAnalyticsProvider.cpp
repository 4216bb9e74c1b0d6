/*
 * Sends each event to the networks it was given, with the session number and the device identifier
 * added. The constructor reads the counters of earlier sessions from the preferences; the routine
 * begun by Initialize then reports a first start and, after a second, the play time minute by
 * minute. Its own reports go through the same TrackEvent as the game's.
 */
#include "game/Analytics/AndroidAnalyticsProvider.h"

#include <fmt/chrono.h>

#include "engine/Scene/Scene.h"
#include "engine/Scene/Scenes.h"
#include "engine/Services/Device.h"
#include "engine/Storage/Preferences.h"

using namespace engine;

namespace Quillmark {

namespace {

constexpr float secondsInMinute = 60;

/// A counter from the preferences, kept well clear of overflow whatever the file says.
int storedCount(std::string_view key, int fallback) {
    // A negative count becomes 0, and the upper limit leaves an int room for the additions made
    // later.
    return clampInt(Preferences::getInt(key, fallback), 0, 1'000'000'000);
}

std::string dateAsText() {
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", fmt::gmtime(Time::date()));
}

}  // namespace

AndroidAnalyticsProvider::AndroidAnalyticsProvider(List<Shared<IAnalyticsNetwork>> analyticsNetworks)
    : _analyticsNetworks(std::move(analyticsNetworks)),
      _sessionNumber(storedCount("SessionNumber", 1)),
      _lastTime(storedCount("CumulativeTotalTime", 0)),
      _deviceId(Device::identifier()) {
    // What is stored is the next session's number: the first run uses 1 and leaves 2.
    Preferences::setInt("SessionNumber", _sessionNumber + 1);
}

void AndroidAnalyticsProvider::TrackEvent(const std::string& key, AnalyticsParameters params) {
    const AnalyticsParameter common[] = {{"SessionNumber", _sessionNumber},
                                         {std::string(AnalyticsConstants::DeviceIDParamName), _deviceId}};
    for (const AnalyticsParameter& added : common) {
        // Names must be unique within an event, so a caller that brings one of the common ones
        // gets an error before anything is sent.
        if (params.find([&](const AnalyticsParameter& given) { return given.name == added.name; }))
            throw Error(fmt::format("the event {} brings its own {}", key, added.name));
        params.add(added);
    }
    for (const Shared<IAnalyticsNetwork>& network : _analyticsNetworks) network->TrackEvent(key, params);
}

Routine AndroidAnalyticsProvider::Start() {
    reportFirstStart();
    co_await seconds(1);
    co_await TimeTracker();
}

void AndroidAnalyticsProvider::reportFirstStart() {
    if (!Preferences::has("FirstTimeOpen")) {
        TrackEvent("First_open");
        Preferences::setString("FirstTimeOpen", "true");
        Preferences::save();
    }
    if (!Preferences::has("FirstStartTime")) {
        TrackEvent("First_start_time", {{"FirstStartTime", dateAsText()}});
        Preferences::setString("FirstStartTime", dateAsText());
        Preferences::save();
    }
}

Routine AndroidAnalyticsProvider::TimeTracker() {
    Log::debug("Start TimeTracker");
    while (true) {
        // Counted before the wait, so the first report, a minute on, says 1.
        ++_timeMin;
        const int firstFrame = Time::frame();
        co_await realSeconds(secondsInMinute);
        reportMinute(Time::frame() - firstFrame);
    }
}

void AndroidAnalyticsProvider::reportMinute(int frames) {
    Log::debug("Send PlayTime {0}", _timeMin);
    // The total of earlier sessions stays fixed while this one's minutes grow, so each write
    // replaces the last: 30 before and 2 now give 32.
    Preferences::setInt("CumulativeTotalTime", _lastTime + _timeMin);

    // Average frames per second, rounded down to an even number: 3570 frames in the minute are
    // 59.5, reported as 58.
    const int fps = 2 * floorToInt(static_cast<float>(frames) / secondsInMinute * 0.5f);
    TrackEvent("Play_time", {{"Minutes", _timeMin}, {"Fps", fps}, {"CumulativeMinutes", _timeMin + _lastTime}});
    TrackEvent("Play_time_onScene_" + Scenes::activeName(), {{"Minutes", _timeMin}, {"Fps", fps}});
}

}  // namespace Quillmark
