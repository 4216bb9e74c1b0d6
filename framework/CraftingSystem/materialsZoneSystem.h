#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// A deposit of materials that empties as it is harvested and can refill after a while.
class materialsZoneSystem : public engine::Component {
public:
    bool materialsZoneEnabled = true;
    bool canBeExtractedByExternalElementsEnabled = false;  ///< Melee strikes near it can harvest it.
    bool materialsZoneEmpty = false;
    bool materialsZoneFull = true;  ///< Nothing taken since the last refill.

    // Built with the harvest of materials.
    /// Spawns one extraction of each material left as pickups around the zone.
    void checkMaterialZoneToExtractExternally();
    /// Full refills the zone.
    void setMaterialsZoneFullState(bool state);
};

}  // namespace Velmora
