/*
 * Hides and shows a player's markers by switching their common parent, so no marker has to be
 * changed by itself; calls that add or remove markers go to `notBuilt`.
 */
#include "framework/ObjectivesMissionSystem/playerScreenObjectivesSystem.h"

#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

void playerScreenObjectivesSystem::addElementToPlayerList(Ref<SceneObject>, bool, bool, bool, bool, bool, bool, float,
                                                          Color, Vec3, const std::string&, bool, bool, int, bool) {
    notBuilt();
}

void playerScreenObjectivesSystem::pauseOrResumeShowObjectives(bool state) {
    // Kept even without a parent object, so the paused state can still be read.
    showObjectivesPaused = state;
    if (objectiveIconParent) objectiveIconParent->setActive(!showObjectivesPaused);
}

void playerScreenObjectivesSystem::removeElementFromListByPlayer(Ref<SceneObject>) {
    notBuilt();
}

void playerScreenObjectivesSystem::removeElementListFromListByPlayer(const List<Ref<Transform>>&) {
    notBuilt();
}

}  // namespace Velmora
