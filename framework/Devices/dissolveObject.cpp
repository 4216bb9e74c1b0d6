/*
 * Defines dissolveObject's activation as a body that only calls notBuilt.
 */
#include "framework/Devices/dissolveObject.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void dissolveObject::activateDissolve(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
