#pragma once

#include <string>

#include "engine/Content/Content.h"
#include "framework/Input/inputActionManager.h"
#include "framework/Vehicles/vehicleHUDManager.h"
#include "tests/Support/EngineTest.h"

namespace Velmora {

/// A scene of text with one vehicle of the framework, its kind, hub and input found, run for a few frames. Each
/// test file writes its own scene; `getIn` seats a driver nobody sees and turns the engine on, `give` holds the
/// movement axes.
template <class Kind>
class VehicleYardTest : public engine::EngineTest {
protected:
    explicit VehicleYardTest(const std::string& scene, int startFrames = 2)
        : stage((engine::loadProject(), engine::spawnFromText(scene))) {
        runFrames(startFrames);
    }

    Ref<SceneObject> stage;
    Kind& vehicle = *engine::findComponent<Kind>();
    vehicleHUDManager& hub = *engine::findComponent<vehicleHUDManager>();
    inputActionManager& input = *engine::findComponent<inputActionManager>();

    void getIn() {
        hub.setPassengerState(true);
        if (!vehicle.isTurnedOn) vehicle.turnOnOrOff(true, false);
    }
    void give(Vec2 axes) { input.overrideInputValues(axes, 0, 0, true); }
};

}  // namespace Velmora
