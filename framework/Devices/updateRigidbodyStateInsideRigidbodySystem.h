#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Lets characters and loose bodies ride inside a moving body, such as a vehicle's cabin or a ship's deck: a trigger
/// on the moving body collects what enters it. A vehicle ignores its collisions with what it carries.
class updateRigidbodyStateInsideRigidbodySystem : public engine::Component {
public:
    bool detectObjectsEnabled = true;
    bool objectsOnList = false;  ///< At least one body is carried.
    List<Ref<SceneObject>> gameObjectList;  ///< The carried bodies.

    // Built with the carried bodies.
    bool checkIfObjectOnList(Ref<SceneObject> objectToCheck) const { return gameObjectList.contains(objectToCheck); }
};

}  // namespace Velmora
