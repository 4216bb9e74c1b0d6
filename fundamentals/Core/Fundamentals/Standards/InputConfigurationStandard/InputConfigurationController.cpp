/*
 * Asks the manager once, for each input component of the layout, to overwrite its settings. A
 * template is looked up by the player index of the camera above and by two object names: the
 * component's own for the device and its parent's for the input. Renaming either object therefore
 * changes which template is found.
 */
#include "fundamentals/Core/Fundamentals/Standards/InputConfigurationStandard/InputConfigurationController.h"

#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Standards/InputComponentsStandard/InputComponentController.h"
#include "fundamentals/Core/Fundamentals/Standards/InputConfigurationStandard/ManagerInputController.h"
#include "fundamentals/Core/Fundamentals/Standards/PlayerCameraStandard/PlayerCameraController.h"

using namespace engine;

namespace Fundamentals {

void InputConfigurationController::onStart() {
    const int playerIndex = getComponentInParent<PlayerCameraController>()->PlayerIndex;
    const Ref<ManagerInputController> manager = ManagerInputController::Instance();
    for (const Ref<InputComponentController>& device : getComponentsInChildren<InputComponentController>()) {
        const std::string& inputName = device->transform().parent()->object().name();
        const std::string& deviceName = device->object().name();
        // A scene without a manager has no templates, and every device keeps its own settings.
        const bool applied = manager && manager->ApplyInputConfiguration(*device, playerIndex, inputName, deviceName);
        // A touchscreen device without a template is passed over silently. Without a manager,
        // every other device is logged.
        if (!applied && deviceName != "Touchscreen")
            Log::debug("Input config not found! playerIndex = {} input name = {} device name = {}", playerIndex,
                       inputName, deviceName);
    }
}

}  // namespace Fundamentals
