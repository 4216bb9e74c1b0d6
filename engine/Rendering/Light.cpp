/*
 * Keeps the list of enabled lights: they join on enabling, leave on disabling, and a state reset
 * empties it.
 */
#include "engine/Rendering/Light.h"

#include "engine/Scene/Scene.h"

namespace engine {
namespace {

List<Ref<Light>> activeLights;

const StateReset reset([] { activeLights.clear(); });

}  // namespace

const List<Ref<Light>>& Light::active() {
    return activeLights;
}

void Light::onEnable() {
    activeLights.add(this);
}

void Light::onDisable() {
    activeLights.remove(this);
}

}  // namespace engine
