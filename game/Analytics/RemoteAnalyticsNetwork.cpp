/*
 * Copies an event's parameters into the form that the analytics service takes and logs them under
 * the event's name, leaving out the device identifier.
 */
#include "game/Analytics/RemoteAnalyticsNetwork.h"

#include "engine/Scene/Scene.h"
#include "engine/Services/Analytics.h"

using namespace engine;

namespace Quillmark {

void RemoteAnalyticsNetwork::TrackEvent(const std::string& key, const AnalyticsParameters& params) {
    std::vector<Analytics::Parameter> sent;
    for (const AnalyticsParameter& parameter : params) {
        if (parameter.name == AnalyticsConstants::DeviceIDParamName) continue;
        std::visit(
            [&]<class Value>(const Value& value) {
                // A bool goes out as text, while numbers and strings keep their type.
                if constexpr (std::is_same_v<Value, bool>)
                    sent.push_back({parameter.name, toText(value)});
                else
                    sent.push_back({parameter.name, value});
            },
            parameter.value);
    }
    Analytics::logEvent(key, sent);
}

}  // namespace Quillmark
