#pragma once

// Scene setup shared by the two holders of action lists, a player's `playerInputManager` and a ridden object's
// `inputActionManager`: their groups and actions point into the scene's binding table by index, and these keep the
// indices in step with the table's names. The two keep records of their own types, which have these fields in common.

#include <string>

#include "engine/Core/List.h"
#include "engine/Core/Log.h"

namespace Velmora {

class inputManager;

namespace actionLists {

std::string upperCased(std::string text);
/// The names of the table's binding groups, in order.
engine::List<std::string> groupNames(const inputManager& input);
/// The names of the actions of one binding group; none when there is no such group.
engine::List<std::string> actionNames(const inputManager& input, int groupIndex);

/// Names an action after the binding that its index picks, or warns that it points at nothing.
template <class Action>
void setActionNameFromIndex(Action& action) {
    engine::Log::debug("{}", action.axesStringIndex);
    if (action.axesStringIndex < 0) {
        engine::Log::warning(
            "WARNING: Action no properly configured, make sure the Multi Axes exist on the Input Manager and "
            "inside of it,there is an action configured for this current element");
        return;
    }
    if (action.axesStringList.hasIndex(action.axesStringIndex))
        action.actionName = action.axesStringList[action.axesStringIndex];
}

/// Points a group at the binding group of its name, or at nothing with a warning.
template <class Group>
void matchGroup(Group& group, engine::List<std::string> names) {
    group.multiAxesStringList = std::move(names);
    const int found = group.multiAxesStringList.indexOf(group.axesName);
    if (found >= 0)
        engine::Log::debug("{}{}{}", upperCased(group.axesName),
                           found == group.multiAxesStringIndex ? " keeps the same index " : " updated with index ",
                           found);
    else
        engine::Log::warning(
            "WARNING: Multi axes called {} hasn't been found, make sure to configure a multi axes with "
            "that name in the main input manager",
            upperCased(group.axesName));
    group.multiAxesStringIndex = found;
}

/// Points an action at the binding of its name among `names`, or at nothing with a warning; answers the index.
template <class Action>
int matchAction(Action& action, const engine::List<std::string>& names) {
    action.axesStringList = names;
    const int found = names.indexOf(action.Name);
    if (found >= 0)
        engine::Log::debug("{}{}{}", upperCased(action.actionName),
                           found == action.axesStringIndex ? " keeps the same index " : " updated with index ", found);
    else
        engine::Log::warning(
            "WARNING: Action called {} hasn't been found, make sure to configure an action with that name "
            "in the main input manager",
            upperCased(action.Name));
    action.axesStringIndex = found;
    return found;
}

}  // namespace actionLists
}  // namespace Velmora
