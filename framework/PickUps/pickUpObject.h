#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A pickup in the world, of one of several kinds.
class pickUpObject : public engine::Component {
public:
    int amount = 0;  ///< Units that it holds.
    bool ignoreExamineObjectBeforeStoreEnabled = false;  ///< Store it without the examine step.

    /// Prepares the pickup.
    void getComponents();
    /// As if the character had entered its trigger.
    void checkTriggerInfoByGameObject(Ref<SceneObject> character);
    /// Takes the character as the one that picks it up.
    void setCurrentUser(Ref<SceneObject> character);

    // Built with pick-ups.
    /// Switches on the trigger through which a character picks it up.
    void activateObjectTrigger();
};

}  // namespace Velmora
