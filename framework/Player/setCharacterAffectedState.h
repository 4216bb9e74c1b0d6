#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Puts a configured affected state on whatever character it is handed, such as the one that a trigger or a hit
/// detected.
class setCharacterAffectedState : public engine::Component {
public:
    bool affectStateEnabled = true;
    std::string characterStateAffectedName;
    float stateDuration = 0;  ///< Seconds.
    float stateAmount = 0;

    void checkObjectDetected(Ref<SceneObject> detected);
};

}  // namespace Velmora
