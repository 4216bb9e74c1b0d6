/*
 * Both methods go straight to notBuilt, and the two integers of the second are not read.
 */
#include "framework/SaveSystem/elementOnSceneHelper.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void elementOnSceneHelper::setNewInstantiatedElementOnSceneManagerIngameWithInfo() {
    notBuilt();
}

void elementOnSceneHelper::setStatsSearchingByInfo(int, int) {
    notBuilt();
}

}  // namespace Velmora
