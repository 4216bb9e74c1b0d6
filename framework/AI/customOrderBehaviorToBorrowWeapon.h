#pragma once

#include "engine/Physics/Rigidbody.h"
#include "framework/AI/customOrderBehavior.h"

namespace Velmora {

/// Makes the friend drop the weapon in its hands, a drawn fire weapon or a carried melee weapon, and throws it to
/// whoever gave the order, who may pick it up at once.
class customOrderBehaviorToBorrowWeapon : public customOrderBehavior {
public:
    engine::ForceMode dropForceMode = engine::ForceMode::Force;  ///< How the push toward the owner is applied.
    float extraForceAmount = 5;  ///< The push's strength.
    bool useParableSpeed = false;  ///< Throws it on an arc to the owner instead.
    bool pickWeaponDirectlyOnPlayer = false;  ///< The owner picks it up at once.

    void activateOrder(Ref<Transform> character, Ref<Transform> orderOwner) override;
    using customOrderBehavior::activateOrder;

private:
    /// What the friend just let go of, or none when it had nothing or its drop was refused.
    Ref<SceneObject> dropWeaponInHands(playerComponentsManager& friendComponents);
    void throwToOwner(SceneObject& weapon, Transform& character, Transform& orderOwner) const;
    static void pickUpOnOwner(SceneObject& weapon, Transform& orderOwner);
};

}  // namespace Velmora
