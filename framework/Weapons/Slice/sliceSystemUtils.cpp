#include "framework/Weapons/Slice/sliceSystemUtils.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void sliceSystemUtils::processObjectToSlice(Ref<SceneObject> /*objectToCheck*/, Ref<Collider> /*objectCollider*/,
                                            const projectileSlice& /*slice*/) {
    notBuilt();
}

}  // namespace Velmora
