/*
 * Moves a melee weapon's local pose between the running scene, the edited fields, two data assets
 * and the per-weapon settings. Each frame with editing on, onUpdate either takes a target and
 * reads its pose into weaponPosition and weaponRotation, or writes those fields onto the target
 * already taken. Copying to the assets and pasting from them are separate steps that read the
 * scene or the assets, not the edited fields. A paste therefore carries what the last copy stored,
 * and an edit reaches the settings after it has been applied, copied and pasted in that order.
 */
#include "framework/CombatSystem/meleeWeaponTransformInfoSystem.h"

#include "engine/Scene/Application.h"
#include "engine/Scene/Scene.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/meleeWeaponsGrabbedManager.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

void meleeWeaponTransformInfoSystem::toggleEditWeaponTransformValuesIngameStateState() {
    if (!Application::isPlaying()) return;
    setEditWeaponTransformValuesIngameState(!editWeaponTransformValuesIngame);
}

void meleeWeaponTransformInfoSystem::setEditWeaponTransformValuesIngameState(bool state) {
    editWeaponTransformValuesIngame = state;
    // Dropping the target makes the next onUpdate read a pose first, so values left from an
    // earlier weapon are not written onto the present one.
    forgetTarget();
    showGizmo = false;
}

void meleeWeaponTransformInfoSystem::selectCurrentWeaponObjectInGame() {
    if (!Application::isPlaying()) return;
    // The selection follows what takeTarget finds at this moment: the held weapon if there is one,
    // otherwise the sheathed copy.
    takeTarget();
    if (currentWeaponObjectTransform)
        VLM_Utils::setActiveGameObjectInEditor(Ref(currentWeaponObjectTransform->object()));
}

void meleeWeaponTransformInfoSystem::toggleShowHandleGizmo() {
    if (!Application::isPlaying()) return;
    // The handle and the typed values exclude each other: with editing left on, onUpdate would put
    // weaponPosition back each frame and undo a move made with the handle.
    editWeaponTransformValuesIngame = false;
    showGizmo = !showGizmo;
    if (showGizmo)
        takeTarget();
    else
        forgetTarget();
}

void meleeWeaponTransformInfoSystem::forgetTarget() {
    currentWeaponObjectTransform = nullptr;
    currentWeaponMeshGameObject = nullptr;
}

void meleeWeaponTransformInfoSystem::takeTarget() {
    // A held weapon wins over the sheathed copy. This branch sets the transform alone, which is
    // why onUpdate tests a different reference for each case.
    if (mainGrabbedObjectMeleeAttackSystem->isCarryingObject()) {
        currentWeaponObjectTransform = mainGrabbedObjectMeleeAttackSystem->currentGrabbedObjectTransform;
        return;
    }
    const std::string activeName = mainMeleeWeaponsGrabbedManager->getCurrentWeaponActiveName();
    if (activeName.empty()) return;
    currentWeaponMeshGameObject = mainMeleeWeaponsGrabbedManager->getCurrentWeaponMeshByName(activeName);
    currentWeaponObjectTransform =
        currentWeaponMeshGameObject ? Ref(currentWeaponMeshGameObject->transform()) : nullptr;
}

void meleeWeaponTransformInfoSystem::onUpdate() {
    if (!editWeaponTransformValuesIngame) return;

    // The first frame reads the target's pose; later frames put the edited values on it.
    const bool holding = mainGrabbedObjectMeleeAttackSystem->isCarryingObject();
    // With empty hands the sheathed copy must have been found as well. When an edit that began on
    // the held weapon is followed by sheathing, this turns false, and the copy's own pose is read
    // before anything is written to it.
    const bool targetTaken = holding ? bool(currentWeaponObjectTransform) : bool(currentWeaponMeshGameObject);
    if (!holding && mainMeleeWeaponsGrabbedManager->getCurrentWeaponActiveName().empty()) return;

    if (targetTaken && currentWeaponObjectTransform) {
        currentWeaponObjectTransform->setLocalPosition(weaponPosition);
        currentWeaponObjectTransform->setLocalEulerAngles(weaponRotation);
        return;
    }
    takeTarget();
    if (!currentWeaponObjectTransform) return;
    // Nothing is written in this frame. A weapon found at (0.1, 0, 0) puts that into the field,
    // and a change of x to 0.2 is applied by a later frame.
    weaponPosition = currentWeaponObjectTransform->localPosition();
    weaponRotation = currentWeaponObjectTransform->localEulerAngles();
}

void meleeWeaponTransformInfoSystem::copyTransformValuesToBuffer() {
    // The two halves are independent: with nothing in the hands the hand asset keeps its earlier
    // pose, while the sheathed pose below is still refreshed.
    if (mainGrabbedObjectMeleeAttackSystem->isCarryingObject() &&
        mainGrabbedObjectMeleeAttackSystem->currentGrabbedObjectTransform) {
        const Transform& held = *mainGrabbedObjectMeleeAttackSystem->currentGrabbedObjectTransform;
        mainMeleeWeaponHandTransformData->mainObjectTransformInfo = {held.localPosition(), held.localRotation()};
        mainMeleeWeaponHandTransformData->meleeWeaponName =
            mainGrabbedObjectMeleeAttackSystem->getCurrentMeleeWeaponTypeName();
    }

    const std::string activeName = mainMeleeWeaponsGrabbedManager->getCurrentWeaponActiveName();
    if (activeName.empty()) return;
    const Ref<SceneObject> copy = mainMeleeWeaponsGrabbedManager->getCurrentWeaponMeshByName(activeName);
    if (!copy) return;
    mainMeleeWeaponMeshTransformData->mainObjectTransformInfo = {copy->transform().localPosition(),
                                                                 copy->transform().localRotation()};
    mainMeleeWeaponMeshTransformData->meleeWeaponName = activeName;
}

void meleeWeaponTransformInfoSystem::pasteTransformValuesToBuffer() {
    const objectTransformInfo& hand = mainMeleeWeaponHandTransformData->mainObjectTransformInfo;
    const objectTransformInfo& mesh = mainMeleeWeaponMeshTransformData->mainObjectTransformInfo;
    for (const auto& settings : mainGrabbedObjectMeleeAttackSystem->grabbedWeaponInfoList) {
        // Entries are matched by the settings name stored with the hand pose, and both poses go
        // into a matching entry. An entry without one of the reference transforms takes just the
        // other pose.
        if (settings->Name != mainMeleeWeaponHandTransformData->meleeWeaponName) continue;
        if (settings->customGrabbedWeaponReferencePosition) {
            settings->customGrabbedWeaponReferencePosition->setLocalPosition(hand.objectPosition);
            settings->customGrabbedWeaponReferencePosition->setLocalRotation(hand.objectRotation);
        }
        if (settings->customReferencePositionToKeepObjectMesh) {
            settings->customReferencePositionToKeepObjectMesh->setLocalPosition(mesh.objectPosition);
            settings->customReferencePositionToKeepObjectMesh->setLocalRotation(mesh.objectRotation);
        }
    }
    VLM_Utils::updateDirtyScene("Paste melee weapon poses", Ref(object()));
}

void meleeWeaponTransformInfoSystem::cleanPositionsOnScriptable() {
    const objectTransformInfo zero{Vec3{}, Quat{}};
    mainMeleeWeaponHandTransformData->meleeWeaponName.clear();
    mainMeleeWeaponHandTransformData->mainObjectTransformInfo = zero;
    mainMeleeWeaponMeshTransformData->meleeWeaponName.clear();
    mainMeleeWeaponMeshTransformData->mainObjectTransformInfo = zero;
}

}  // namespace Velmora
