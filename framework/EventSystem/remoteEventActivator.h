#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Fires one remote event, or a sequence of them, on one object: the one it is given or configured with, or the main
/// player.
class remoteEventActivator : public engine::Component {
public:
    /// One remote call with its argument.
    struct removeEventInfo {
        std::string Name;  ///< A label only.
        std::string remoteEventToCall;
        bool useAmount = false;
        float amountValue = 0;
        bool useBool = false;
        bool boolValue = false;
        bool useGameObject = false;
        Ref<SceneObject> gameObjectToUse;
        bool useTransform = false;
        Ref<Transform> transformToUse;
    };

    std::string remoteEventToCall;
    bool useAmount = false;
    float amountValue = 0;
    bool useBool = false;
    bool boolValue = false;
    bool useGameObject = false;
    Ref<SceneObject> gameObjectToUse;
    bool useTransform = false;
    Ref<Transform> transformToUse;

    bool useRemoveEventInfoList = false;  ///< Fire the sequence instead of the single call.
    bool useSameRemoteEvenToCall = true;  ///< Every entry of the sequence fires `remoteEventToCall`.
    List<removeEventInfo> removeEventInfoList;

    bool assignObjectManually = false;
    Ref<SceneObject> objectToAssign;
    bool searchPlayerOnSceneIfNotAssigned = false;

    Ref<SceneObject> currentObjectToCall;
    removeEventInfo currentEventInfo;

    void callRemoteEvent(Ref<SceneObject> objectToCall);
    void callEvent();
    void setObjectToCall(Ref<SceneObject> objectToCall);
    void findPlayerOnScene();

    /// Fires `eventName` with the first argument whose switch is on, in the order amount, bool, object, transform, and
    /// without one when none is.
    static void fireWithArgument(remoteEventSystem& target, const std::string& eventName,
                                 const removeEventInfo& argument);
    /// Fires each entry, under its own name or all under `sameName` when `useSameName`.
    static void fireSequence(remoteEventSystem& target, const List<removeEventInfo>& sequence, bool useSameName,
                             const std::string& sameName);

private:
    removeEventInfo singleCall() const;
};

}  // namespace Velmora
