/*
 * Looks up an avatar's inputs by name through a map that is built on first use, and announces when
 * a player takes or leaves the avatar. The map shares its records with the authored list, so a
 * value written through either is seen through both.
 */
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Fundamentals {

InputMap::InputMap(const List<InputEntry>& entries) {
    for (const InputEntry& entry : entries) {
        if (contains(entry.key)) throw Error(fmt::format("two inputs are named \"{}\"", entry.key));
        ordered.add(entry);
    }
}

Shared<VirtualInputComponent> InputMap::find(std::string_view name) const {
    for (const InputEntry& entry : ordered)
        if (entry.key == name) return entry.value;
    return nullptr;
}

VirtualInputComponent& InputMap::at(std::string_view name) const {
    const Shared<VirtualInputComponent> found = find(name);
    if (!found) throw Error(fmt::format("there is no input named \"{}\"", name));
    // The reference outlives `found`, because the entry in `ordered` holds the record too.
    return *found;
}

const InputMap& AvatarOverallInput::inputs() {
    // When the constructor throws, the map stays unset and the next call tries again.
    if (!inputsMap) inputsMap = InputMap(Inputs);
    return *inputsMap;
}

void AvatarOverallInput::SetHasPlayer(bool value) {
    if (value == hasPlayer) return;

    if (value)
        OnPlayerEnter();
    else
        OnPlayerExit();
    hasPlayer = value;
}

}  // namespace Fundamentals
