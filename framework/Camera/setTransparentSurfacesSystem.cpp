/*
 * Keeps one record for each see-through surface and runs one fade routine for each of its
 * materials. Adding a surface saves its shaders and alphas, puts on the see-through shader and
 * starts the fade; players then add or remove their IDs. A fade back either ends with the record
 * being removed or, when temporary, leaves it in place. The flags and the count of finished
 * materials in `surfaceInfo` link the routines, so they are set before the fades start.
 * `surfaceInfoList` and `surfaceObjectList` share their indices and must change together.
 */
#include "framework/Camera/setTransparentSurfacesSystem.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"

namespace Velmora {

using namespace engine;

int setTransparentSurfacesSystem::indexOfSurface(Ref<SceneObject> surface) const {
    return surfaceObjectList.indexOf(surface);
}

bool setTransparentSurfacesSystem::listContainsSurface(Ref<SceneObject> surfaceToCheck) const {
    // Switched off, even a recorded surface is reported as absent.
    if (!checkSurfaceEnabled) return false;
    return indexOfSurface(surfaceToCheck) >= 0;
}

// Doesn't look for an existing record, so callers ask `listContainsSurface` first; a second record
// would save the see-through shader as the original.
void setTransparentSurfacesSystem::addNewSurface(Ref<SceneObject> newSurface, std::optional<Shading> customShader) {
    if (!checkSurfaceEnabled || !newSurface) return;

    surfaceInfo surface;
    surface.surfaceObject = newSurface;
    surface.customShader = customShader.value_or(transparentShader);
    for (const Ref<Renderer>& look : newSurface->getComponentsInChildren<Renderer>()) {
        if (look->materials.count() == 0 || !look->materials[0]) continue;
        for (const Shared<Material>& material : look->ownMaterials()) {
            if (!material) continue;
            materialInfo info;
            info.surfaceMaterial = material;
            info.originalAlphaColor = material->color.a;
            // Saved before the next line overwrites it. This list and `materialInfoList` grow
            // together, so one material index serves both.
            surface.originalShader.add(material->shading);
            material->shading = surface.customShader;
            surface.materialInfoList.add(std::move(info));
            surface.materialsAmount++;
        }
    }
    surfaceInfoList.add(std::move(surface));
    surfaceObjectList.add(newSurface);
    // The fade is given the stored record, because the local one has been moved from.
    setSurfaceTransparent(surfaceInfoList.back());
}

void setTransparentSurfacesSystem::checkSurfaceToSetTransparentAgain(Ref<SceneObject> surfaceToCheck) {
    if (!checkSurfaceEnabled) return;
    const int index = indexOfSurface(surfaceToCheck);
    if (index < 0) return;
    surfaceInfo& surface = surfaceInfoList[index];
    // A temporary return is left alone, otherwise the next frame that hits the surface would undo
    // it while the player is still using a device.
    if (surface.changingToOriginalActive && !surface.changingToOriginalTemporaly) setSurfaceTransparent(surface);
}

void setTransparentSurfacesSystem::addPlayerIDToSurface(int playerID, Ref<SceneObject> surfaceToCheck) {
    if (!checkSurfaceEnabled) return;
    const int index = indexOfSurface(surfaceToCheck);
    if (index < 0) return;
    surfaceInfo& surface = surfaceInfoList[index];
    if (surface.playerIDs.contains(playerID)) return;
    surface.playerIDs.add(playerID);
    // Counted only for a new ID, so the number matches the length of `playerIDs` however often a
    // player claims the surface.
    surface.numberOfPlayersFound++;
}

void setTransparentSurfacesSystem::removePlayerIDToSurface(int playerID, int surfaceIndex) {
    if (!checkSurfaceEnabled || !surfaceInfoList.hasIndex(surfaceIndex)) return;
    surfaceInfo& surface = surfaceInfoList[surfaceIndex];
    if (surface.playerIDs.remove(playerID)) surface.numberOfPlayersFound--;
}

void setTransparentSurfacesSystem::setSurfaceToRegular(int surfaceIndex, bool removeSurfaceAtEnd) {
    if (!checkSurfaceEnabled || !surfaceInfoList.hasIndex(surfaceIndex)) return;
    surfaceInfo& surface = surfaceInfoList[surfaceIndex];
    surface.currentMaterialsChangedAmount = 0;
    surface.changingToOriginalActive = true;
    surface.changingToTransparentActive = false;
    // Tells a fade back that ends in removal from one that keeps the record.
    surface.changingToOriginalTemporaly = !removeSurfaceAtEnd;
    startFade(surface, false, removeSurfaceAtEnd);
    // A surface that draws nothing, say a collider alone, has no fade whose end would forget it.
    if (removeSurfaceAtEnd && surface.materialsAmount == 0) {
        surfaceInfoList.removeAt(surfaceIndex);
        surfaceObjectList.removeAt(surfaceIndex);
    }
}

// Leaves `changingToOriginalTemporaly` untouched: `fadeMaterial` reads it to learn that the
// see-through shader has to be put back, and clears it once all materials are done.
void setTransparentSurfacesSystem::setSurfaceTransparent(surfaceInfo& surface) {
    surface.currentMaterialsChangedAmount = 0;
    surface.changingToTransparentActive = true;
    surface.changingToOriginalActive = false;
    startFade(surface, true, false);
}

void setTransparentSurfacesSystem::changeSurfacesToTransparentOrRegularTemporaly(int, int surfaceIndex,
                                                                                 bool setTransparentSurface) {
    if (!surfaceInfoList.hasIndex(surfaceIndex)) return;
    surfaceInfo& surface = surfaceInfoList[surfaceIndex];
    if (setTransparentSurface) {
        setSurfaceTransparent(surface);
    } else {
        surface.currentMaterialsChangedAmount = 0;
        surface.changingToOriginalActive = true;
        surface.changingToTransparentActive = false;
        // The flag and the false for removal below keep the record and its claims, so the surface
        // can turn transparent again later.
        surface.changingToOriginalTemporaly = true;
        startFade(surface, false, false);
    }
}

void setTransparentSurfacesSystem::checkSurfacesToRemove() {
    if (!checkSurfaceEnabled) return;
    for (int index = 0; index < surfaceInfoList.count(); index++) {
        if (surfaceInfoList[index].numberOfPlayersFound >= 1) continue;
        const int surfaces = surfaceInfoList.count();
        setSurfaceToRegular(index, true);
        // If the first of two surfaces is removed at once, the second moves to index 0; stepping
        // back to -1 lets the loop's increment land on it.
        if (surfaceInfoList.count() < surfaces) index--;
    }
}

void setTransparentSurfacesSystem::startFade(surfaceInfo& surface, bool toTransparent, bool removeAtEnd) {
    for (int index = 0; index < surface.materialInfoList.count(); index++) {
        materialInfo& material = surface.materialInfoList[index];
        // Going back, each material has its own target: one that began at an alpha of 0.7 returns
        // to 0.7, not to 1.
        const float target = toTransparent ? alphaTransparency : material.originalAlphaColor;
        restart(material.alphaBlendCoroutine,
                fadeMaterial(surface.surfaceObject, index, target, toTransparent, removeAtEnd));
    }
}

// Takes the object and a material index rather than a reference to the record, because the lists
// may move or drop records while the routine waits.
Routine setTransparentSurfacesSystem::fadeMaterial(Ref<SceneObject> surfaceObject, int materialIndex, float targetAlpha,
                                                   bool toTransparent, bool removeAtEnd) {
    // The surface is found again after every wait: others come and go from the lists meanwhile.
    const auto record = [this, surfaceObject]() -> surfaceInfo* {
        const int index = indexOfSurface(surfaceObject);
        return index >= 0 ? &surfaceInfoList[index] : nullptr;
    };
    {
        surfaceInfo* surface = record();
        if (!surface) co_return;
        // After a temporary return the materials wear their original shaders, so the see-through
        // one goes back on before the alpha moves.
        if (toTransparent && surface->changingToOriginalTemporaly)
            surface->materialInfoList[materialIndex].surfaceMaterial->shading = surface->customShader;
    }

    while (true) {
        surfaceInfo* surface = record();
        if (!surface) co_return;
        Material& material = *surface->materialInfoList[materialIndex].surfaceMaterial;
        // Starts from the present value, so a fade that is reversed halfway carries on from there
        // without a jump.
        const float current = useAlphaColor ? material.color.a : material.getNumber(transparentAmountName);
        if (current == targetAlpha) break;
        // The step is limited in both directions. At a speed of 5 and a frame of 0.02 seconds it
        // is at most 0.1, so going from 1 to 0.2 takes about 8 frames.
        const float step =
            std::clamp(targetAlpha - current, -Time::delta() * alphaBlendSpeed, Time::delta() * alphaBlendSpeed);
        // The last step assigns the target itself, so the exact comparison above can end the loop:
        // from 0.25 to 0.2 with a limit of 0.1, the next value is 0.2 and not a rounded sum.
        const float next = std::abs(targetAlpha - current) <= std::abs(step) ? targetAlpha : current + step;
        if (useAlphaColor)
            material.color.a = next;
        else
            material.setNumber(transparentAmountName, next);
        co_await nextFrame();
    }

    const int index = indexOfSurface(surfaceObject);
    if (index < 0) co_return;
    surfaceInfo& surface = surfaceInfoList[index];
    // The original shader returns only once the alpha has arrived, so the whole fade back is drawn
    // with the see-through one.
    if (!toTransparent)
        surface.materialInfoList[materialIndex].surfaceMaterial->shading = surface.originalShader[materialIndex];
    surface.currentMaterialsChangedAmount++;
    // Each material's routine adds one as it ends. With three materials the first two leave the
    // record alone, and the third brings the count to 3 and closes the fade.
    const bool allDone = surface.currentMaterialsChangedAmount >= surface.materialsAmount;
    // After a temporary return nothing more happens here: the flags stay set until the surface is
    // made transparent again.
    if (surface.changingToOriginalActive) {
        if (removeAtEnd && allDone) {
            // `surface` refers into this list, so it must not be read after the removal.
            surfaceInfoList.removeAt(index);
            surfaceObjectList.removeAt(index);
        }
    } else if (allDone) {
        surface.changingToTransparentActive = false;
        surface.changingToOriginalTemporaly = false;
    }
}

}  // namespace Velmora
