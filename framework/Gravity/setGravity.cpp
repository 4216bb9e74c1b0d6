/*
 * The zone's trigger handler takes unnamed arguments and calls notBuilt.
 */
#include "framework/Gravity/setGravity.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void setGravity::checkTriggerType(Ref<engine::Collider>, bool) {
    notBuilt();
}

}  // namespace Velmora
