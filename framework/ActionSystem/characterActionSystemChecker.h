#pragma once

#include "framework/Framework.h"

namespace Velmora {

class playerActionSystem;

/// Plays the action offered to a character at once when its step is one of a list, without waiting for a button.
class characterActionSystemChecker : public engine::Component {
public:
    bool actionSystemCheckerEnabled = true;
    List<std::string> actionsToPlayAutomaticallyList;  ///< Step names.
    bool showDebugPrint = false;
    Ref<playerActionSystem> mainPlayerActionSystem;

    void checkToPlayActionAutomatically();
};

}  // namespace Velmora
