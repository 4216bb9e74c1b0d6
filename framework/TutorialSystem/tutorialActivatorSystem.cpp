/*
 * Turns an event into a request to open a tutorial by name on the first player tutorial system
 * found in the scene.
 */
#include "framework/TutorialSystem/tutorialActivatorSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/TutorialSystem/playerTutorialSystem.h"

namespace Velmora {

using namespace engine;

void tutorialActivatorSystem::activateTutorial(Ref<SceneObject>) {
    if (!tutorialEnabled) return;
    const Ref<playerTutorialSystem> tutorials = findComponent<playerTutorialSystem>();
    if (!tutorials) {
        Log::warning(
            "WARNING: no tutorial system has been found in the scene, make sure to drop the tutorial system prefab "
            "into it");
        return;
    }
    // An empty `extraString` adds no blank either, since a trailing one would break the exact name
    // match.
    tutorials->activateTutorialByName(extraString.empty() ? tutorialName : tutorialName + " " + extraString);
}

}  // namespace Velmora
