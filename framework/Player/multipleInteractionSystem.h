#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// One named interaction of an object that offers several.
struct interactionInfo {
    std::string Name;  ///< Compared exactly.
    bool interactionEnabled = true;
    Ref<SceneObject> interactionObject;  ///< For the author; nothing reads it.
    bool removeDeviceFromUsingDeviceSystemOnUse = false;  ///< The character drops the object from its devices after it.
    bool disableDeviceTrigger = false;  ///< After it the object stops being a device.
    CallbackList<> eventOnInteraction;
    CallbackList<Ref<SceneObject>> eventToSendCharacter;
    bool useRemoteEventsOnCharacter = false;
    List<std::string> remoteEventNameList;
};

/// An object that offers several actions at once, each on an input of its own: the character's device use asks it to
/// fire the interactions that the pressed input names.
class multipleInteractionSystem : public engine::Component {
public:
    bool interactionEnabled = true;
    std::string playerTag = "Player";  ///< Of the characters that its trigger records.
    List<interactionInfo> interactionInfoList;  ///< In priority order.
    bool showDebugPrint = false;
    bool interactionPauseActive = false;  ///< Interactions are held.
    List<Ref<SceneObject>> playerList;  ///< The characters inside the trigger.
    Ref<SceneObject> mainInteractionObject;  ///< The object that characters list as the device.
    Ref<engine::Collider> mainCollider;  ///< The trigger.

    /// Fires the first enabled interaction whose name is in the list.
    void activateInteraction(const List<std::string>& typeNameList, Ref<SceneObject> character);
    void enableOrDisableInteraction(bool state);
    void setInteractionPauseActiveState(bool state) { interactionPauseActive = state; }
    void removeDeviceFromPlayerList();
    void setMainColliderEnabledState(bool state);

protected:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void dropFromDevicesOf(Ref<SceneObject> character);
};

}  // namespace Velmora
