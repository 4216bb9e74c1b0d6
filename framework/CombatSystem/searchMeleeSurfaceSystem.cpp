/*
 * Finds the surface a melee attack meets and reports its name, position and normal to the melee
 * attack system. checkSurfaceType clears the last result and then either casts a ray downwards
 * from the character or goes through the hidden surface markers nearby. Both paths leave their
 * finding in lastSurfaceDetected, attackPosition and attackNormal, which checkSurface reads, so
 * these must be set before it is called. Material zones in range can be extracted afterwards,
 * whatever the surface search found.
 */
#include "framework/CombatSystem/searchMeleeSurfaceSystem.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Search.h"
#include "framework/CombatSystem/grabPhysicalObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/grabbedObjectMeleeAttackSystem.h"
#include "framework/CombatSystem/hiddenMeleeSurface.h"
#include "framework/CombatSystem/meleeAttackSurfaceInfo.h"
#include "framework/CraftingSystem/materialsZoneSystem.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"

namespace Velmora {

using namespace engine;

void searchMeleeSurfaceSystem::checkSurfaceType(bool checkByRaycast) {
    // Without this reset, an attack that finds nothing would report the surface and position of
    // the one before.
    lastSurfaceDetected = {};
    attackPosition = Vec3{};
    attackNormal = Vec3{};

    if (checkByRaycast)
        checkSurfaceByRaycast();
    else
        checkHiddenSurfaces();

    if (checkForMaterialsZoneToExtract) checkMaterialZonesToExtract();
}

void searchMeleeSurfaceSystem::checkSurfaceByRaycast() {
    const Vec3 up = playerTransform->up();
    // Starts one unit above the character's position along its own up direction, so the ray also
    // works when the character is tilted.
    std::optional<RayHit> hit = Physics::castRay(playerTransform->position() + up, -up, raycastDistance, layerToCheck);
    // The character's own capsule may be the first thing below the raised origin.
    if (hit && &hit->collider->transform() == playerTransform.get())
        hit = Physics::castRay(hit->point, -up, raycastDistance, layerToCheck);
    if (hit) {
        lastSurfaceDetected = Ref(hit->collider->object());
        attackPosition = hit->point;
        attackNormal = hit->normal;
    }
    // Called on a miss too, which is how a swing through the air gets reported.
    checkSurface();
}

void searchMeleeSurfaceSystem::checkHiddenSurfaces() {
    const Vec3 origin = playerTransform->position() + playerTransform->up();
    for (const Ref<hiddenMeleeSurface>& marker : findComponents<hiddenMeleeSurface>()) {
        if (!marker->hiddenSurfaceEnabled) continue;
        const Vec3 markerPosition = marker->transform().position();
        // The limit itself is already too far: with a maximum of 3, a marker at exactly 3 is
        // skipped.
        if (distance(markerPosition, playerTransform->position()) >= maxDistanceToHiddenSurfaces) continue;

        // The marker counts as the surface, whatever collider the ray then meets; the ray supplies
        // just the position and normal. Here a miss reports nothing.
        lastSurfaceDetected = Ref(marker->object());
        const std::optional<RayHit> hit =
            Physics::castRay(origin, markerPosition - origin, raycastDistance, layerToCheck);
        if (!hit) continue;
        attackPosition = hit->point;
        attackNormal = hit->normal;
        // Called inside the loop, so one attack can report several hidden surfaces.
        checkSurface();
    }
}

void searchMeleeSurfaceSystem::checkMaterialZonesToExtract() {
    materialsZoneSystemLocatedList.clear();
    for (const Ref<materialsZoneSystem>& zone : findComponents<materialsZoneSystem>()) {
        if (!zone->materialsZoneEnabled) continue;
        if (distance(zone->transform().position(), playerTransform->position()) >= maxDetectionDistanceToExtract)
            continue;
        // Zones are taken in the order the search returns them, not by nearness. With a limit of 2
        // and three zones in range, the third one found is left out.
        if (useMaxMaterialZonesToExtractAtSameTime &&
            materialsZoneSystemLocatedList.size() >= static_cast<std::size_t>(maxMaterialZonesToExtractAtSameTime))
            continue;
        materialsZoneSystemLocatedList.add(zone);
    }
    for (const Ref<materialsZoneSystem>& zone : materialsZoneSystemLocatedList) {
        if (!zone->canBeExtractedByExternalElementsEnabled || zone->materialsZoneEmpty) continue;
        zone->checkMaterialZoneToExtractExternally();
        // Comes after the extraction call, so the zone is no longer marked full once it has been
        // worked.
        zone->setMaterialsZoneFullState(false);
    }
}

void searchMeleeSurfaceSystem::checkSurface() {
    if (!searchSurfaceEnabled || !mainGrabbedObjectMeleeAttackSystem->grabbedObjectMeleeAttackActive) return;

    // These defaults describe a swing through the air: the name for air, with surfaceLocated true.
    // They are sent as they are when nothing was detected.
    std::string surfaceName = surfaceInfoOnMeleeAttackNameForSwingOnAir;
    bool surfaceLocated = true;

    if (lastSurfaceDetected) {
        if (showDebugPrint) Log::debug("checking surface {}", lastSurfaceDetected->name());
        if (const Ref<meleeAttackSurfaceInfo> info = lastSurfaceDetected->getComponent<meleeAttackSurfaceInfo>()) {
            // Stays false if the surface is switched off, so the report then carries the name for
            // air and says that no surface was located.
            surfaceLocated = false;
            if (info->isSurfaceEnabled()) {
                surfaceName = info->surfaceName;
                const Ref<grabPhysicalObjectMeleeAttackSystem> weapon =
                    mainGrabbedObjectMeleeAttackSystem->currentMeleeWeapon;
                const Ref<remoteEventSystem> weaponEvents =
                    weapon ? weapon->getComponent<remoteEventSystem>() : Ref<remoteEventSystem>{};
                if (info->useRemoteEventOnWeapon && weaponEvents) {
                    for (const std::string& name : info->remoteEventOnWeaponNameList)
                        weaponEvents->callRemoteEvent(name);
                    if (showDebugPrint) Log::debug("remote event on weapon detected");
                }
                const Ref<remoteEventSystem> surfaceEvents = lastSurfaceDetected->getComponent<remoteEventSystem>();
                // Both sides must agree: the weapon and the surface each have their flag set, and
                // of the surface's names just those the weapon includes are called. With names A
                // and B on the surface and B on the weapon, only B is raised.
                if (weapon && weapon->useRemoteEventOnSurfacesDetected && info->useRemoteEvent && surfaceEvents) {
                    for (const std::string& name : info->remoteEventNameList)
                        if (weapon->isRemoteEventIncluded(name)) surfaceEvents->callRemoteEvent(name);
                    if (showDebugPrint) Log::debug("remote event on object detected");
                }
                info->checkEventOnSurfaceDetected();
                surfaceLocated = true;
            }
        } else {
            // An object without surface info may be part of a character or vehicle, so its root is
            // tried. No root, or a root whose surface is switched off, ends the check without a
            // report; a root without surface info is reported under the name for air.
            const Ref<SceneObject> root = applyDamage::getCharacterOrVehicle(lastSurfaceDetected);
            if (!root) return;
            if (const Ref<meleeAttackSurfaceInfo> rootInfo = root->getComponent<meleeAttackSurfaceInfo>()) {
                if (!rootInfo->isSurfaceEnabled()) return;
                surfaceName = rootInfo->surfaceName;
                rootInfo->checkEventOnSurfaceDetected();
            }
        }
    } else if (showDebugPrint) {
        Log::debug("SURFACE NOT FOUND BY TRIGGER!!!!!!!!!!");
    }

    mainGrabbedObjectMeleeAttackSystem->checkSurfaceFoundOnAttackToProcess(surfaceName, surfaceLocated, attackPosition,
                                                                           attackNormal, false, false);
}

}  // namespace Velmora
