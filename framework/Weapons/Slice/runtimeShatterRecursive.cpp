/*
 * Breaks a list of objects into pieces over several passes, each pass working on what the one
 * before left. objectsToShatter is both input and result: a broken object is replaced in it by its
 * pieces, so another call to activateShatterOnObject goes on from those pieces.
 */
#include "framework/Weapons/Slice/runtimeShatterRecursive.h"

#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

namespace Velmora {

using namespace engine;

void runtimeShatterRecursive::onStart() {
    if (activateShatterAtStart) activateShatterOnObject();
}

void runtimeShatterRecursive::activateShatterOnObject() {
    if (!shatterEnabled) return;
    for (const Ref<SceneObject>& entry : objectsToShatter)
        if (entry && entry->transform().parent()) entry->transform().setParent(nullptr);

    const shatterPieceSettings pieceSettings{.crossSectionMaterial = crossSectionMaterial,
                                             .applyForceOnShatter = applyForceOnShatter,
                                             .forceToApplyToCutPart = forceToApplyToCutPart,
                                             .forceMode = forceMode,
                                             .addSliceComponentToPieces = addSliceComponentToPieces};
    for (int pass = 0; pass < numberOfShatters; ++pass) {
        // Loops over a copy because the list changes inside the loop, and fresh pieces must wait
        // for the next pass. If every break gave two pieces, one object would become 2, 4 and then
        // 8 over three passes.
        const List<Ref<SceneObject>> shattering = objectsToShatter;
        for (const Ref<SceneObject>& candidate : shattering) {
            if (!candidate) continue;
            const Vec3 position = useCustomShatterPosition && customShatterPosition ? customShatterPosition->position()
                                                                                    : candidate->transform().position();
            const List<Ref<SceneObject>> pieces = sliceCutter::shatterIntoPieces(candidate, position, pieceSettings);
            // An object that gave no pieces stays listed and is tried again in the next pass.
            if (pieces.empty()) continue;
            objectsToShatter.remove(candidate);
            for (const Ref<SceneObject>& piece : pieces) objectsToShatter.add(piece);
        }
    }
}

}  // namespace Velmora
