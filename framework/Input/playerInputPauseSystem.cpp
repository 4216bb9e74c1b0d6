/*
 * Switches the action groups of a named category off through the player's input manager and
 * remembers, entry by entry, which of them were on, so that a resume switches back on only those.
 * The list of paused names ties the two calls together: a pause enters the name, a resume takes it
 * out.
 */
#include "framework/Input/playerInputPauseSystem.h"

#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"

namespace Velmora {

using namespace engine;

void playerInputPauseSystem::pauseInputByCategory(const std::string& categoryName) {
    // A second pause must not overwrite what the first remembered, or the resume would restore nothing.
    if (pausedCategories.contains(categoryName)) return;
    bool found = false;
    for (inputCategoryInfo& category : inputCategoryInfoList) {
        if (category.Name != categoryName) continue;
        found = true;
        for (inputInfo& entry : category.inputInfoList)
            entry.previousActiveState =
                mainPlayerInputManager->setPlayerInputMultiAxesStateAndGetPreviousState(false, entry.inputName);
    }
    if (found) pausedCategories.add(categoryName);
}

void playerInputPauseSystem::resumeInputByCategory(const std::string& categoryName) {
    pausedCategories.remove(categoryName);
    for (inputCategoryInfo& category : inputCategoryInfoList) {
        if (category.Name != categoryName) continue;
        for (inputInfo& entry : category.inputInfoList) {
            if (entry.previousActiveState) mainPlayerInputManager->setPlayerInputMultiAxesState(true, entry.inputName);
            // Cleared so that a second resume without a new pause switches nothing on.
            entry.previousActiveState = false;
        }
    }
}

}  // namespace Velmora
