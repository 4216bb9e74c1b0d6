#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// The character's scanner mode, which shows what the objects in view are.
class scannerSystem : public engine::Component {
public:
    bool scannerModeIsActivated = false;

    void disableScanner();
};

}  // namespace Velmora
