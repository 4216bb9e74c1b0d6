/*
 * Moves a list of objects together onto the surface found by a ray. `snapToGrounSurface()` and
 * `moveObjects()` differ only in where the ray starts and which way it points; both leave the cast
 * and the placing to `adjustToSurface()`. The other operations prepare what that step reads,
 * namely the list, the ground layers and the offset, or turn the listed objects. Empty references
 * in the list are skipped throughout.
 */
#include "framework/Others/placeObjectInCameraEditorPositionSystem.h"

#include "engine/Core/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/RayHit.h"
#include "engine/Rendering/Camera.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

/// How far above the reference point the ray starts, and how far past a listed object's surface it starts again.
constexpr float castHeight = 2;
constexpr float castSkip = 0.08f;
/// Casts through the listed objects at most this often.
constexpr int maxSkips = 200;

// Prefers the renderer on the object itself and searches the children only when it has none.
Ref<Renderer> rendererOf(const Transform& target) {
    const Ref<Renderer> own = target.object().getComponent<Renderer>();
    return own ? own : target.object().getComponentInChildren<Renderer>();
}

}  // namespace

// Ignores null and objects already listed, so that `rotateObject()` turns each added object once
// per call.
void placeObjectInCameraEditorPositionSystem::addObjectToList(Ref<SceneObject> objectToAdd) {
    if (!objectToAdd) return;
    const Ref<Transform> added = Ref(objectToAdd->transform());
    if (!objectsToMoveList.contains(added)) objectsToMoveList.add(added);
}

// The sign of `direction` picks the way and its size multiplies the turn: with `rotationAmount`
// 90, -1 turns by -90 degrees and 2 by 180.
void placeObjectInCameraEditorPositionSystem::rotateObject(int direction) {
    for (const Ref<Transform>& listed : objectsToMoveList)
        if (listed) listed->rotate(Vec3::up, rotationAmount * static_cast<float>(direction), Space::Local);
}

void placeObjectInCameraEditorPositionSystem::resetObjectRotation() {
    for (const Ref<Transform>& listed : objectsToMoveList)
        if (listed) listed->setRotation(Quat::identity);
}

// Layers are added to the mask already set, and a name the project does not define is passed over.
void placeObjectInCameraEditorPositionSystem::setDefaultLayermask() {
    for (const char* name : {"Default", "Terrain"})
        if (const std::optional<int> layer = Layers::find(name))
            layerToPlaceElements = layerToPlaceElements | LayerMask::of(*layer);
}

// The heights are not combined: the last listed object with a renderer decides, and
// `objectToSelect` overrides it if it has one. A height that is already set stays, so
// `positionOffset.y` must be put back to 0 before measuring again.
void placeObjectInCameraEditorPositionSystem::setOffsetFromRendererBound() {
    if (positionOffset.y != 0) return;

    float halfHeight = 0;
    for (const Ref<Transform>& listed : objectsToMoveList)
        if (const Ref<Renderer> renderer = listed ? rendererOf(*listed) : nullptr)
            halfHeight = renderer->bounds().extents.y;
    if (objectToSelect)
        if (const Ref<Renderer> renderer = rendererOf(objectToSelect->transform()))
            halfHeight = renderer->bounds().extents.y;
    if (halfHeight != 0) positionOffset.y = halfHeight;
}

// Casts along the reference's own down axis, so a tilted reference looks for ground at a slant.
// `customObjectToSnap` must be set while `useCustomObjectToSnap` is on.
void placeObjectInCameraEditorPositionSystem::snapToGrounSurface() {
    const Transform& reference = useCustomObjectToSnap ? *customObjectToSnap : transform();
    adjustToSurface(reference.position() + reference.up() * castHeight, -reference.up());
}

void placeObjectInCameraEditorPositionSystem::adjustToSurface(Vec3 origin, Vec3 direction) {
    const auto isListed = [&](const Transform& hit) {
        return objectsToMoveList.indexWhere([&](const Ref<Transform>& it) { return it && hit.isWithin(it); }) >= 0;
    };

    std::optional<RayHit> hit = Physics::castRay(origin, direction, infinity, layerToPlaceElements);
    int skips = 0;
    while (hit && isListed(hit->collider->transform()) && skips < maxSkips) {
        // Starts again just beyond the surface that was hit, or the same collider could be met
        // again. The direction is normalized so that the step is 0.08 units whatever its length.
        hit =
            Physics::castRay(hit->point + direction.normalized() * castSkip, direction, infinity, layerToPlaceElements);
        ++skips;
    }
    if (skips == maxSkips) Log::debug("Casts through the objects to place: {}", skips);
    // Without ground under the point the objects stay where they are.
    if (!hit) return;

    // All listed objects get the same position, so distances between them are not kept. A hit at
    // (3, 1, 5) with offset (0, 0.5, 0) puts each of them at (3, 1.5, 5).
    for (const Ref<Transform>& listed : objectsToMoveList)
        if (listed) listed->setPosition(hit->point + positionOffset);
}

// Casts straight down in world space, however the camera is tilted.
void placeObjectInCameraEditorPositionSystem::moveObjects() {
    const Ref<Camera> editorCamera = VLM_Utils::getCameraEditor();
    if (!editorCamera) return;
    adjustToSurface(editorCamera->transform().position() + Vec3::up * castHeight, Vec3::down);
}

void placeObjectInCameraEditorPositionSystem::selectObject() {
    VLM_Utils::setActiveGameObjectInEditor(objectToSelect);
}

}  // namespace Velmora
