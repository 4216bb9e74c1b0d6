/*
 * The methods here take their arguments unnamed and hand over to notBuilt, without reading or
 * writing a field of the component themselves.
 */
#include "framework/Gravity/artificialObjectGravity.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void artificialObjectGravity::setUseCenterPointActiveState(bool, Ref<Transform>) {
    notBuilt();
}

void artificialObjectGravity::setGravityForceValue(bool, float) {
    notBuilt();
}

}  // namespace Velmora

namespace Velmora {

using namespace engine;

void artificialObjectGravity::enableGravity(LayerMask, Shared<engine::PhysicsMaterial>, Vec3) {
    notBuilt();
}

}  // namespace Velmora
