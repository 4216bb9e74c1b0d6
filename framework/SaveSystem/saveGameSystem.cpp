/*
 * Walks one character's savers in list order and has each set up its defaults.
 */
#include "framework/SaveSystem/saveGameSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void saveGameSystem::checkComponentsToInitialize() {
    for (const saveInfo& entry : saveInfoList) {
        if (entry.showDebugInfo && !ignoreShowDebugInfoOnLoad) Log::info("initializing values on {}", entry.Name);
        // An entry without a saver is passed over. `loadInfoEnabled` is not asked here, so a saver
        // barred from loading still initialises.
        if (entry.mainSaveGameInfo) entry.mainSaveGameInfo->initializeValuesOnComponent();
    }
}

void saveGameSystem::checkGameInfoToLoad(int, const std::string&, const std::string&) {
    notBuilt();
}

void saveGameSystem::saveGameInfoFromEditor(int, const std::string&, const std::string&) {
    notBuilt();
}

void saveGameSystem::saveGameWhenReturningHomeMenu() {
    notBuilt();
}

}  // namespace Velmora
