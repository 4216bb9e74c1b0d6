/*
 * Keeps the enabled environments in the order in which they were enabled. The last is the current
 * one, so disabling it brings back the one before.
 */
#include "engine/Rendering/Environment.h"

#include "engine/Scene/Scene.h"

namespace engine {
namespace {

List<Ref<Environment>> activeEnvironments;

const StateReset reset([] { activeEnvironments.clear(); });

}  // namespace

Ref<Environment> Environment::current() {
    return activeEnvironments.empty() ? nullptr : activeEnvironments.back();
}

void Environment::onEnable() {
    activeEnvironments.add(this);
}

void Environment::onDisable() {
    activeEnvironments.remove(this);
}

}  // namespace engine
