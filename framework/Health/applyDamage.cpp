#include "framework/Health/applyDamage.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

bool applyDamage::checkIfWeakSpotListContainsTransform(Ref<SceneObject>, Ref<Transform>) {
    notBuilt();
    return false;
}

}  // namespace Velmora
