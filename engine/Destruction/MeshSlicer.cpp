/*
 * Cuts an object's mesh by planes and makes new objects from the parts. `slice` and `shatter` both
 * check the plane, pick a `Source`, move the plane into the mesh's space, let `MeshCut` divide the
 * mesh, and hand the parts to `PieceMaker`. The meshes stay in the source object's space
 * throughout, which is why the pieces can copy its local pose and scale. `capSubMesh`, the index
 * of the cut faces' sub-mesh, travels from the cut to the material list. `handOver` stands apart
 * and rebinds a skinned mesh from some bones to another transform.
 */
#include "engine/Destruction/MeshSlicer.h"

#include "engine/Core/Format.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/MeshCollider.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

// Used when neither the settings nor a body on the object give a mass.
constexpr float unbodiedMass = 1;

/// What is cut: the mesh in the object's space, and how it was drawn.
struct Source {
    Shared<Mesh> mesh;
    std::optional<MeshPose> pose;  ///< For a skinned mesh that stays skinned.
    Ref<Renderer> renderer;
    Ref<SkinnedMeshRenderer> skinned;
};

// A `MeshRenderer` with a mesh wins over a skinned one. Baking leaves `skinned` null, and that is
// what sends `PieceMaker` down the plain path with colliders and bodies.
std::optional<Source> sourceOf(SceneObject& object, bool keepSkinning) {
    if (const Ref<MeshRenderer> renderer = object.getComponent<MeshRenderer>(); renderer && renderer->mesh())
        return Source{renderer->mesh(), std::nullopt, renderer, nullptr};
    const Ref<SkinnedMeshRenderer> skinned = object.getComponent<SkinnedMeshRenderer>();
    if (!skinned || !skinned->mesh) return std::nullopt;
    if (keepSkinning) return Source{skinned->mesh, skinned->pose(), skinned, skinned};
    return Source{skinned->bakeMesh(), std::nullopt, skinned, nullptr};
}

bool refusesPlane(const SceneObject& object, Vec3 point, Vec3 normal) {
    // NaN fails these tests and is refused as well. The normal needs no unit length, only more
    // than 1e-6.
    if (point.isFinite() && normal.isFinite() && normal.lengthSquared() > 1e-12f) return false;
    Log::error("{} cannot be cut: the plane through {} along {} is not finite or has no normal", object.describe(),
               toText(point), toText(normal));
    return true;
}

/// The plane in the object's own space, where its mesh is. Normals go through the transpose of the placement.
Plane localPlane(const Transform& transform, Vec3 point, Vec3 normal) {
    const Affine& toWorld = transform.localToWorld();
    // With x scaled by 2, the world normal {1, 1, 0} becomes {2, 1, 0}. The local direction {1,
    // -2, 0} lies in that plane and is {2, -2, 0} in the world, at right angles to the original
    // normal. Transforming the normal like a point would tilt the cut under uneven scale.
    const Vec3 localNormal{dot(toWorld.x, normal), dot(toWorld.y, normal), dot(toWorld.z, normal)};
    return Plane::through(toWorld.inverse().point(point), localNormal);
}

/// The object's materials for the sub-meshes before the cut faces, and the cut faces' own after them.
List<Shared<Material>> materialsFor(const Renderer& renderer, int capSubMesh, const SliceSettings& settings) {
    List<Shared<Material>> materials = renderer.materials;
    // Taken before the padding, and null when there are no materials. With `capSubMesh` 3 and
    // materials A and B the list becomes A, B, B and then the one for the cut faces.
    const Shared<Material> last = materials.empty() ? nullptr : materials.back();
    while (materials.count() < capSubMesh) materials.add(last);
    // A list that already reaches past `capSubMesh` keeps its own entry there, and
    // `crossSectionMaterial` is not used.
    if (materials.count() == capSubMesh)
        materials.add(settings.crossSectionMaterial ? settings.crossSectionMaterial : last);
    return materials;
}

/// Not the simpler meshes for the distance, which would show the whole again.
void copyLook(const Renderer& from, Renderer& to) {
    // Materials are left out because the pieces get the extended list instead of the renderer's
    // own.
    to.tint = from.tint;
    to.properties = from.properties;
    to.castsShadows = from.castsShadows;
    to.drawDistance = from.drawDistance;
    to.sortingOrder = from.sortingOrder;
}

