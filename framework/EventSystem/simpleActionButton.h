#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A device that sends one method name to one object.
class simpleActionButton : public engine::Component {
public:
    std::string functionName;
    Ref<SceneObject> objectToActive;

    void activateDevice();
};

}  // namespace Velmora
