/*
 * Answers the names in the binding table as plain lists, in table order, so that a position in a
 * list is also the index of that group or action in the table.
 */
#include "framework/Input/actionListAuthoring.h"

#include "framework/Input/inputManager.h"

namespace Velmora::actionLists {

using namespace engine;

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
    // A group index of -1, left by a failed match, gives an empty list.
    if (input.multiAxesList.hasIndex(groupIndex))
        for (const auto& action : input.multiAxesList[groupIndex].axes) names.add(action.Name);
    return names;
}

}  // namespace Velmora::actionLists
