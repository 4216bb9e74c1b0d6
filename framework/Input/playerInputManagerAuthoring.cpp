// Scene setup of a player's actions: they point into the scene's binding table by index, and these operations keep
// the indices in step with the table's names.

#include "engine/Scene/Scene.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

std::string upperCased(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

List<std::string> groupNames(const inputManager& input) {
    List<std::string> names;
    for (const auto& group : input.multiAxesList) names.add(group.axesName);
    return names;
}

List<std::string> actionNames(const inputManager& input, int groupIndex) {
    List<std::string> names;
    if (input.multiAxesList.hasIndex(groupIndex))
        for (const auto& action : input.multiAxesList[groupIndex].axes) names.add(action.Name);
    return names;
}

}  // namespace

void playerInputManager::addNewAxes() {
    if (!findInputManager()) return;
    multiAxesList.add({.multiAxesStringList = groupNames(*input)});
    updateComponent();
}

void playerInputManager::addNewAction(int multiAxesIndex) {
    if (!findInputManager() || !multiAxesList.hasIndex(multiAxesIndex)) return;
    multiAxes& group = multiAxesList[multiAxesIndex];
    group.axes.add(
        {.axesStringList = actionNames(*input, group.multiAxesStringIndex), .multiAxesStringIndex = multiAxesIndex});
    group.axesCount = group.axes.count();
    updateComponent();
}

void playerInputManager::setAxesActionName(int multiAxesIndex, int axesIndex) {
    if (!multiAxesList.hasIndex(multiAxesIndex) || !multiAxesList[multiAxesIndex].axes.hasIndex(axesIndex)) return;
    Axes& action = multiAxesList[multiAxesIndex].axes[axesIndex];
    Log::info("{}", action.axesStringIndex);
    if (action.axesStringIndex < 0) {
        Log::warning(
            "WARNING: Action no properly configured, make sure the Multi Axes exist on the Input Manager and "
            "inside of it,there is an action configured for this current element");
        return;
    }
    if (action.axesStringList.hasIndex(action.axesStringIndex))
        action.actionName = action.axesStringList[action.axesStringIndex];
    updateComponent();
}

void playerInputManager::updateMultiAxesList() {
    if (!findInputManager()) return;
    for (multiAxes& group : multiAxesList) {
        group.multiAxesStringList = groupNames(*input);
        const int found = group.multiAxesStringList.indexOf(group.axesName);
        if (found >= 0) {
            Log::info("{}{}{}", upperCased(group.axesName),
                      found == group.multiAxesStringIndex ? " keeps the same index " : " updated with index ", found);
        } else {
            Log::warning(
                "WARNING: Multi axes called {} hasn't been found, make sure to configure a multi axes with "
                "that name in the main input manager",
                upperCased(group.axesName));
        }
        group.multiAxesStringIndex = found;
        group.axesCount = group.axes.count();
    }
    updateComponent();
}

void playerInputManager::updateAxesList(int multiAxesListIndex) {
    if (!findInputManager() || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    const List<std::string> names = actionNames(*input, group.multiAxesStringIndex);
    for (Axes& action : group.axes) {
        action.axesStringList = names;
        const int found = names.indexOf(action.Name);
        if (found >= 0) {
            Log::info("{}{}{}", upperCased(action.actionName),
                      found == action.axesStringIndex ? " keeps the same index " : " updated with index ", found);
        } else {
            Log::warning(
                "WARNING: Action called {} hasn't been found, make sure to configure an action with that name "
                "in the main input manager",
                upperCased(action.Name));
        }
        action.axesStringIndex = found;
    }
    group.axesCount = group.axes.count();
    updateComponent();
}

void playerInputManager::setAllAxesList(int multiAxesListIndex) {
    if (!findInputManager() || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    const List<std::string> names = actionNames(*input, group.multiAxesStringIndex);
    group.axes.clear();
    for (int index = 0; index < names.count(); ++index)
        group.axes.add({.actionName = names[index],
                        .Name = names[index],
                        .axesStringIndex = index,
                        .axesStringList = names,
                        .multiAxesStringIndex = multiAxesListIndex});
    group.axesCount = group.axes.count();
    updateComponent();
}

void playerInputManager::updateCurrentInputValues() {
    for (multiAxes& group : multiAxesList) group.axesCount = group.axes.count();
    Log::info("Player Input Manager settings updated");
    updateComponent();
}

void playerInputManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
    updateComponent();
}

void playerInputManager::setAllActionsEnabledState(int multiAxesListIndex, bool state) {
    if (!multiAxesList.hasIndex(multiAxesListIndex)) return;
    for (Axes& action : multiAxesList[multiAxesListIndex].axes) action.actionEnabled = state;
    updateComponent();
}

void playerInputManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
    VLM_Utils::updateDirtyScene("Update Player Input Manager Values", Ref<SceneObject>(&object()));
}

}  // namespace Velmora
