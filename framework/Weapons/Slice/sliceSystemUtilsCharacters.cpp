#include <algorithm>

#include "engine/Animation/Animator.h"
#include "engine/Assets/MeshCut.h"
#include "engine/Destruction/MeshSlicer.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Joint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/Material.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Health/characterDamageReceiver.h"
#include "framework/Health/health.h"
#include "framework/Player/ragdollActivator.h"
#include "framework/Weapons/Slice/simpleSliceSystem.h"
#include "framework/Weapons/Slice/sliceSystemUtils.h"
#include "framework/Weapons/Slice/slicedCharacterPiece.h"
#include "framework/Weapons/Slice/surfaceToSlice.h"

// A character's body is cut where a limb crosses the plane: of its skinned meshes, only what the bones of that limb
// move the most is cut, so that a plane through a forearm does not also cut the thighs that it passes. The part beyond
// the plane stays skinned on the limb's bones, and the limb leaves the body with its bodies and colliders, free of its
// joint; the stump keeps the rest on the body's bones, both closed by cut faces.

namespace Velmora {

using namespace engine;

namespace {

/// How far behind the plane the vertices that are not cut are held, so that none of them counts as lying on it.
constexpr float stumpSideMargin = 1e-3f;

bool isWithin(const Transform& bone, const Transform& limb) {
    for (const Transform* above = &bone; above; above = above->parent().get())
        if (above == &limb) return true;
    return false;
}

/// A body part that can come off: a joint holds it to a body that is not its own or below it.
bool canComeOff(const Transform& part) {
    for (const Ref<Joint>& joint : part.object().getComponents<Joint>()) {
        const Ref<Rigidbody> holder = joint->connectedBody();
        if (holder && !isWithin(holder->transform(), part)) return true;
    }
    return false;
}

/// The body parts that can come off, the nearest to the point first: by their colliders, then by their bones.
List<Ref<Transform>> partsByDistance(const List<Ref<Transform>>& severables, const SceneObject& body, Vec3 point) {
    struct Candidate {
        Ref<Transform> part;
        float colliderDistance;
        float boneDistance;
    };
    std::vector<Candidate> candidates;
    for (const Ref<Transform>& part : severables) {
        if (!part || !isWithin(*part, body.transform()) || !canComeOff(*part)) continue;
        float nearest = infinity;
        for (const Ref<Collider>& collider : part->object().getComponents<Collider>())
            nearest = std::min(nearest, (collider->closestPointOnBounds(point) - point).length());
        candidates.push_back({part, nearest, (part->position() - point).length()});
    }
    std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
        if (a.colliderDistance != b.colliderDistance) return a.colliderDistance < b.colliderDistance;
        return a.boneDistance < b.boneDistance;
    });
    List<Ref<Transform>> parts;
    for (const Candidate& candidate : candidates) parts.add(candidate.part);
    return parts;
}

/// One skinned mesh of the body as the cut finds it: the plane in its space, facing away from the limb's joint, and
/// which of its vertices the limb's bones move the most.
struct RendererCut {
    Ref<SkinnedMeshRenderer> renderer;
    Plane plane;
    std::vector<bool> ofLimb;
    MeshPose pose;
};

std::optional<RendererCut> prepareCut(const Ref<SkinnedMeshRenderer>& renderer, const Transform& limb, Vec3 point,
                                      Vec3 normal) {
    const Shared<Mesh>& mesh = renderer->mesh;
    if (!mesh || mesh->skinWeights.size() != mesh->positions.size()) return std::nullopt;
    List<bool> limbBone;
    for (const Ref<Transform>& bone : renderer->bones) limbBone.add(bone && isWithin(*bone, limb));
    if (!limbBone.contains(true)) return std::nullopt;

    // The plane in the renderer's space; normals go through the transpose of its placement.
    const Affine& toWorld = renderer->transform().localToWorld();
    const Affine toLocal = toWorld.inverse();
    const Vec3 localNormal{dot(toWorld.x, normal), dot(toWorld.y, normal), dot(toWorld.z, normal)};
    Plane plane = Plane::through(toLocal.point(point), localNormal);
    if (plane.signedDistance(toLocal.point(limb.position())) > 0) plane = {-plane.normal, -plane.offset};

    RendererCut cut{renderer, plane, std::vector<bool>(mesh->positions.size()), renderer->pose()};
    bool beyond = false;
    bool before = false;
    for (std::size_t vertex = 0; vertex < mesh->positions.size(); ++vertex) {
        const SkinWeights& influences = mesh->skinWeights[vertex];
        const auto heaviest = std::ranges::max_element(influences.weights) - influences.weights.begin();
        const int bone = influences.bones[static_cast<std::size_t>(heaviest)];
        cut.ofLimb[vertex] = bone < limbBone.count() && limbBone[bone];
        if (!cut.ofLimb[vertex]) continue;
        const float distance = plane.signedDistance(cut.pose.positions[vertex]);
        beyond = beyond || distance > stumpSideMargin;
        before = before || distance < -stumpSideMargin;
    }
    if (!beyond || !before) return std::nullopt;
    return cut;
}

