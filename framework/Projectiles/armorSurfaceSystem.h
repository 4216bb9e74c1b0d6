#pragma once

#include "framework/Framework.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace Velmora {

class projectileSystem;

/// A trigger volume on the layer "Armor Surface" (a blocking blade, a force-field shield). While active, deflectable
/// projectiles that enter it are captured and held; a throw sends them all back, at their previous owners or ahead
/// of the character.
class armorSurfaceSystem : public engine::Component {
public:
    bool armorActive = true;  ///< Captures projectiles.
    Ref<SceneObject> armorOwner;  ///< New owner of returned projectiles; its own object unless set.
    bool useMinAngleToReturnProjectileToOwner = false;
    float minAngleToReturnProjectileToOwner = 0;  ///< Degrees.
    bool throwProjectilesToPreviousOwnerEnabled = true;  ///< `throwProjectilesStored` aims at the previous owners.
    bool useNewDamageLayerOnReturnProjectiles = false;
    LayerMask newDamageLayerOnReturnProjectiles;
    bool setUseCustomIgnoreTagsOnReturnProjectilesState = false;
    bool useCustomIgnoreTagsOnReturnProjectilesState = false;
    List<std::string> customTagsToIgnoreOnReturnProjectilesList;
    List<Ref<projectileSystem>> projectilesStored;  ///< In capture order.
    bool returnProjectilesOnContact = false;
    CallbackList<> eventToReturnProjectilesOnContact;  ///< At each capture.
    bool useEventOnDeflectProjectilesActivated = false;
    CallbackList<> eventOnDeflectProjectilesActivated;  ///< When a throw ahead starts.
    Ref<engine::BoxCollider> mainCollider;  ///< The capture volume.

    /// From the impact pipeline.
    void addProjectile(Ref<projectileSystem> projectile);
    /// Returns every projectile toward the point.
    void throwProjectilesStored(Vec3 targetPoint);
    /// Returns every projectile ahead of the character. The camera is not used.
    void throwProjectilesStoredCheckingDirection(Ref<Transform> character, Ref<Transform> cameraTransform);
    bool thereAreProjectilesStored() const;
    bool isArmorEnabled() const;
    void setNewArmorOwner(Ref<SceneObject> owner);
    /// Also cancels a pending timed change.
    void setArmorActiveState(bool state);
    /// Holds `stateBefore` for `delay` seconds, then `stateAfter`; nothing on an inactive object.
    void setEnableArmorSurfaceStateWithDuration(float delay, bool stateBefore, bool stateAfter);
    void stopEnableArmorSurfaceStateWithDuration();
    void setTriggerScaleValues(Vec3 center, Vec3 size);

protected:
    void onCreate() override;

private:
    Routine holdArmorStateForDuration(float delay, bool stateBefore, bool stateAfter);

    bool armorStateChangePending = false;
    RoutineHandle armorStateChange;
};

}  // namespace Velmora
