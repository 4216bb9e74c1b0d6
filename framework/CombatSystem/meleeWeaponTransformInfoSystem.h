#pragma once

#include "engine/Core/Asset.h"
#include "framework/Framework.h"
#include "framework/Weapons/weaponTransformInfoSystem.h"

namespace Velmora {

class grabbedObjectMeleeAttackSystem;
class meleeWeaponsGrabbedManager;

/// A melee weapon pose kept outside the scene, so that it survives the end of play.
class meleeWeaponTransformData : public engine::Asset {
public:
    std::string meleeWeaponName;  ///< The per-weapon settings name or the weapon name that the pose belongs to.
    objectTransformInfo mainObjectTransformInfo;  ///< Local position and rotation.
};

/// Lets a designer set up melee weapons while the game runs: adjusts the local pose of the weapon in the hand, or of
/// the sheathed copy on the body, copies both poses into two data assets and pastes them into the character's
/// per-weapon settings. Placed on the character; it works only while editing is switched on.
class meleeWeaponTransformInfoSystem : public engine::Component {
public:
    bool editWeaponTransformValuesIngame = false;
    Vec3 weaponPosition;  ///< Local position being edited.
    Vec3 weaponRotation;  ///< Local Euler angles being edited, degrees.
    Ref<Transform> currentWeaponObjectTransform;  ///< What is being edited.
    Ref<SceneObject> currentWeaponMeshGameObject;  ///< The sheathed copy being edited.
    bool showGizmo = false;  ///< The move handle is shown.
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Shared<meleeWeaponTransformData> mainMeleeWeaponHandTransformData;  ///< The pose in the hand.
    Shared<meleeWeaponTransformData> mainMeleeWeaponMeshTransformData;  ///< The pose of the sheathed copy.

    // What the set-up panel's buttons do
    void toggleEditWeaponTransformValuesIngameStateState();
    void setEditWeaponTransformValuesIngameState(bool state);
    void selectCurrentWeaponObjectInGame();
    void toggleShowHandleGizmo();
    void copyTransformValuesToBuffer();
    void pasteTransformValuesToBuffer();
    void cleanPositionsOnScriptable();

protected:
    void onUpdate() override;

private:
    void forgetTarget();
    /// The held weapon, else the current sheathed copy.
    void takeTarget();
};

}  // namespace Velmora
