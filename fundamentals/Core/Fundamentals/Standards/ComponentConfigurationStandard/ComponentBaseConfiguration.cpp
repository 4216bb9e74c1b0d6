/*
 * Gives the default storage of the mode's name, apart from the protected `ActiveMode`. Setting it
 * here raises no event.
 */
#include "fundamentals/Core/Fundamentals/Standards/ComponentConfigurationStandard/ComponentBaseConfiguration.h"

#include "engine/Scene/Scene.h"

namespace Fundamentals {

std::string ComponentBaseConfiguration::activeMode() const {
    return activeModeStorage;
}

void ComponentBaseConfiguration::setActiveMode(std::string mode) {
    activeModeStorage = std::move(mode);
}

}  // namespace Fundamentals
