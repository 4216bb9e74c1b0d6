/*
 * Rebuilds a vehicle from its list of parts and settings. A build swaps the meshes, names the
 * objects, lets the hub collect the parts, drops the preview references and then fires the
 * settings' events. Previews live in temporal fields of each part: a build adopts them as the real
 * mesh, while removeTemporalVehicleParts destroys them and shows the old meshes again.
 */
#include "framework/Vehicles/vehicleBuilder.h"

#include "engine/Core/Log.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"
#include "framework/Vehicles/vehicleHUDManager.h"

namespace Velmora {

using namespace engine;

namespace {
void destroyMeshes(vehicleBuilder::vehiclePartInfo& part) {
    if (part.currentVehicleMesh) destroyNow(part.currentVehicleMesh);
    // The loop walks a copy, so it does not depend on the part's own list while the objects go.
    for (const Ref<SceneObject>& extra : List<Ref<SceneObject>>(part.extraVehiclePartMeshesList))
        if (extra) destroyNow(extra);
    part.extraVehiclePartMeshesList.clear();
}

// Drops the references and offsets without destroying anything, because after a build the preview
// object may have become the part's current mesh.
void forgetPreview(vehicleBuilder::vehiclePartInfo& part) {
    part.temporalVehicleMesh = nullptr;
    part.temporalNewVehicleMesh = nullptr;
    part.temporalVehicleMeshInstantiated = false;
    part.newVehicleMeshPositionOffset = Vec3::zero;
    part.newVehicleMeshEulerOffset = Vec3::zero;
}
}  // namespace

// The order matters: the parts must be swapped before the hub collects them, and the preview
// references are still needed by that swap, so they are reset after it.
void vehicleBuilder::buildVehicle() {
    adjustVehicleParts();
    completeVehicleBuild();
    resetTemporalVehicleParts();
    adjustVehicleSettings();
    updateComponent();
}

void vehicleBuilder::adjustVehicleParts() {
    for (vehiclePartInfo& part : vehiclePartInfoList) {
        if (!part.useVehiclePart) {
            destroyMeshes(part);
        } else if (part.newVehicleMesh) {
            destroyMeshes(part);
            // A preview already in the scene is adopted as it stands and keeps its adjusted pose.
            // Without one a fresh copy is hung at the parent's origin.
            if (part.temporalVehicleMeshInstantiated && part.temporalVehicleMesh) {
                part.currentVehicleMesh = part.temporalVehicleMesh;
            } else {
                part.currentVehicleMesh = instantiate(part.newVehicleMesh, Vec3::zero, Quat::identity);
                part.currentVehicleMesh->transform().setParent(part.vehicleMeshParent);
                part.currentVehicleMesh->transform().setLocalPosition(Vec3::zero);
                part.currentVehicleMesh->transform().setLocalRotation(Quat::identity);
            }
        }
        // Cleared for each part, so that a second build does not swap the same mesh again. The
        // enabled or disabled events below do fire on each build, whether or not a mesh changed.
        part.newVehicleMesh = nullptr;
        if (part.useVehiclePart) {
            if (part.useEventOnUseVehiclePartEnabled) part.eventOnUseVehiclePartEnabled();
        } else if (part.useEventOnUseVehiclePartDisabled) {
            part.eventOnUseVehiclePartDisabled();
        }
    }
}

void vehicleBuilder::completeVehicleBuild() {
    if (mainVehicleHUDManager) mainVehicleHUDManager->setVehicleName(vehicleName);
    if (vehicle) vehicle->setName(vehicleName + " Controller");
    if (vehicleCamera) vehicleCamera->setName(vehicleName + " Camera");
    object().setName(vehicleName);
    if (mainVehicleHUDManager) {
        mainVehicleHUDManager->setVehicleParts();
        Log::info("New Vehicle Build: {}", mainVehicleHUDManager->getVehicleName());
    }
    if (placeVehicleInScene) placeVehicleInCameraPosition();
}

void vehicleBuilder::resetTemporalVehicleParts() {
    for (vehiclePartInfo& part : vehiclePartInfoList) forgetPreview(part);
}

// Cancels a preview. The preview object has to be destroyed before forgetPreview drops the
// reference to it. Each part ends up marked as used with no new mesh chosen, so a build right
// after this swaps nothing.
void vehicleBuilder::removeTemporalVehicleParts() {
    for (vehiclePartInfo& part : vehiclePartInfoList) {
        if (part.temporalVehicleMesh) destroyNow(part.temporalVehicleMesh);
        forgetPreview(part);
        if (part.currentVehicleMesh) part.currentVehicleMesh->setActive(true);
        for (const Ref<SceneObject>& extra : part.extraVehiclePartMeshesList)
            if (extra) extra->setActive(true);
        part.newVehicleMesh = nullptr;
        part.useVehiclePart = true;
    }
    updateComponent();
}

void vehicleBuilder::adjustVehicleSettings() {
    for (vehicleSettingsInfo& setting : vehicleSettingsInfoList) {
        if (setting.useBoolState) setting.eventToSetBoolState(setting.boolState);
        // A setting may use both values, in which case both events fire, the bool first.
        if (setting.useFloatValue) setting.eventToSetFloatValue(setting.floatValue);
    }
}

void vehicleBuilder::getMeshParentTransformValues() {
    for (vehiclePartInfo& part : vehiclePartInfoList) {
        if (!part.vehicleMeshParent) continue;
        part.originalMeshParentPosition = part.vehicleMeshParent->localPosition();
        part.originalMeshParentEulerAngles = part.vehicleMeshParent->localEulerAngles();
    }
}

// Casts a ray along the view and sets the vehicle above the hit point: a surface at height 3 with
// an offset of 2 gives height 5. With no view or no hit the vehicle stays where it is.
void vehicleBuilder::placeVehicleInCameraPosition() {
    const Ref<Camera> view = VLM_Utils::getCameraEditor();
    if (!view) return;
    const Transform& eye = view->transform();
    if (const std::optional<RayHit> hit =
            Physics::castRay(eye.position(), eye.forward(), infinity, layerToPlaceVehicle))
        transform().setPosition(hit->point + Vec3::up * placeVehicleOffset);
}

void vehicleBuilder::alignViewWithVehicleCameraPosition() {
    setEditorCameraPosition(vehicleViewTransform);
}

void vehicleBuilder::setEditorCameraPosition(Ref<Transform> transformToUse) {
    VLM_Utils::alignViewToObject(transformToUse);
}

void vehicleBuilder::updateComponent() {
    VLM_Utils::updateComponent(Ref<Component>(*this));
    VLM_Utils::updateDirtyScene("New Vehicle Created", Ref(object()));
}

}  // namespace Velmora
