/*
 * A lookup calls notBuilt() first and then gives the key back as the text.
 */
#include "framework/LocalizationSystem/interactionObjectsLocalizationManager.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

std::string interactionObjectsLocalizationManager::GetLocalizedValue(const std::string& key) {
    notBuilt();
    return key;
}

}  // namespace Velmora
