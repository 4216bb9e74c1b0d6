#pragma once

#include "engine/Rendering/RibbonRenderer.h"

namespace engine {

/// A band that the object leaves behind as it moves. Its start is at the object. Enabling it begins a new one.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.5f;  ///< Game seconds that a piece of it lasts.
    float spacing = 0.1f;  ///< Least metres between two of its points.
    bool emitting = true;

    TrailRenderer();

    void clear() { marks.clear(); }
    int pointCount() const { return marks.count(); }

    int executionOrder() const override;

protected:
    void onEnable() override;
    void onLateUpdate() override;
    std::vector<Vec3> path() const override;

private:
    struct Mark {
        Vec3 position;
        float time = 0;
    };

    List<Mark> marks;  ///< The oldest first.
};

}  // namespace engine
