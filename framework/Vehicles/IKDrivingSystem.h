#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Seats a driver in a vehicle, with the hands and feet on its controls.
class IKDrivingSystem : public engine::Component {
public:
    /// The vehicle seats this player when it starts, without looking for a starting player itself.
    void setPlayerToStartGameOnThisVehicle(Ref<SceneObject> player);

    bool canBeDrivenRemotely = false;  ///< A player may drive it from a distance.
    /// Makes the player the driver through its device list, as if it had used the vehicle.
    void setDriverExternally(Ref<SceneObject> player);
    /// Stops the seat's movement of that rig's main camera.
    void stopCameraTranslationByPlayerCamera(Ref<playerCamera> camera);
    /// Moves that rig's main camera into the vehicle's view (true) or back out of it.
    void checkCameraTranslationByPlayerCamera(bool state, Ref<playerCamera> camera);
};

}  // namespace Velmora
