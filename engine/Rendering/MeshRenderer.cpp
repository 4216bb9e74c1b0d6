/*
 * Shows the mesh held by the object's `MeshSource`. `submit` first asks the queue whether the
 * mesh's bounds are seen, and only then picks a detail level and hands it on.
 */
#include "engine/Rendering/MeshRenderer.h"

#include "engine/Assets/MeshSource.h"
#include "engine/Rendering/Private/Pipeline/PlacedMesh.h"
#include "engine/Scene/Scene.h"

namespace engine {

struct MeshRenderer::Cache {
    Ref<MeshSource> source;
    PlacedMesh placed;
};

MeshRenderer::MeshRenderer() = default;

// Defined here because destroying the `unique_ptr` needs the complete `Cache`.
MeshRenderer::~MeshRenderer() = default;

Shared<Mesh> MeshRenderer::mesh() const {
    const Ref<MeshSource> source = getComponent<MeshSource>();
    return source ? source->mesh : nullptr;
}

void MeshRenderer::setMesh(Shared<Mesh> mesh) {
    object().getOrAddComponent<MeshSource>().mesh = std::move(mesh);
}

Bounds MeshRenderer::bounds() const {
    const Shared<Mesh> shown = mesh();
    return transform().localToWorld().bounds(shown ? shown->bounds() : Bounds());
}

void MeshRenderer::submit(RenderQueue& queue) {
    if (!cache) cache = std::make_unique<Cache>();
    // Looked up again as long as it is unset, so a source added later is still found.
    if (!cache->source) cache->source = getComponent<MeshSource>();
    if (!cache->source || !cache->source->mesh) return;

    // The full mesh's bounds decide, whichever level is shown.
    const Sighting sighting = queue.sight(*this, transform().localToWorld().bounds(cache->source->mesh->bounds()));
    if (!sighting) return;

    const Mesh& shown = *meshAtDistance(cache->source->mesh, detailLevels, sighting.distance);
    cache->placed.submitRigid(
        queue, sighting, shown, [&](int part) { return Appearance::of(*this, part); }, transform());
}

const Shared<Mesh>& meshAtDistance(const Shared<Mesh>& full, const List<DetailLevel>& levels, float distance) {
    // The last level that fits wins, hence the rising order: with levels from 30 and 60, a
    // distance of 45 takes the first. A level without a mesh is skipped.
    const Shared<Mesh>* chosen = &full;
    for (const DetailLevel& level : levels)
        if (level.mesh && distance >= level.distance) chosen = &level.mesh;
    return *chosen;
}

}  // namespace engine