/// The share of each piece in the whole, by volume; by the size of its box where it does not enclose one.
std::vector<float> sharesOf(const std::vector<Shared<Mesh>>& meshes) {
    std::vector<float> volumes;
    for (const Shared<Mesh>& mesh : meshes) volumes.push_back(enclosedVolume(*mesh));
    // One unusable volume, NaN included, switches all pieces to box sizes, so the shares still
    // compare like with like.
    if (std::ranges::any_of(volumes, [](float volume) { return !(volume > 0); })) {
        volumes.clear();
        for (const Shared<Mesh>& mesh : meshes) {
            const Vec3 size = mesh->bounds().size();
            // The least side of 1e-3 keeps a flat piece from weighing nothing and the total above
            // zero.
            volumes.push_back(std::max(size.x, 1e-3f) * std::max(size.y, 1e-3f) * std::max(size.z, 1e-3f));
        }
    }
    float total = 0;
    for (const float volume : volumes) total += volume;
    // Volumes of 3 and 1 become 0.75 and 0.25, so the masses add up to the whole.
    for (float& volume : volumes) volume /= total;
    return volumes;
}

// Makes one object for each mesh. It keeps references to the object, source and settings, so it
// must not outlive them; both callers use it within a single statement.
class PieceMaker {
public:
    PieceMaker(SceneObject& object, const Source& source, int capSubMesh, const SliceSettings& settings)
        : object(object),
          source(source),
          settings(settings),
          whole(object.getComponent<Rigidbody>()),
          materials(materialsFor(*source.renderer, capSubMesh, settings)) {}

    List<Ref<SceneObject>> make(const std::vector<Shared<Mesh>>& meshes) {
        // A positive mass in the settings comes first, then that of the object's body, then the
        // default.
        const float mass = settings.mass > 0 ? settings.mass : whole ? whole->mass() : unbodiedMass;
        const std::vector<float> shares = sharesOf(meshes);
        List<Ref<SceneObject>> pieces;
        // Pieces come out in the order of the meshes, which `slice` relies on to tell front from
        // behind.
        for (std::size_t index = 0; index < meshes.size(); ++index)
            pieces.add(piece(meshes[index], mass * shares[index]));
        return pieces;
    }

private:
    Ref<SceneObject> piece(const Shared<Mesh>& mesh, float mass) {
        const Transform& place = object.transform();
        SceneObject& piece = SceneObject::create(object.name(), place.parent());
        piece.setTag(object.tag());
        piece.setLayer(object.layer());
        // The same local pose under the same parent puts the piece exactly over the original.
        piece.transform().setLocalPose(place.localPosition(), place.localRotation());
        piece.transform().setLocalScale(place.localScale());

        if (source.skinned) {
            SkinnedMeshRenderer& renderer = piece.addComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& made) {
                made.mesh = mesh;
                // The piece shares the original's bones, so it keeps moving with them and returns
                // below without a collider or body.
                made.bones = source.skinned->bones;
                made.blendShapeWeights = source.skinned->blendShapeWeights;
                made.materials = materials;
            });
            copyLook(*source.renderer, renderer);
            return piece;
        }

        MeshRenderer& renderer = piece.addComponent<MeshRenderer>([&](MeshRenderer& made) {
            made.setMesh(mesh);
            made.materials = materials;
        });
        copyLook(*source.renderer, renderer);
        addCollider(piece);
        if (settings.addRigidbody) addBody(piece, mesh, mass);
        return piece;
    }

    void addCollider(SceneObject& piece) const {
        switch (settings.collider) {
            case PieceCollider::None: return;
            case PieceCollider::ConvexMesh:
                piece.addComponent<MeshCollider>([](MeshCollider& collider) { collider.setConvex(true); });
                return;
            case PieceCollider::Box: piece.addComponent<BoxCollider>([](BoxCollider& box) { box.fit = true; }); return;
        }
    }

    void addBody(SceneObject& piece, const Shared<Mesh>& mesh, float mass) const {
        Rigidbody& body = piece.addComponent<Rigidbody>([&](Rigidbody& made) {
            made.setMass(mass);
            if (!whole) return;
            made.drag = whole->drag;
            made.angularDrag = whole->angularDrag;
            made.interpolate = whole->interpolate;
            made.collisionDetection = whole->collisionDetection;
            made.setUseGravity(whole->usesGravity());
        });
        if (!settings.keepVelocity) return;
        // A set velocity replaces the body's motion altogether, so no spin is passed on.
        if (settings.velocity) return body.setVelocity(*settings.velocity);
        if (!whole) return;
        // Each piece goes on as its own part of the whole went, which a spinning whole gives different speeds.
        body.setVelocity(whole->velocityAt(piece.transform().pointToWorld(mesh->bounds().center)));
        body.setAngularVelocity(whole->angularVelocity());
    }

    SceneObject& object;
    const Source& source;
    const SliceSettings& settings;
    Ref<Rigidbody> whole;
    List<Shared<Material>> materials;
};

}  // namespace

