#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Core/Geometry.h"

namespace engine {

struct AreaTriangle {
    std::array<Vec3, 3> corners;  ///< Clockwise seen from outside.
    int area = 0;
};

/// A convex body too tall to be filled by its own faces: without this it would have a walkable floor inside.
struct SolidVolume {
    Bounds bounds;
    std::vector<Plane> faces;  ///< The normals point outwards.
};

/// The colliders of some region, in the world's space.
struct BakeGeometry {
    std::vector<AreaTriangle> triangles;
    std::vector<std::shared_ptr<const SolidVolume>> solids;
};

/// What an obstacle takes up: a box in any pose.
struct Hole {
    std::array<Vec3, 8> corners;
    Bounds bounds;
};

struct LinkEnds {
    Vec3 from;
    Vec3 to;
    bool bothWays = true;
    int area = 0;

    bool operator==(const LinkEnds&) const = default;
};

/// All that one tile of the mesh is baked from.
struct TileSource {
    int column = 0;
    int row = 0;
    Bounds bounds;  ///< Without the border.
    const BakeGeometry* geometry = nullptr;
    std::vector<Hole> holes;
    std::vector<LinkEnds> links;
};

}  // namespace engine
