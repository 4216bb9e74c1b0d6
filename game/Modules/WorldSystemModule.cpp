/*
 * Stores what is built under a string id and keeps a count per construct group, where the group id
 * is the index into the list. Changes stay in the state; no method here saves them.
 */
#include "game/Modules/WorldSystemModule.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Quillmark {

void WorldSystemModule::SetWorldSystemInfo(const std::string& id, DataGameObjects dataGameObjects) {
    state.WorldSystemInfo[id] = std::move(dataGameObjects);
}

bool WorldSystemModule::TryGetWorldSystemInfo(const std::string& id, DataGameObjects& dataGameObjects) const {
    const auto found = state.WorldSystemInfo.find(id);
    if (found == state.WorldSystemInfo.end()) return false;
    // Reached only on success, so a failed lookup leaves the caller's object as it was.
    dataGameObjects = found->second;
    return true;
}

int WorldSystemModule::GetMaxConstruct(int id) const {
    // The empty list is tested first, so asking before any group exists gives 0 without logging an
    // error.
    return !state.MaxConstructs.empty() && knowsGroup(id) ? state.MaxConstructs[id] : 0;
}

void WorldSystemModule::AddMaxConstruct(int id) {
    if (knowsGroup(id) && state.MaxConstructs[id] < std::numeric_limits<int>::max()) ++state.MaxConstructs[id];
}

bool WorldSystemModule::RemoveMaxConstruct(int id) {
    if (!knowsGroup(id)) return false;
    // Raising the count to at least 1 before subtracting gives the floor: 3 becomes 2, and 0
    // becomes 1 and then 0 again.
    state.MaxConstructs[id] = std::max(state.MaxConstructs[id], 1) - 1;
    return true;
}

bool WorldSystemModule::knowsGroup(int id) const {
    if (!state.MaxConstructs.hasIndex(id)) Log::error("There is no construct group {}", id);
    return state.MaxConstructs.hasIndex(id);
}

}  // namespace Quillmark
