// Scene setup of a player's actions: they point into the scene's binding table by index, and these operations keep
// the indices in step with the table's names.

#include "engine/Scene/Scene.h"
#include "framework/Input/actionListAuthoring.h"
#include "framework/Input/playerInputManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

using actionLists::actionNames;
using actionLists::groupNames;

void playerInputManager::addNewAxes() {
    if (!findInputManager()) return;
    multiAxesList.add({.multiAxesStringList = groupNames(*input)});
    updateComponent();
}

void playerInputManager::addNewAction(int multiAxesIndex) {
    if (!findInputManager() || !multiAxesList.hasIndex(multiAxesIndex)) return;
    multiAxes& group = multiAxesList[multiAxesIndex];
    // Two indices meet here: the names are looked up by the group's own index into the binding
    // table, while the new action stores the group's position in multiAxesList.
    group.axes.add(
        {.axesStringList = actionNames(*input, group.multiAxesStringIndex), .multiAxesStringIndex = multiAxesIndex});
    // axesCount is a stored copy of the list's size, so a change to axes has to be followed by
    // this line.
    group.axesCount = group.axes.count();
    updateComponent();
}

void playerInputManager::setAxesActionName(int multiAxesIndex, int axesIndex) {
    // The group index is tested first because the second test already indexes the list with it.
    if (!multiAxesList.hasIndex(multiAxesIndex) || !multiAxesList[multiAxesIndex].axes.hasIndex(axesIndex)) return;
    actionLists::setActionNameFromIndex(multiAxesList[multiAxesIndex].axes[axesIndex]);
    updateComponent();
}

void playerInputManager::updateMultiAxesList() {
    if (!findInputManager()) return;
    for (multiAxes& group : multiAxesList) {
        actionLists::matchGroup(group, groupNames(*input));
        group.axesCount = group.axes.count();
    }
    updateComponent();
}

void playerInputManager::updateAxesList(int multiAxesListIndex) {
    if (!findInputManager() || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    // The lookup goes through the group's own index into the table, so that index has to be right
    // before the actions are matched.
    const List<std::string> names = actionNames(*input, group.multiAxesStringIndex);
    for (Axes& action : group.axes) actionLists::matchAction(action, names);
    group.axesCount = group.axes.count();
    updateComponent();
}

void playerInputManager::setAllAxesList(int multiAxesListIndex) {
    if (!findInputManager() || !multiAxesList.hasIndex(multiAxesListIndex)) return;
    multiAxes& group = multiAxesList[multiAxesListIndex];
    const List<std::string> names = actionNames(*input, group.multiAxesStringIndex);
    // The actions are rebuilt from the table, so settings made on the old ones, such as
    // actionEnabled, are lost. Names {Jump, Fire} give two actions with axesStringIndex 0 and 1
    // and an axesCount of 2; an empty list leaves the group without actions.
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
    Log::debug("Player Input Manager settings updated");
    updateComponent();
}

// Switches whole groups and leaves actionEnabled of their actions as it is;
// setAllActionsEnabledState does the reverse for one group.
void playerInputManager::setMultiAxesEnabledState(bool state) {
    for (multiAxes& group : multiAxesList) group.currentlyActive = state;
    updateComponent();
}

void playerInputManager::setAllActionsEnabledState(int multiAxesListIndex, bool state) {
    if (!multiAxesList.hasIndex(multiAxesListIndex)) return;
    for (Axes& action : multiAxesList[multiAxesListIndex].axes) action.actionEnabled = state;
    updateComponent();
}

// The operations above end here once they have changed data, so an early return on a bad index or
// a missing input manager reports no change.
void playerInputManager::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(this));
    VLM_Utils::updateDirtyScene("Update Player Input Manager Values", Ref<SceneObject>(&object()));
}

}  // namespace Velmora