SlicedPieces MeshSlicer::slice(SceneObject& object, Vec3 point, Vec3 normal, const SliceSettings& settings) {
    if (refusesPlane(object, point, normal)) return {};
    const std::optional<Source> source = sourceOf(object, settings.keepSkinning);
    if (!source) return {};

    const Plane plane = localPlane(object.transform(), point, normal);
    // A source with a pose is cut as it is posed now; a plain or baked mesh needs only the plane.
    const MeshHalves halves = source->pose ? MeshCut::cut(*source->mesh, *source->pose, plane, settings.cut)
                                           : MeshCut::cut(*source->mesh, plane, settings.cut);
    if (!halves) return {};
    const List<Ref<SceneObject>> pieces =
        PieceMaker(object, *source, halves.capSubMesh, settings).make({halves.front, halves.behind});
    return {pieces[0], pieces[1]};
}

List<Ref<SceneObject>> MeshSlicer::shatter(SceneObject& object, Vec3 position, const ShatterSettings& settings) {
    // There is no single normal here, so a valid one is passed and only the position is really
    // tested.
    if (refusesPlane(object, position, Vec3::up)) return {};
    // Always baked, whatever `keepSkinning` in the piece settings says.
    const std::optional<Source> source = sourceOf(object, false);
    if (!source) return {};

    const Vec3 center = object.transform().localToWorld().inverse().point(position);
    // Worked out for each axis of the mesh: a size of {2, 1, 1} and a spread of 0.25 reach {0.5,
    // 0.25, 0.25}.
    const Vec3 reach = source->mesh->bounds().size() * settings.spread;
    // A copy, because `capSubMesh` is filled in after the first cut that succeeds.
    MeshCutSettings cut = settings.pieces.cut;
    std::vector<Shared<Mesh>> pieces{source->mesh};
    RandomStream& random = Random::stream();
    for (int pass = 0; pass < settings.cuts; ++pass) {
        // Drawn whether or not the plane meets anything, so that a seed gives the same planes.
        const Plane plane = Plane::through(center + random.insideUnitSphere() * reach, random.onUnitSphere());
        std::vector<Shared<Mesh>> next;
        for (const Shared<Mesh>& piece : pieces) {
            const MeshHalves halves = MeshCut::cut(*piece, plane, cut);
            // A piece that the plane misses goes on whole to the next pass, so 3 cuts give at most
            // 8 pieces, often fewer.
            if (!halves) {
                next.push_back(piece);
                continue;
            }
            // Later cuts add their faces to those of the first, which has its own material.
            cut.capSubMesh = halves.capSubMesh;
            next.insert(next.end(), {halves.front, halves.behind});
        }
        pieces = std::move(next);
    }
    // Still only the original mesh, so nothing was cut and no objects are made.
    if (pieces.size() < 2) return {};
    return PieceMaker(object, *source, cut.capSubMesh, settings.pieces).make(pieces);
}

void MeshSlicer::handOver(SkinnedMeshRenderer& renderer, const List<Ref<Transform>>& bones, const Ref<Transform>& to) {
    if (!renderer.mesh || !to) return;
    // Edited as a copy, so other renderers of the same mesh keep their bind poses.
    const Shared<Mesh> own = makeShared<Mesh>(*renderer.mesh);
    own->assetPath.clear();
    const Affine fromTo = to->localToWorld().inverse();
    List<Ref<Transform>> kept = renderer.bones;
    // The shorter list sets the end, so a bone without a bind pose is left alone.
    for (int bone = 0; bone < std::min(kept.count(), static_cast<int>(own->bindPoses.size())); ++bone) {
        if (!kept[bone] || !bones.contains(kept[bone])) continue;
        // What `to` has to do to the mesh to put it where this bone puts it now.
        own->bindPoses[bone] = fromTo * kept[bone]->localToWorld() * own->bindPoses[bone];
        // Only after the bind pose is worked out, since that reads the old bone's placement.
        // Multiplied by the placement of `to`, the new pose gives the old bone's placement times
        // the old bind pose, so nothing jumps.
        kept[bone] = to;
    }
    own->commit();
    // Mesh and bones are replaced together, as the new bind poses fit only the new bone list.
    renderer.mesh = own;
    renderer.bones = kept;
}

}  // namespace engine
