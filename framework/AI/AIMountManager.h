#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// Keeps one AI-controlled mount of the player (any character with a movement controller) and calls it over: by a
/// named remote event when it is near, or by putting it beside the player when it is farther away.
class AIMountManager : public engine::Component {
public:
    bool mountManagerEnabled = true;
    std::string remoteEventToCallAIMount = "Set Player As Target For Mount AI";
    std::string remoteEventToAssignAIMount = "Assign Player To Mount AI";
    float minDistanceToCallAIMount = 20;  ///< Metres below which the mount is called to come.
    float minDistanceToTeleportAIMount = 100;  ///< Metres below which a farther mount is put beside the player.
    LayerMask layerToTeleportRaycast;  ///< Ground for the teleport ray.
    float raycastDistance = 0;  ///< Metres.
    CallbackList<> eventOnCallAIMount;
    CallbackList<> eventOnTeleportAIMountBefore;
    CallbackList<> eventOnTeleportAIMountAfter;
    bool showDebugPrint = false;
    Ref<Transform> teleportAIMountTargetTransform;  ///< Where, and turned how, a teleported mount is put.
    Ref<Transform> playerTransform;

    // The assigned mount.
    bool currentMountAssigned = false;
    Ref<SceneObject> currentMountObject;
    Ref<Transform> currentMountTransform;
    Ref<playerController> mountPlayerController;
    Ref<remoteEventSystem> currentRemoteEventSystem;
    float lastTimeAIMountAssigned = 0;  ///< Game seconds.

    void assignCurrentMountObject(Ref<SceneObject> newMount);
    void removeCurrentMountObject();
    void callCurrentMount();

private:
    Routine assignMountLater(Ref<SceneObject> newMount);
    void teleportMount();
    void fireOnMount(const std::string& eventName);

    RoutineHandle assigning;
};

}  // namespace Velmora
