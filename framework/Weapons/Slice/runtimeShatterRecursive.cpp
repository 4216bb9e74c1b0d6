#include "framework/Weapons/Slice/runtimeShatterRecursive.h"

#include "engine/Physics/MeshCollider.h"
#include "engine/Rendering/Material.h"
#include "engine/Scene/Scene.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float blastRadius = 10;  ///< Of the blast that throws the pieces apart, as the plasma cutter's.
constexpr float blastUpward = 1;

}  // namespace

void runtimeShatterRecursive::onStart() {
    if (activateShatterAtStart) activateShatterOnObject();
}

void runtimeShatterRecursive::activateShatterOnObject() {
    if (!shatterEnabled) return;
    for (const Ref<SceneObject>& entry : objectsToShatter)
        if (entry && entry->transform().parent()) entry->transform().setParent(nullptr);

    for (int pass = 0; pass < numberOfShatters; ++pass) {
        const List<Ref<SceneObject>> shattering = objectsToShatter;
        for (const Ref<SceneObject>& candidate : shattering) {
            if (!candidate) continue;
            const Vec3 position = useCustomShatterPosition && customShatterPosition ? customShatterPosition->position()
                                                                                    : candidate->transform().position();
            const List<Ref<SceneObject>> pieces =
                sliceSystemUtils::shatterObject(candidate, position, crossSectionMaterial, true);
            if (pieces.empty()) continue;
            // Out of the physics at once, so that its colliders do not push at the pieces until it is gone.
            candidate->setActive(false);
            objectsToShatter.remove(candidate);
            for (const Ref<SceneObject>& piece : pieces) {
                piece->addComponent<MeshCollider>([](MeshCollider& collider) { collider.setConvex(true); });
                Rigidbody& body = piece->getOrAddComponent<Rigidbody>();
                if (applyForceOnShatter)
                    body.addExplosionForce(forceToApplyToCutPart, position, blastRadius, blastUpward, forceMode);
                if (addSliceComponentToPieces)
                    piece->addComponent<surfaceToSlice>().crossSectionMaterial = crossSectionMaterial;
                objectsToShatter.add(piece);
            }
        }
    }
}

}  // namespace Velmora
