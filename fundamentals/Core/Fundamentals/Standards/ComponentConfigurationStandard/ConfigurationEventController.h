#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Fundamentals {

class ComponentBaseConfiguration;

/// Turns the mode switches of a configuration into reactions, one list for each mode name.
class ConfigurationEventController : public engine::Component {
public:
    struct ConfigurationEvent {
        std::string name;  ///< The mode.
        CallbackList<> Event;
    };

    Ref<ComponentBaseConfiguration> Configuration;
    List<ConfigurationEvent> ModeEvents;

protected:
    void onCreate() override;

private:
    void onModeSwitched(const std::string& mode);
};

}  // namespace Fundamentals