List<Shared<Material>> materialsWithCutFaces(const Renderer& renderer, int capSubMesh,
                                             const Shared<Material>& cutFaces) {
    List<Shared<Material>> materials = renderer.materials;
    const Shared<Material> last = materials.empty() ? nullptr : materials.back();
    while (materials.count() < capSubMesh) materials.add(last);
    if (materials.count() == capSubMesh) materials.add(cutFaces ? cutFaces : last);
    return materials;
}

/// Cuts one mesh: the part beyond the plane becomes a renderer on the limb, the stump stays on the body's renderer.
bool cutRenderer(RendererCut& cut, Transform& limb, const Shared<Material>& cutFaces) {
    SkinnedMeshRenderer& stump = *cut.renderer;
    // What the limb does not move stays whole, just behind the plane.
    for (std::size_t vertex = 0; vertex < cut.ofLimb.size(); ++vertex) {
        if (cut.ofLimb[vertex]) continue;
        const float distance = cut.plane.signedDistance(cut.pose.positions[vertex]);
        if (distance > -stumpSideMargin)
            cut.pose.positions[vertex] = cut.pose.positions[vertex] - cut.plane.normal * (distance + stumpSideMargin);
    }
    const MeshHalves halves = MeshCut::cut(*stump.mesh, cut.pose, cut.plane);
    if (!halves) return false;
    const List<Shared<Material>> materials = materialsWithCutFaces(stump, halves.capSubMesh, cutFaces);

    SceneObject& piece = SceneObject::create(stump.object().name(), stump.transform().parent());
    piece.transform().setLocalPose(stump.transform().localPosition(), stump.transform().localRotation());
    piece.transform().setLocalScale(stump.transform().localScale());
    piece.setLayer(stump.object().layer());
    SkinnedMeshRenderer& severed = piece.addComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& made) {
        made.mesh = halves.front;
        made.bones = stump.bones;
        made.blendShapeWeights = stump.blendShapeWeights;
        made.materials = materials;
        made.tint = stump.tint;
        made.properties = stump.properties;
        made.castsShadows = stump.castsShadows;
        made.drawDistance = stump.drawDistance;
        made.sortingOrder = stump.sortingOrder;
    });
    piece.transform().setParent(Ref(limb));
    stump.mesh = halves.behind;
    stump.materials = materials;

    // The piece's vertices that the body's bones share in follow the limb, and the stump's that the limb's bones share
    // in stay with the bone above: each as it stands now.
    List<Ref<Transform>> bodyBones;
    List<Ref<Transform>> limbBones;
    for (const Ref<Transform>& bone : stump.bones) {
        if (!bone) continue;
        (isWithin(*bone, limb) ? limbBones : bodyBones).add(bone);
    }
    MeshSlicer::handOver(severed, bodyBones, Ref(limb));
    MeshSlicer::handOver(stump, limbBones, limb.parent());
    return true;
}

void markPiece(SceneObject& piece, const simpleSliceSystem& slicer, const Ref<SceneObject>& body) {
    slicedCharacterPiece& mark = piece.getOrAddComponent<slicedCharacterPiece>();
    mark.body = body;
    if (slicer.setCustomIDOnSliceSpieces) mark.randomString = slicer.randomString;
}

