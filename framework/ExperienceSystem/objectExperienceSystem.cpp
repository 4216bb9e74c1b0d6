/*
 * Hands the reward call to notBuilt; the unnamed character argument is not read.
 */
#include "framework/ExperienceSystem/objectExperienceSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void objectExperienceSystem::sendExperienceToPlayer(Ref<SceneObject>) {
    notBuilt();
}

}  // namespace Velmora
