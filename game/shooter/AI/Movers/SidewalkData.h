#pragma once

#include "game/Game.h"

namespace Brackwater {

/// The points of a sidewalk, for a walker to pick the next one from.
struct SidewalkData {
    Vec3 myPos;  ///< The walker.
    Vec3 minPosSidewalk;  ///< The point last left behind.
    Vec3 oldDir;  ///< Of the last step.
    List<Vec3> sidewalkPositions;

    Vec3 MyPosition() const { return myPos; }
    void SetMyPosition(Vec3 position) { myPos = position; }
    const List<Vec3>& SidewalkPositions() const { return sidewalkPositions; }
    void SetSidewalkPositions(List<Vec3> points) { sidewalkPositions = std::move(points); }

    /// Nearest to the walker first.
    void SortingDistantion();
    /// The point to walk to, at the walker's height: the second one, leaving the first behind.
    Vec3 SidewalkPosition();
};

}  // namespace Brackwater
