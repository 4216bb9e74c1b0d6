#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Turns an AI character to another faction and makes it a friend of the player: it takes the new faction and tag,
/// forgets its enemies, searches for targets anew and follows its new partner.
class brainwashAIState : public engine::Component {
public:
    Ref<SceneObject> currentCharacter;  ///< The AI to turn.
    std::string factionToConfigure = "Friend Soldiers";
    std::string newTag = "friend";
    bool setNewName = false;
    std::string newName;  ///< Its new display name, when not empty.
    bool AIIsFriend = false;  ///< The name is its ally name, else its enemy name.
    bool followPartnerOnTriggerEnabled = true;
    bool setPlayerAsPartner = true;
    Ref<SceneObject> newPartner;  ///< Usually the player.
    bool useRemoteEvents = false;
    List<std::string> remoteEventNameList;  ///< Called on the character's own remote events.

    void activateState();
    void setNewPartner(Ref<SceneObject> partner);
};

}  // namespace Velmora
