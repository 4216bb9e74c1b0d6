#pragma once

#include "framework/Framework.h"

namespace Velmora {

/// Lists the parts of a weapon model that a pickup built from the weapon should not keep: sights, hands, lights.
class weaponPartstToRemoveOnPickupCreation : public engine::Component {
public:
    List<Ref<SceneObject>> objectListToRemove;

    /// Destroys at once every listed part that is still there, and empties the list.
    void removeWeaponObjects();
};

}  // namespace Velmora
