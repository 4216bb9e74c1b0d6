/*
 * Poses a mesh with a palette of matrices, one for each bind pose, taken from the present
 * transforms of the bones. Drawing uses a palette to the world that is kept in the cache, and
 * measuring the bounds fills it on the way. `bakeMesh` and `pose` build palettes of their own and
 * bring them into the space of the object.
 */
#include "engine/Rendering/SkinnedMeshRenderer.h"

#include "engine/Assets/MeshCut.h"
#include "engine/Rendering/Private/Pipeline/PlacedMesh.h"
#include "engine/Rendering/Private/Pipeline/Skinning.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

/// For each bone, what takes the mesh to the world. In place of a missing bone the mesh follows the object.
void fillPalette(std::vector<Affine>& palette, const SkinnedMeshRenderer& renderer, const Mesh& mesh) {
    // Holds at least one entry even without bind poses, because callers read the front one. Every
    // entry starts as the object's own placement, which is all that a mesh without skin weights
    // uses.
    palette.assign(std::max<std::size_t>(mesh.bindPoses.size(), 1), renderer.transform().localToWorld());
    if (mesh.skinWeights.empty()) return;
    // Stops at the shorter list: with 3 bind poses and 2 bones, the third entry keeps the
    // placement of the object.
    for (std::size_t bone = 0; bone < std::min(mesh.bindPoses.size(), renderer.bones.size()); ++bone)
        if (const Transform* transform = renderer.bones[static_cast<int>(bone)].get())
            palette[bone] = transform->localToWorld() * mesh.bindPoses[bone];
}

// Joins the boxes of the bones after moving each by its matrix. Bones without a box are skipped;
// if none has one, the result is a point at the origin of the first matrix, so the palette must
// not be empty.
Bounds posedBounds(std::span<const std::optional<Bounds>> boneBounds, std::span<const Affine> palette) {
    std::optional<Bounds> whole;
    for (std::size_t bone = 0; bone < boneBounds.size(); ++bone) {
        if (!boneBounds[bone]) continue;
        const Bounds box = palette[bone].bounds(*boneBounds[bone]);
        if (whole)
            whole->include(box);
        else
            whole = box;
    }
    return whole.value_or(Bounds{palette.front().origin});
}

}  // namespace

struct SkinnedMeshRenderer::Cache {
    PlacedMesh placed;
    std::vector<Affine> palette;
    std::vector<std::optional<Bounds>> boneBounds;
    // The mesh version that `boneBounds` belongs to. It is empty at first, which equals no version
    // and so forces the first computation.
    std::optional<std::uint32_t> boundsVersion;

    /// Also leaves the palette up to date.
    Bounds measure(const SkinnedMeshRenderer& renderer, const Mesh& mesh) {
        if (boundsVersion != mesh.version()) boneBounds = boundsByBone(mesh);
        boundsVersion = mesh.version();
        fillPalette(palette, renderer, mesh);
        return posedBounds(boneBounds, palette);
    }
};

SkinnedMeshRenderer::SkinnedMeshRenderer() : cache(std::make_unique<Cache>()) {}

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

// Although const, this refills the cached palette on each call, since the bones may have moved.
Bounds SkinnedMeshRenderer::bounds() const {
    return mesh ? cache->measure(*this, *mesh) : Bounds{transform().position()};
}

// `mesh` must be set. The shared mesh stays untouched, as the result is written into a copy.
Shared<Mesh> SkinnedMeshRenderer::bakeMesh() const {
    std::vector<Affine> palette;
    fillPalette(palette, *this, *mesh);
    // Undoes the object's own placement: if it stands unturned and unscaled at x = 10, a vertex
    // that the bones put at x = 12 comes out at x = 2.
    const Affine toLocal = transform().localToWorld().inverse();
    for (Affine& placement : palette) placement = toLocal * placement;
    std::vector<WorldVertex> vertices(mesh->positions.size());
    skin(*mesh, palette, blendShapeWeights, vertices, 0);

    Shared<Mesh> baked = makeShared<Mesh>(*mesh);
    // Weights and blend shapes are already worked into the new positions; kept, they could be
    // applied a second time.
    baked->assetPath.clear();
    baked->skinWeights.clear();
    baked->bindPoses.clear();
    baked->blendShapes.clear();
    // Makes room for a normal at each vertex, however many the source mesh has.
    baked->normals.resize(vertices.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        baked->positions[index] = vertices[index].position;
        baked->normals[index] = vertices[index].normal.normalized();
    }
    baked->commit();
    return baked;
}

MeshPose SkinnedMeshRenderer::pose() const {
    MeshPose pose;
    if (!mesh) return pose;
    std::vector<Affine> palette;
    fillPalette(palette, *this, *mesh);
    const Affine toLocal = transform().localToWorld().inverse();
    for (Affine& placement : palette) placement = toLocal * placement;
    std::vector<WorldVertex> vertices(mesh->positions.size());
    skin(*mesh, palette, blendShapeWeights, vertices, 0);

    pose.blendShapeWeights.assign(blendShapeWeights.begin(), blendShapeWeights.end());
    pose.positions.reserve(vertices.size());
    // Starts from all zeros, not from the identity, because the weighted bone matrices are summed
    // onto it.
    pose.placements.assign(vertices.size(), Affine{Vec3::zero, Vec3::zero, Vec3::zero, Vec3::zero});
    for (std::size_t vertex = 0; vertex < vertices.size(); ++vertex) {
        pose.positions.push_back(vertices[vertex].position);
        Affine& blended = pose.placements[vertex];
        if (mesh->skinWeights.empty()) {
            blended = palette.front();
            continue;
        }
        const SkinWeights& influences = mesh->skinWeights[vertex];
        for (std::size_t slot = 0; slot < influences.bones.size(); ++slot) {
            const Affine& bone = palette[influences.bones[slot]];
            const float weight = influences.weights[slot];
            // Weights of 0.75 and 0.25 on bones with origins at x = 0 and x = 4 give an origin at
            // x = 1.
            blended = {blended.x + bone.x * weight, blended.y + bone.y * weight, blended.z + bone.z * weight,
                       blended.origin + bone.origin * weight};
        }
    }
    return pose;
}

void SkinnedMeshRenderer::submit(RenderQueue& queue) {
    if (!mesh) return;
    const Sighting sighting = queue.sight(*this, cache->measure(*this, *mesh));
    if (!sighting) return;

    const Shared<Mesh>& shown = meshAtDistance(mesh, detailLevels, sighting.distance);
    // The palette was measured for `mesh`. A coarser mesh brings its own bind poses, so it needs
    // the palette filled again before skinning.
    if (shown != mesh) fillPalette(cache->palette, *this, *shown);
    // Skins the run of vertices that begins at `firstVertex` into the span it is given.
    const auto place = [&](std::span<WorldVertex> vertices, std::size_t firstVertex) {
        skin(*shown, cache->palette, blendShapeWeights, vertices, firstVertex);
    };
    const auto looks = [&](int part) { return Appearance::of(*this, part); };
    // The first matrix decides for the whole mesh whether it counts as mirrored.
    cache->placed.submit(queue, sighting, *shown, looks, mirrors(cache->palette.front()), true, place);
}

}  // namespace engine
