#include "engine/Rendering/Private/Pipeline/Batcher.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

Surface ownSurface(const RenderItem& item) {
    return item.surface;
}

/// A shadow depends on little, so nearly all casters share a draw call.
Surface casterSurface(const RenderItem& item) {
    const bool cutout = item.surface.blend == Blend::Cutout;
    return {.texture = cutout ? item.surface.texture : nullptr, .doubleSided = item.surface.doubleSided};
}

std::optional<Viewpoint> cullingPoint(const SceneView* view, const ViewVolume* volume) {
    if (!volume || !view->quality().cullsFacesFirst) return std::nullopt;
    return volume->viewpoint();
}

}  // namespace

void Batcher::prepare(std::span<const RenderItem> items, const SceneView* view) {
    shadows.clear();
    solids.clear();
    seeThrough.clear();
    indices.clear();
    placeVertices(items);

    Items casters, solidItems, seeThroughItems;
    for (const RenderItem& item : items) {
        if (item.castsShadow) casters.push_back(&item);
        // One faded out altogether shows nothing, and its depth would still hide what lies behind it; it keeps its
        // shadow.
        if (item.inPicture && item.surface.opacity > 0)
            (item.surface.isSeeThrough() ? seeThroughItems : solidItems).push_back(&item);
    }
    std::ranges::stable_sort(solidItems, {}, &RenderItem::depth);
    // A faded thing lays down its depth before its colours, and so hides what is drawn after it behind it. It goes by
    // its near side: a building faded round the camera, whose far corners lie beyond the player in it, comes after
    // his faded figure instead of blotting it out.
    std::ranges::stable_sort(seeThroughItems, {}, [](const RenderItem* item) {
        const float depth = item->surface.hidesItsInnerFaces() ? item->nearDepth : item->depth;
        return std::tuple(item->surface.onTop, item->sortingOrder, -depth);
    });

    const std::optional<Viewpoint> eye = cullingPoint(view, view ? &view->volume() : nullptr);
    if (!casters.empty()) batchBySurface(shadows, casters, casterSurface, cullingPoint(view, &*view->shadowVolume()));
    batchBySurface(solids, solidItems, ownSurface, eye);
    for (const RenderItem* item : seeThroughItems) append(seeThrough, item->surface, *item, eye);

    moving.bind();
    // Kept, like the vertex stores, so that the device does not allocate it anew for each picture.
    const auto bytes = static_cast<GLsizeiptr>(std::as_bytes(std::span(indices)).size());
    if (bytes > indexCapacity) {
        indexCapacity = bytes * 3 / 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, bytes, indices.data());
}

const VertexStore& Batcher::storeOf(const RenderItem& item) const {
    return item.triangles->isSettled() ? settled : moving;
}

void Batcher::placeVertices(std::span<const RenderItem> items) {
    std::vector<Triangles*> still, changing;
    for (const RenderItem& item : items) (item.triangles->isSettled() ? still : changing).push_back(item.triangles);
    settled.place(still);
    moving.replace(changing);
}

void Batcher::append(std::vector<Batch>& batches, const Surface& surface, const RenderItem& item,
                     const std::optional<Viewpoint>& viewpoint) {
    const std::size_t first = indices.size();
    if (viewpoint && !surface.doubleSided)
        item.triangles->appendFacing(*viewpoint, indices);
    else
        item.triangles->appendAll(indices);
    if (indices.size() == first) return;

    const VertexStore* store = &storeOf(item);
    if (batches.empty() || batches.back().store != store || batches.back().surface != surface)
        batches.push_back({surface, store, first});
    batches.back().indexCount += indices.size() - first;
}

void Batcher::batchBySurface(std::vector<Batch>& batches, const Items& items, Surface (*surfaceOf)(const RenderItem&),
                             const std::optional<Viewpoint>& viewpoint) {
    struct Group {
        Surface surface;
        const VertexStore* store;
        Items items;
    };
    std::vector<Group> groups;
    for (const RenderItem* item : items) {
        const Surface surface = surfaceOf(*item);
        const VertexStore* store = &storeOf(*item);
        auto group =
            std::ranges::find_if(groups, [&](const Group& g) { return g.store == store && g.surface == surface; });
        if (group == groups.end()) group = groups.insert(group, {surface, store});
        group->items.push_back(item);
    }
    // The dearest pixels go last, when most of them are already hidden.
    std::ranges::stable_sort(groups, {}, [](const Group& group) {
        return std::pair(group.surface.shading == Shading::Water, static_cast<bool>(group.surface.texture));
    });
    for (const Group& group : groups)
        for (const RenderItem* item : group.items) append(batches, group.surface, *item, viewpoint);
}

}  // namespace engine
