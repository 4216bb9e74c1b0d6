#include "framework/Weapons/Slice/simpleSliceSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void simpleSliceSystem::initializeValuesOnHackableComponent() {
    notBuilt();
}

void simpleSliceSystem::activateSlice(Ref<Collider> /*objectCollider*/, Vec3 /*newNormalInWorldSpaceValue*/,
                                      Vec3 /*positionInWorldSpace*/, Vec3 /*slicePosition*/,
                                      bool /*updateLastObjectSpeed*/, Vec3 /*lastSpeed*/) {
    notBuilt();
}

}  // namespace Velmora