/// The limb leaves the body: out of its hierarchy, free of the joints that held it, falling with its own bodies.
void detachLimb(Transform& limb, const simpleSliceSystem& slicer, const Ref<SceneObject>& body, bool keepSpeed,
                Vec3 lastSpeed) {
    for (const Ref<Joint>& joint : limb.object().getComponents<Joint>()) {
        const Ref<Rigidbody> holder = joint->connectedBody();
        if (holder && !isWithin(holder->transform(), limb)) destroyNow(joint);
    }
    limb.setParent(nullptr);
    for (const Ref<Rigidbody>& part : limb.object().getComponentsInChildren<Rigidbody>(Inactive::Include)) {
        part->setKinematic(false);
        if (keepSpeed) part->setVelocity(lastSpeed);
        part->wakeUp();
    }
    markPiece(limb.object(), slicer, body);
}

/// The ragdoll of the character whose body this is: beside its slice system, or, for a body that lies apart from it,
/// the one whose body or alternative body it is.
Ref<ragdollActivator> ragdollOf(const simpleSliceSystem& slicer, const Ref<SceneObject>& body) {
    if (const Ref<ragdollActivator> beside = slicer.getComponentInParent<ragdollActivator>()) return beside;
    for (const Ref<ragdollActivator>& ragdoll : findComponents<ragdollActivator>(Inactive::Include)) {
        if (ragdoll->characterBody == body) return ragdoll;
        for (const ragdollActivator::extraRagdollsInfo& extra : ragdoll->extraRagdollsInfoList)
            if (extra.characterBody == body) return ragdoll;
    }
    return nullptr;
}

/// The body moves on without the limb: its ragdoll no longer holds, stiffens or poses it when the character gets up
/// again, no animator of the body moves its bones, and what hits it no longer hurts the character.
void forgetLimb(Transform& limb, const simpleSliceSystem& slicer, const Ref<SceneObject>& body) {
    if (const Ref<ragdollActivator> ragdoll = ragdollOf(slicer, body)) ragdoll->removeSeveredBodyParts(Ref(limb));
    for (const Ref<characterDamageReceiver>& receiver :
         limb.object().getComponentsInChildren<characterDamageReceiver>(Inactive::Include)) {
        if (receiver->healthManager) receiver->healthManager->customDamageReceiverList.remove(receiver);
        destroyNow(receiver);
    }
    for (const Ref<Animator>& animator : body->getComponentsInChildren<Animator>(Inactive::Include))
        animator->findBonesAgain();
}

/// The names from `root` down to the transform, joined with "/"; empty for the root itself or outside it.
std::string pathBelow(const Transform& root, const Transform& transform) {
    std::string path;
    for (const Transform* step = &transform; step != &root; step = step->parent().get()) {
        if (!step) return {};
        path = path.empty() ? step->object().name() : step->object().name() + "/" + path;
    }
    return path.empty() ? "." : path;
}

/// The ragdoll template copied in the body's place and posed as it, its bodies moving as the body's did. The body
/// parts are those of the copy at the places of the body's own.
Ref<SceneObject> bodyInPlace(const simpleSliceSystem& slicer, const Ref<SceneObject>& body,
                             List<Ref<Transform>>& severables) {
    const Transform& place = body->transform();
    const Ref<SceneObject> copy =
        instantiate(slicer.alternatePrefab, place.position(), place.rotation(), place.parent());
    for (const Ref<Transform>& bone : body->getComponentsInChildren<Transform>(Inactive::Include)) {
        const std::string path = pathBelow(place, *bone);
        if (path == ".") continue;
        const Ref<Transform> twin = copy->transform().find(path);
        if (!twin) continue;
        twin->setLocalPose(bone->localPosition(), bone->localRotation());
        const Ref<Rigidbody> moving = bone->object().getComponent<Rigidbody>();
        const Ref<Rigidbody> twinBody = twin->object().getComponent<Rigidbody>();
        if (moving && twinBody && !twinBody->isKinematic()) {
            twinBody->setVelocity(moving->velocity());
            twinBody->setAngularVelocity(moving->angularVelocity());
        }
    }
    severables.clear();
    for (const Ref<Transform>& part : slicer.severables)
        if (part) severables.add(copy->transform().find(pathBelow(place, *part)));
    return copy;
}

