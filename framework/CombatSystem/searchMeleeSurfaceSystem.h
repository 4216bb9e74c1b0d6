#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

class grabbedObjectMeleeAttackSystem;
class materialsZoneSystem;

/// Finds the surface under the character, or the hidden surfaces near it, when a weapon strikes the ground, and reports
/// it to the character's melee attack component for the sound, the particles and the surface's events. It can also set
/// off the harvest of nearby material zones. Its operations are bound to the events of attacks or animations.
class searchMeleeSurfaceSystem : public engine::Component {
public:
    bool searchSurfaceEnabled = true;  ///< Off, nothing is reported.
    engine::LayerMask layerToCheck;
    float raycastDistance = 2;  ///< Metres of each probe.
    Ref<Transform> playerTransform;  ///< The character.
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";  ///< Reported when nothing named is found.
    float maxDistanceToHiddenSurfaces = 3;  ///< Metres.

    // Material zones.
    bool checkForMaterialsZoneToExtract = false;
    float maxDetectionDistanceToExtract = 10;  ///< Metres.
    bool useMaxMaterialZonesToExtractAtSameTime = false;
    int maxMaterialZonesToExtractAtSameTime = 0;

    bool showDebugPrint = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;

    // The last request.
    Ref<SceneObject> lastSurfaceDetected;
    Vec3 attackPosition;  ///< Zero when nothing was hit.
    Vec3 attackNormal;
    List<Ref<materialsZoneSystem>> materialsZoneSystemLocatedList;

    /// Casts down from above the character.
    void checkSurfaceDown() { checkSurfaceType(true); }
    /// Looks for the hidden surfaces in reach.
    void checkHiddenSurfacesDown() { checkSurfaceType(false); }
    void checkSurfaceType(bool checkByRaycast);
    /// Reports `lastSurfaceDetected` to the melee attack component.
    void checkSurface();

private:
    void checkSurfaceByRaycast();
    void checkHiddenSurfaces();
    void checkMaterialZonesToExtract();
};

}  // namespace Velmora
