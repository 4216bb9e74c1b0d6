#pragma once

#include <string>

#include "engine/Scene/Routine.h"
#include "framework/Framework.h"

namespace engine {
class ClipPlayer;
class WorldLabel;
}  // namespace engine

namespace Velmora {

class electronicDevice;
class usingDevicesSystem;

/// A usable device that hands out a new object each time it is used, from an optional stock. It opens, waits for
/// the object to be taken out of its trigger, closes, and stays shut once the stock is spent.
class objectDistributorSystem : public engine::Component {
public:
    bool distributorEnabled = true;
    Ref<SceneObject> objectToSpawn;  ///< The template.
    bool useSpawnLimit = false;
    int spawnLimit = 0;
    int currentUnitsAmount = 0;  ///< The stock left.
    bool useUnitsText = false;
    Ref<engine::WorldLabel> unitsText;  ///< Shows the stock.
    Ref<Transform> positionToSpawn;
    std::string animationName;  ///< The open and close clip.
    Ref<engine::ClipPlayer> mainAnimation;
    CallbackList<> eventOnOpenDistributor;
    CallbackList<> eventOnCloseDistributor;
    CallbackList<> eventOnEmptyUnits;
    bool useEventOnObjectInstatiated = false;
    CallbackList<Ref<SceneObject>> evenOnObjectInstantiated;  ///< Given the new object.
    Ref<engine::Collider> mainCollider;  ///< Through which the device is used.
    Ref<electronicDevice> electronicDeviceManager;

    // Runtime state.
    Ref<SceneObject> currentObjectSpawned;
    bool objectSpawned = false;
    Ref<SceneObject> currentPlayer;
    Ref<usingDevicesSystem> usingDevicesManager;

    void onCreate() override;
    void onTriggerExit(engine::Collider& other) override;

    void spawnObject();
    void stopDistributorCoroutine();
    void removeDeviceFromList();

private:
    Routine openAndSpawn();
    Routine closeAfterTaken();
    void showUnits();

    engine::RoutineHandle distributorRoutine;
};

}  // namespace Velmora
