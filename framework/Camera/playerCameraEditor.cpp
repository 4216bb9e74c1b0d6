/*
 * Puts copies of locked camera templates into the level: the public methods check that a template
 * is set, and placeZone makes the copy and marks it active in the editor. Placing by type name
 * looks the stored name up in the list and goes on by index.
 */
#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Camera/playerCamera.h"
#include "framework/Others/VLM_Utils.h"

// Scene-setup tools: placing locked camera zones into a level.

namespace Velmora {

using namespace engine;

namespace {

Ref<SceneObject> placeZone(const Ref<SceneObject>& zoneTemplate) {
    const Ref<SceneObject> zone = instantiate(zoneTemplate, Vec3::zero, Quat::identity);
    zone->setName(zoneTemplate->name());
    VLM_Utils::setActiveGameObjectInEditor(zone);
    return zone;
}

}  // namespace

void playerCamera::addNewLockedCameraSystemToLevel() {
    if (lockedCameraSystemPrefab) placeZone(lockedCameraSystemPrefab);
}

void playerCamera::addNewLockedCameraLimitSystemToLevel() {
    if (lockedCameraLimitSystemPrefab) placeZone(lockedCameraLimitSystemPrefab);
}

void playerCamera::addLockedCameraPrefabTypeToLevel(int index) {
    // The range test comes first, so the list is never read out of bounds: with three entries, -1
    // and 3 both stop here.
    if (index < 0 || index >= lockedCameraPrefabsTypesList.count() ||
        !lockedCameraPrefabsTypesList[index].lockedCameraPrefab) {
        Log::warning("The template of the selected camera is missing or not configured");
        return;
    }
    placeZone(lockedCameraPrefabsTypesList[index].lockedCameraPrefab);
}

void playerCamera::setCurrentLockedCameraTypeName(const std::string& name) {
    currentLockedCameraTypeName = name;
    updateComponent();
}

void playerCamera::addCurrentLockedCameraTypeToLevel() {
    // Case is ignored, so a stored "Zone" finds an entry named "zone".
    const int index = lockedCameraPrefabsTypesList.indexWhere([&](const lockedCameraPrefabsTypes& type) {
        return equalIgnoringCase(type.Name, currentLockedCameraTypeName);
    });
    // An unknown name ends here silently, before any player is assigned.
    if (index < 0) return;
    addLockedCameraPrefabTypeToLevel(index);
    assignPlayerToPlacedLockedCamera();
}

}  // namespace Velmora
