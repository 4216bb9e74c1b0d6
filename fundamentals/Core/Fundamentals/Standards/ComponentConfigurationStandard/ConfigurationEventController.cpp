/*
 * Listens to one configuration and runs the reaction listed for the mode it switches to.
 */
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ConfigurationEventController.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ComponentBaseConfiguration.h"

using namespace engine;

namespace Fundamentals {

void ConfigurationEventController::onCreate() {
    // `Configuration` has to be assigned before this component is created.
    Configuration->OnActiveModeSwitched.subscribe(this, &ConfigurationEventController::onModeSwitched);
}

void ConfigurationEventController::onModeSwitched(const std::string& mode) {
    Log::debug("Active mode = {}", mode);
    // The first entry with the name wins and later duplicates never run; a mode without an entry
    // is only logged.
    for (const ConfigurationEvent& event : ModeEvents)
        if (event.name == mode) return event.Event();
}

}  // namespace Fundamentals
