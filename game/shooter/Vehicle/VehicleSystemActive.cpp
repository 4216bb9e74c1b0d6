/*
 * Each enabling makes a fresh camera from the template, so nothing set on the last copy carries
 * over.
 */
#include "game/shooter/Vehicle/VehicleSystemActive.h"

#include "engine/Scene/Scene.h"

using namespace engine;

namespace Brackwater {

void VehicleSystemActive::onEnable() {
    vccObj = instantiate(vehicleCameraTemplate, {.parent = transform()});
}

void VehicleSystemActive::onDisable() {
    destroy(vccObj);
}

}  // namespace Brackwater
