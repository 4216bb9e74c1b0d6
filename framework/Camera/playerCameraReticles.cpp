/*
 * Decides which aiming reticle is visible: the camera's own or one picked by name from
 * customReticleInfoList. Two flags, externalReticleCurrentlyActive and
 * cameraReticleCurrentlyActive, are set as opposites, so showing an external reticle takes the
 * camera's away and hiding it gives the camera's back. updateReticleActive() then turns those
 * flags, the camera type and the current view into the object's real state, so it has to run after
 * any of them changes. The flags and the camera reticle are left alone unless
 * updateReticleActiveState is set.
 */
#include "engine/Scene/Scene.h"
#include "engine/Ui/Widget.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/sharedMoves.h"

// The camera's own reticles and the named custom ones.

namespace Velmora {

using namespace engine;

namespace {

// Accepts an empty reference, and calls setActive() only on a real change, so repeated updates
// cost nothing more than the test.
void setActiveIfDifferent(const Ref<SceneObject>& object, bool state) {
    if (object && object->active() != state) object->setActive(state);
}

}  // namespace

void playerCamera::checkUpdateReticleActiveState(bool state) {
    if (!updateReticleActiveState) return;
    externalReticleCurrentlyActive = state;
    cameraReticleCurrentlyActive = !state;
    updateReticleActive();
}

void playerCamera::updateReticleActive() {
    if (!updateReticleActiveState) return;
    // Outside the free camera the reticle is hidden whatever the flags say. The flags keep their
    // values, so a later call under the free camera can show it again.
    if (!isCameraTypeFree()) {
        setActiveIfDifferent(cameraReticle, false);
        return;
    }
    // Each view has its own opt-in, and both conditions must hold: in first person with
    // useCameraReticleFirstPerson false, the reticle stays hidden even while
    // cameraReticleCurrentlyActive is true.
    const bool viewUsesReticle = firstPersonActive ? useCameraReticleFirstPerson : useCameraReticleThirdPerson;
    setActiveIfDifferent(cameraReticle, viewUsesReticle && cameraReticleCurrentlyActive);
}

void playerCamera::enableOrDisableMainCameraReticle(bool state) {
    setActiveIfDifferent(mainCameraReticle, state);
}

void playerCamera::enableOrDisableCustomReticle(bool state, const std::string& reticleName) {
    if (state && mainCustomReticleParent && lookAtTargetIconRectTransform) {
        // With the free camera the reticles become siblings of the target icon; otherwise they
        // become its children and so move along with it.
        const Ref<Transform> holder = isCameraTypeFree() ? lookAtTargetIconRectTransform->transform().parent()
                                                         : lookAtTargetIconRectTransform->transform();
        mainCustomReticleParent->transform().setParent(holder);
        // The offset is cleared after the change of parent, so that zero is measured from the new
        // holder.
        mainCustomReticleParent->setOffset(Vec2::zero);
    }

    // Only an empty name together with state false reaches the else branch, which hides every
    // active custom reticle.
    if (!reticleName.empty() || state) {
        customReticleInfo* chosen = findByName(customReticleInfoList, reticleName);
        // An unknown name ends the call here, so the reticles on screen and the two flags below
        // stay as they were.
        if (!chosen) return;
        setActiveIfDifferent(chosen->customReticleObject, state);
        chosen->isCurrentReticle = true;
        for (customReticleInfo& other : customReticleInfoList) {
            // Only one custom reticle may show at a time, so the others that are active get
            // switched off.
            if (&other == chosen || !other.customReticleObject || !other.customReticleObject->active()) continue;
            other.customReticleObject->setActive(false);
            other.isCurrentReticle = false;
        }
    } else {
        for (customReticleInfo& info : customReticleInfoList) {
            if (!info.customReticleObject || !info.customReticleObject->active()) continue;
            info.customReticleObject->setActive(false);
            info.isCurrentReticle = false;
        }
    }

    if (!updateReticleActiveState) return;
    externalReticleCurrentlyActive = state;
    cameraReticleCurrentlyActive = !state;
    updateReticleActive();
}

}  // namespace Velmora
