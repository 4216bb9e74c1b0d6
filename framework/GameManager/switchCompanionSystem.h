#pragma once

#include "framework/Framework.h"

namespace Velmora {

class friendListManager;
class playerCharactersManager;

/// Switches the human to the next character of the registry when its input action fires.
class switchCompanionSystem : public engine::Component {
public:
    bool switchCompanionEnabled = true;
    CallbackList<> eventToSetCharacterAsAI;
    CallbackList<> eventToSetCharacterAsPlayer;
    Ref<playerController> playerControllerManager;
    Ref<playerCharactersManager> mainPlayerCharactersManager;
    Ref<friendListManager> mainfriendListManager;

    void inputSwitchToNextCharacter();
    void activateEventToSetCharacterAsPlayer() { eventToSetCharacterAsPlayer(); }
    void activateEventToSetCharacterAsAI() { eventToSetCharacterAsAI(); }
};

}  // namespace Velmora
