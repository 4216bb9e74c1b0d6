#pragma once

#include <string>

#include "framework/Framework.h"

namespace Velmora {

/// The kind of surface that an object is to blows, thrown weapons and arrows, and how it reacts to them: its events,
/// the remote events it calls, whether a thrown weapon sticks in it and where a teleport to that weapon ends. On a
/// character or vehicle root it speaks for every part of it that has no info of its own.
class meleeAttackSurfaceInfo : public engine::Component {
public:
    bool surfaceEnabled = true;  ///< Off, the surface gives no name and raises nothing.
    std::string surfaceName;  ///< Matched against the surface records of weapons and arrows.
    std::string originalSurfaceName;  ///< `surfaceName` as it was at creation.
    bool ignoreSurfaceActive = false;  ///< Muted for a while, its settings kept.

    // A thrown weapon that lands here.
    bool useOffsetTransformOnWeaponThrow = false;
    Ref<Transform> offsetTransformOnWeaponThrow;  ///< Where a teleport to the weapon ends.
    bool useOffsetDistanceOnWeaponThrow = false;
    float offsetDistanceOnWeaponThrow = 0;  ///< Metres short of the point that the teleport stops.
    bool disableInstaTeleportOnThisSurface = false;  ///< No quick throw-and-teleport onto it.
    bool setAttachMeleeWeaponOnSurfaceValue = false;  ///< `attachMeleeWeaponOnSurfaceValue` decides whether it sticks.
    bool attachMeleeWeaponOnSurfaceValue = false;

    // Weapon wear on hits here.
    bool ignoreDurability = false;
    float extraDurabilityMultiplier = 0;

    // Events.
    bool useEventOnSurfaceDetected = false;
    CallbackList<> eventOnSurfaceDeteceted;  ///< Every detection.
    bool useEventOnThrowWeapon = false;
    CallbackList<> eventOnThrowWeapon;  ///< A thrown weapon landed here.
    bool useEventOnReturnWeapon = false;
    CallbackList<> eventOnReturnWeapon;  ///< A weapon stuck here is recalled.
    bool useRemoteEvent = false;
    List<std::string> remoteEventNameList;  ///< Called on this object, those the striking weapon allows.
    bool useRemoteEventOnWeapon = false;
    List<std::string> remoteEventOnWeaponNameList;  ///< Called on the striking weapon.

    bool showDebugPrint = false;

    std::string getSurfaceName() const { return surfaceName; }
    bool isSurfaceEnabled() const { return surfaceEnabled && !ignoreSurfaceActive; }
    void setNewSurfaceName(const std::string& newName) { surfaceName = newName; }
    void setOriginalSurfaceName() { surfaceName = originalSurfaceName; }
    void setIgnoreSurfaceActiveState(bool state);
    void setUseRemoteEventState(bool state) { useRemoteEvent = state; }
    void setUseRemoteEventOnWeaponState(bool state) { useRemoteEventOnWeapon = state; }

    void checkEventOnSurfaceDetected();
    void checkEventOnThrowWeapon();
    void checkEventOnReturnWeapon();

    /// The info that speaks for `object`: its own, or else that of its character or vehicle root. Unset without one.
    static Ref<meleeAttackSurfaceInfo> findFor(Ref<SceneObject> object);

protected:
    void onCreate() override;
};

}  // namespace Velmora