/// The uncut body after a template was cut in its place: destroyed, or kept and its events fired.
void replaceBody(simpleSliceSystem& slicer, const Ref<SceneObject>& body) {
    if (slicer.ignoreDestroyOriginalObject) {
        slicer.eventsOnIgnoreDestroyOriginalObject();
        return;
    }
    destroy(body);
}

Ref<simpleSliceSystem> slicerOf(const Ref<SceneObject>& body) {
    if (const Ref<simpleSliceSystem> above = body->getComponentInParent<simpleSliceSystem>();
        above && (above->objectToSlice ? above->objectToSlice == body : Ref(above->object()) == body))
        return above;
    for (const Ref<simpleSliceSystem>& slicer : findComponents<simpleSliceSystem>(Inactive::Include))
        if (slicer->objectToSlice == body) return slicer;
    return nullptr;
}

}  // namespace

void sliceSystemUtils::sliceCharacter(Ref<SceneObject> objectToSlice, Vec3 point, Vec3 newNormalInWorldSpaceValue,
                                      bool updateLastObjectSpeed, Vec3 lastSpeed) {
    if (!objectToSlice || newNormalInWorldSpaceValue.lengthSquared() < 1e-12f || !point.isFinite()) return;
    const Ref<simpleSliceSystem> slicer = slicerOf(objectToSlice);
    if (!slicer) return;
    slicer->setRandomString();

    const Vec3 normal = newNormalInWorldSpaceValue.normalized();
    List<Ref<Transform>> severables = slicer->severables;
    const Ref<SceneObject> body =
        slicer->alternatePrefab ? bodyInPlace(*slicer, objectToSlice, severables) : objectToSlice;

    bool cutAny = false;
    const List<Ref<SkinnedMeshRenderer>> renderers =
        body->getComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include);
    for (const Ref<Transform>& limb : partsByDistance(severables, *body, point)) {
        std::vector<RendererCut> cuts;
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers)
            if (std::optional<RendererCut> cut = prepareCut(renderer, *limb, point, normal)) cuts.push_back(*cut);
        if (cuts.empty()) continue;

        Shared<Material> cutFaces = slicer->infillMaterial;
        if (!cutFaces && slicer->mainSurfaceToSlice) cutFaces = slicer->mainSurfaceToSlice->crossSectionMaterial;
        for (RendererCut& cut : cuts) cutAny = cutRenderer(cut, *limb, cutFaces) || cutAny;
        if (!cutAny) break;
        if (slicer->showDebugPrint) Log::debug("{} cut off {}", limb->object().name(), body->name());
        detachLimb(*limb, *slicer, body, updateLastObjectSpeed && !slicer->ignoreUpdateLastObjectSpeed, lastSpeed);
        forgetLimb(*limb, *slicer, body);
        break;
    }

    if (body == objectToSlice) return;
    // A template copy takes the body's place only when it lost a part.
    if (!cutAny) {
        destroyNow(body);
        return;
    }
    markPiece(*body, *slicer, objectToSlice);
    replaceBody(*slicer, objectToSlice);
}

void sliceSystemUtils::destroyAllSlicedPiecesByRandomString(const std::string& stringValue,
                                                            Ref<SceneObject> mainObjectToIgnore) {
    if (stringValue.empty()) return;
    for (const Ref<slicedCharacterPiece>& piece : findComponents<slicedCharacterPiece>(Inactive::Include))
        if (piece->randomString == stringValue && Ref(piece->object()) != mainObjectToIgnore)
            destroy(Ref(piece->object()));
}

void sliceSystemUtils::initializeValuesOnHackableComponent(Ref<SceneObject> objectToUse,
                                                           Ref<simpleSliceSystem> currentSimpleSliceSystem) {
    if (!currentSimpleSliceSystem) return;
    simpleSliceSystem& slicer = *currentSimpleSliceSystem;
    if (!slicer.objectToSlice) slicer.objectToSlice = objectToUse;
    if (slicer.severables.empty()) slicer.searchBodyParts();
}

}  // namespace Velmora
