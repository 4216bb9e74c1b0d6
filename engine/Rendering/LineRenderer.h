#pragma once

#include "engine/Rendering/RibbonRenderer.h"

namespace engine {

/// A band through a list of points.
class LineRenderer : public RibbonRenderer {
public:
    List<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points move with the object.
    bool loop = false;

protected:
    std::vector<Vec3> path() const override;
};

}  // namespace engine
