/*
 * Hides every listed object before showing the picked one, so none left active in the scene stays
 * beside it.
 */
#include "game/shooter/World/RandomActivator.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void RandomActivator::onStart() {
    if (gameObjects.empty()) return;

    for (const Ref<SceneObject> choice : gameObjects) choice->setActive(false);
    gameObjects[Random::range(0, gameObjects.count())]->setActive(true);
}

}  // namespace Brackwater
