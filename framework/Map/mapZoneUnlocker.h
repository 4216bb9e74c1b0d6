#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Unlocks parts of the map when it is used, for instance by taking a map pickup.
class mapZoneUnlocker : public engine::Component {
public:
    void unlockMapZone();
};

}  // namespace Velmora
