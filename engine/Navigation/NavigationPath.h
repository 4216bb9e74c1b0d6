#pragma once

#include "engine/Core/List.h"
#include "engine/Core/Vec3.h"

namespace engine {

enum class PathStatus {
    Complete,
    Partial,  ///< Ends as near to the goal as one can get.
    Invalid,  ///< The start or the goal is nowhere near the mesh.
};

/// A way over the navigation mesh.
struct NavigationPath {
    PathStatus status = PathStatus::Invalid;
    List<Vec3> corners;  ///< The start, every turn and the end; none in an invalid path.

    /// Complete or partial.
    bool exists() const { return status != PathStatus::Invalid; }
    float length() const;
};

}  // namespace engine
