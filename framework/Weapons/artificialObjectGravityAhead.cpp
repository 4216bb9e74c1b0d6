/*
 * Both gravity setters drop their argument and just call `notBuilt()`, changing no state
 * themselves.
 */
#include "engine/Scene/Scene.h"
#include "framework/Gravity/artificialObjectGravity.h"

namespace Velmora {

using namespace engine;

void artificialObjectGravity::setCurrentGravity(Vec3) {
    notBuilt();
}

void artificialObjectGravity::setZeroGravityActiveState(bool) {
    notBuilt();
}

}  // namespace Velmora
