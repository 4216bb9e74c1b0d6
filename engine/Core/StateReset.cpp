/*
 * Collects reset functions and runs them on demand.
 */
#include "engine/Core/StateReset.h"

#include <vector>

#include "engine/Core/Guard.h"

namespace engine {
namespace {

std::vector<void (*)()>& resets() {
    // Created on first use, so static StateReset objects can register whatever the initialisation
    // order across files.
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

StateReset::StateReset(void (*reset)()) {
    resets().push_back(reset);
}

void StateReset::runAll() {
    for (std::size_t index = 0; index < resets().size(); ++index) guarded(nullptr, "A reset", resets()[index]);
}

}  // namespace engine
