#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The devices in a character's reach: it chooses one, shows the prompt and uses it by message.
class usingDevicesSystem : public engine::Component {
public:
    bool useMinDistanceToUseDevices = false;  ///< Devices are used only from close by.

    /// Empties the devices in reach, and their icons.
    void clearDeviceList();
    /// Unless it is on the ignore list.
    void addDeviceToList(Ref<SceneObject> device);
    void updateClosestDeviceList();
    void useCurrentDevice(Ref<SceneObject> device);
};

}  // namespace Velmora
