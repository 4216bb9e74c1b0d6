#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// Switches a character handed to it into a named alternative body, or back to its own body. Bind it to a trigger
/// or an event.
class setCustomCharacterStateTriggerSystem : public engine::Component {
public:
    bool triggerEnabled = true;
    bool setRegularCharacter = false;  ///< Return to the own body instead of switching.
    std::string customCharacterNameToConfigure;

    void checkCustomCharacterToActivate(Ref<SceneObject> character);
};

}  // namespace Velmora
