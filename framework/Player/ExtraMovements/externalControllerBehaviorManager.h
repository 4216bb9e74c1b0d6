#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Applies, by a movement behaviour's name, what starting and ending it does to the character's weapons, carried
/// melee weapons and input actions.
class externalControllerBehaviorManager : public engine::Component {
public:
    bool showDebugPrint = false;

    void setExternalControllerActive(const std::string& behaviorName);
    void setExternalControllerDeactive(const std::string& behaviorName);
};

}  // namespace Velmora
