/*
 * Adding a player leaves all three arguments unused and calls notBuilt().
 */
#include "framework/Map/mapCreator.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void mapCreator::addNewPlayer(Ref<mapSystem>, Ref<SceneObject>, bool) {
    notBuilt();
}

}  // namespace Velmora
