/*
 * Gathers the triangles that one view shows, as a list of items that point to triangles held
 * elsewhere. After the queue is begun with a view, a renderer asks what the view has of its bounds
 * and adds its triangles with that answer. Draw lists are copied into pooled scratch triangles
 * first, in the world or, for overlays, without any view.
 */
#include "engine/Rendering/Private/Pipeline/RenderQueue.h"

#include "engine/Rendering/Renderer.h"

namespace engine {
namespace {

// Starts from the first vertex, so the list must have one.
Bounds boundsOf(const DrawList& list) {
    Bounds bounds{list.vertices().front().position};
    for (const DrawList::Vertex& vertex : list.vertices()) bounds.include(vertex.position);
    return bounds;
}

}  // namespace

void RenderQueue::begin(const SceneView* view) {
    currentView = view;
    queued.clear();
    // The pool keeps its memory and is merely counted from the start again, so triangles handed
    // out before are overwritten by later ones.
    scratchUsed = 0;
}

Sighting RenderQueue::sightEffect(const Renderer& renderer, const Bounds& bounds) const {
    const Vec3 eye = view().volume().pose.origin;
    Sighting sighting{bounds, distance(bounds.closestPoint(eye), eye), renderer.sortingOrder};
    // A draw distance of 0 sets no limit.
    const bool tooFar = renderer.drawDistance > 0 && sighting.distance > renderer.drawDistance;
    const bool tooNear = sighting.distance < renderer.drawFrom;
    sighting.inPicture = !tooFar && !tooNear && view().volume().touches(bounds);
    return sighting;
}

Sighting RenderQueue::sight(const Renderer& renderer, const Bounds& bounds) const {
    Sighting sighting = sightEffect(renderer, bounds);
    const float size = view().volume().apparentSize(bounds.extents.length(), sighting.distance);
    const QualitySettings& quality = view().quality();
    // A renderer with a draw distance of its own is exempt from the size limit. The distance is
    // tested again because being out of the picture does not rule out a shadow, whereas being
    // dropped rules out both.
    const bool dropped =
        sighting.distance < renderer.drawFrom ||
        (renderer.drawDistance > 0 ? sighting.distance > renderer.drawDistance : size < quality.smallestSize);
    if (dropped) return {};

    sighting.castsShadow = renderer.castsShadows && size >= quality.smallestCasterSize && view().seesShadowOf(bounds);
    return sighting;
}

Triangles& RenderQueue::scratch() {
    // Queued items point into the pool, and a deque leaves its elements in place when it grows at
    // the end.
    if (scratchUsed == scratchPool.size()) scratchPool.emplace_back();
    Triangles& triangles = scratchPool[scratchUsed++];
    triangles.clear();
    return triangles;
}

void RenderQueue::add(Triangles& triangles, Surface surface, const Sighting& sighting) {
    const bool castsShadow = sighting.castsShadow && !surface.letsLightThrough() && surface.shading != Shading::Water;
    if (triangles.indices.empty() || !(sighting.inPicture || castsShadow)) return;

    // Other shadings keep both flags false, so their surfaces stay equal and can share draw calls
    // wherever they stand.
    if (surface.shading == Shading::Lit) {
        surface.lamplit = view().isLamplit(sighting.bounds);
        surface.shadowed = view().shadowVolume() && view().shadowVolume()->touches(sighting.bounds);
    }
    // The half diagonal is added whichever way the box lies: a centre 10 m off with extents 3, 4,
    // 0 gives a depth of 15.
    const float depth =
        distance(sighting.bounds.center, view().volume().pose.origin) + sighting.bounds.extents.length();
    triangles.noteDrawn();
    queued.push_back({&triangles, std::move(surface), depth, sighting.distance, sighting.sortingOrder,
                      sighting.inPicture, castsShadow});
}

void RenderQueue::add(const DrawList& list, const DrawListPlacement& placement) {
    if (list.batches().empty()) return;
    const Sighting sighting{
        .bounds = placement.toWorld.bounds(boundsOf(list)), .sortingOrder = placement.sortingOrder, .inPicture = true};
    if (!view().volume().touches(sighting.bounds)) return;

    // All batches carry the bounds of the whole list and so the same depth, which lets a stable
    // sort keep them in the list's order.
    for (const DrawList::Batch& batch : list.batches())
        add(copyBatch(list, batch, placement.toWorld), Surface::sprite(batch.texture, placement.onTop), sighting);
}

void RenderQueue::addOverlay(const DrawList& list) {
    // There may be no view here, so nothing is culled or measured. Every depth stays 0, and
    // overlays keep the order in which they were added.
    for (const DrawList::Batch& batch : list.batches())
        queued.push_back({&copyBatch(list, batch, Affine()), Surface::sprite(batch.texture, true)});
}

Triangles& RenderQueue::copyBatch(const DrawList& list, const DrawList::Batch& batch, const Affine& placement) {
    const std::span<const int> indices = list.indices().subspan(batch.firstIndex, batch.indexCount);
    // The batch must have at least one index. Copying only the vertices it spans turns indices 8
    // to 11 into 0 to 3.
    const auto [first, last] = std::ranges::minmax(indices);
    Triangles& triangles = scratch();
    for (const DrawList::Vertex& vertex : list.vertices().subspan(first, last - first + 1))
        triangles.vertices.push_back(
            {placement.point(vertex.position), {}, vertex.uv, pack(vertex.color), vertex.glow});
    for (const int index : indices) triangles.indices.push_back(static_cast<std::uint32_t>(index - first));
    return triangles;
}

}  // namespace engine
