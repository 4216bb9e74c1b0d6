#pragma once

#include <deque>

#include "engine/Rendering/DrawListSource.h"
#include "engine/Rendering/Private/Pipeline/Appearance.h"
#include "engine/Rendering/Private/Pipeline/SceneView.h"

namespace engine {

/// What a view has of one thing. False when it has nothing.
struct Sighting {
    Bounds bounds;
    float distance = 0;  ///< From the eye to the nearest point of the bounds.
    int sortingOrder = 0;
    bool inPicture = false;
    bool castsShadow = false;

    explicit operator bool() const { return inPicture || castsShadow; }
};

struct RenderItem {
    Triangles* triangles = nullptr;
    Surface surface;
    float depth = 0;  ///< Of its far side, so that grounds and seas count as lying behind what stands in them.
    float nearDepth = 0;  ///< Of its near side.
    int sortingOrder = 0;
    bool inPicture = true;
    bool castsShadow = false;
};

/// Collects what one view shows.
class RenderQueue {
public:
    /// Drops everything. Without a view only `addOverlay` may follow.
    void begin(const SceneView* view);
    const SceneView& view() const { return *currentView; }

    /// Culls by the view, the distance and the size.
    Sighting sight(const Renderer& renderer, const Bounds& bounds) const;
    /// Culls by the view and the distance alone, for effects: they cast no shadow, and shine however small they are.
    Sighting sightEffect(const Renderer& renderer, const Bounds& bounds) const;
    /// Empty triangles that last until the next `begin`.
    Triangles& scratch();

    /// `triangles` must last until the view is drawn.
    void add(Triangles& triangles, Surface surface, const Sighting& sighting);
    void add(const DrawList& list, const DrawListPlacement& placement);
    void addOverlay(const DrawList& list);

    std::span<const RenderItem> items() const { return queued; }

private:
    Triangles& copyBatch(const DrawList& list, const DrawList::Batch& batch, const Affine& placement);

    const SceneView* currentView = nullptr;
    std::vector<RenderItem> queued;
    std::deque<Triangles> scratchPool;
    std::size_t scratchUsed = 0;
};

}  // namespace engine
