/*
 * Looks for undiscovered objects around the player's aim and shows them as holograms. While the
 * component is enabled, a coroutine repeats three steps: sweep collects the markers that are hit
 * now, dropAllBut restores the objects that are no longer hit, and reveal shows the new ones. The
 * list hologramRenderers is the state these steps share, and it decides what counts as new.
 */
#include "game/CreateHologram/ScanViewHologram.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/Scene.h"
#include "game/CreateHologram/HologramRenderer.h"
#include "game/CreateHologram/OpenConstructPrefab.h"
#include "game/DataSystem/PlayerSystem.h"
#include "game/DataSystem/WorldSystem.h"

using namespace engine;

namespace Quillmark {

void ScanViewHologram::onDisable() {
    // The scan stops first, so it cannot refill the list after DestroyHolograms has emptied it.
    scanning.stop();
    DestroyHolograms();
}

Routine ScanViewHologram::scan() {
    while (true) {
        // Checked on each round because sweep dereferences the camera. Without one the holograms
        // stay as they are until a later round.
        if (Camera::main()) {
            const List<Ref<OpenConstructPrefab>> markers = sweep();
            dropAllBut(markers);
            for (const Ref<OpenConstructPrefab> marker : markers)
                if (!IsFind(marker->object())) reveal(*marker);
        }
        co_await realSeconds(timeUpdate);
    }
}

List<Ref<OpenConstructPrefab>> ScanViewHologram::sweep() {
    const Ray ray = Camera::main()->viewportRay({HALF, HALF});
    const std::optional<RayHit> aimed = Physics::castRay(ray, distance, layerMask);
    // On a miss the point is taken from the target instead: with the target at the origin, a view
    // along +z and the default distance, it is (0, 0.5, 10).
    hitPos = aimed ? aimed->point : targetTransform->position() + vecUpHalf + ray.direction * physicsDistance;

    List<Ref<OpenConstructPrefab>> markers;
    for (const RayHit& hit : Physics::castSphereAll(hitPos, radius, ray.direction, infinity, layerMask))
        if (const auto marker = hit.collider->getComponentInParent<OpenConstructPrefab>()) markers.add(marker);
    return markers;
}

void ScanViewHologram::dropAllBut(const List<Ref<OpenConstructPrefab>>& markers) {
    // Iterates over a snapshot because the loop removes entries from the list itself.
    for (const Ref<HologramRenderer> shown : hologramRenderers.snapshot()) {
        if (shown && markers.contains(shown->getComponent<OpenConstructPrefab>())) continue;
        hologramRenderers.remove(shown);
        restore(shown);
    }
}

void ScanViewHologram::restore(Ref<HologramRenderer> shown) {
    if (!shown) return;
    // The aim-near test of the object shows it through the same renderer, and hides it itself when the aim moves off.
    const Ref<OpenConstructPrefab> marker = shown->getComponent<OpenConstructPrefab>();
    if (!marker || !marker->isNearTheAim()) shown->DestroyHologram();
}

void ScanViewHologram::reveal(OpenConstructPrefab& marker) {
    const Ref<HologramRenderer> renderer = marker.getComponent<HologramRenderer>();
    if (!renderer) {
        // The object gets its renderer but does not enter the list, so IsFind stays false and a
        // later pass through here gives it the material and the hologram.
        marker.object().addComponent<HologramRenderer>();
        return;
    }
    renderer->SetHologramMaterial(hologramRenderer->HologramMaterial());
    renderer->SetVfxPrefab(hologramRenderer->VfxPrefab());
    OpenConstructObject(marker, renderer);
    hologramRenderers.add(renderer);
}

void ScanViewHologram::OpenConstructObject(Ref<OpenConstructPrefab> marker, Ref<HologramRenderer> renderer) {
    const Ref<PlayerSystem> playerSystem = WorldSystem::currentPlayerSystem();
    if (!marker || !playerSystem) return;

    // An id the player has already discovered gets no hologram; its marker is released instead.
    if (playerSystem->PlayerData().IsFindID(WorldSystem::GetIDPrefabInScene(marker->object())))
        marker->release();
    else if (!renderer->OriginalObj())
        renderer->CreateHologram(marker->object());
}

void ScanViewHologram::DestroyHolograms() {
    // The list is emptied before the first restore, so it no longer names any of these renderers
    // while they are being restored.
    for (const Ref<HologramRenderer> shown : std::exchange(hologramRenderers, {})) restore(shown);
}

bool ScanViewHologram::IsFind(Ref<SceneObject> candidate) const {
    return hologramRenderers.find([&](Ref<HologramRenderer> shown) { return shown && candidate == shown->object(); });
}

}  // namespace Quillmark
